#include "skin/player_frame.h"

#include "kit/base/error_log.h"

#include "kit/app/app_services.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/draw_part.h"
#include "skin/player_transport.h"
#include "skin/player_window.h"
#include "skin/skin_picture.h"
#include "skin/skin_session.h"

CPlayerFrame::CPlayerFrame(IAppServices* app, CSkinSession& skin, CPlayerTransport& transport,
                           const PlayerSettings& settings)
    : app_(app), skin_(skin), transport_(transport), settings_(settings) {}

CWindow* CPlayerFrame::MainWindow() const { return app_ ? app_->GetMainWindow() : nullptr; }

// The media facade answers with the last good position even after a file
// failed to open; with nothing open the time shows zero.
void CPlayerFrame::FeedControls() {
  CMedia* media = transport_.GetMedia();
  FeedControls(media && transport_.IsFileOpened() ? media->GetCurrentPos() : 0);
}

void CPlayerFrame::FeedControls(int position) {
  transport_.SetFramePosition(position);
  CMedia* media = transport_.GetMedia();
  FeedSkinControls(skin_.GetAssembler().Controls(),
                   {position, transport_.GetLength(), media ? media->GetVolume() : 0});
}

void CPlayerFrame::DrawControls(CDIB32* target, int position) {
  FeedControls(position);
  skin_.DrawPicture(target);
  // The keyboard focus shows while the window has the keyboard.
  RECT focused;
  CWindow* window = MainWindow();
  if (window && window->IsForeground() && skin_.GetAccess().GetFocusRect(focused)) target->DrawFocusRect(focused);
}

// Decides whether the system cursor shows, and draws the skin's pointer
// in its place inside the player.
void CPlayerFrame::DrawMouseCursor(CDIB32* target, int displayMode, bool& cursorShown) {
  CWindow* window = MainWindow();
  int x, y, held;
  app_->GetMouse().GetInfo(x, y, held);
  if (x < 0 || y < 0 || !window) return;
  const POINT screen = window->GetCursorScreenPos();
  if (app_->IsMenuMode() || (window_ && window_->IsPlaylistWindowAt(screen.x, screen.y)) || !window->IsForeground()) {
    cursorShown = true;
    return;
  }
  if (displayMode != 0) return;
  cursorShown = !PtInRect(skin_.GetBoundsRect(), {x, y});
  if (cursorShown) return;
  const PartRecord& pointer = skin_.GetPartTable()[FindPart("#mousecursor")];
  if (!pointer.defined) return;  // nothing to draw in its place
  CDIB32* plane = PlaneOf(skin_.GetPlaneLoader(), pointer);
  if (!plane) return;
  plane->SetColorKeyAt(pointer.srcRect.left, pointer.srcRect.top);
  target->Blt(*plane, x, y, &pointer.srcRect);
}

// False when the frame ends here: a file was opened but nothing plays.
bool CPlayerFrame::HandleMovieClick(int displayMode) {
  CMouseEx& mouse = app_->GetMouse();
  if (mouse.IsGuardTime() || !transport_.IsFileOpened()) return true;
  if (!transport_.IsActive()) return false;
  if (!transport_.HasVideo() || !mouse.IsPushLButton()) return true;
  int x, y, held;
  mouse.GetInfo(x, y, held);
  const POINT display = app_->GetDisplaySize();
  const RECT area = displayMode == 0 ? skin_.GetMovieRect() : RECT{0, 0, display.x, display.y};
  if (!PtInRect(area, {x, y})) return true;
  if (transport_.IsPaused())
    transport_.Resume();
  else
    transport_.Pause();
  mouse.ResetButton();
  mouse.SetGuardTime(2);
  return true;
}

// While a track plays the media is offered the file that follows (the
// same one with repeat track, else the playlist's next entry), which it
// joins without a gap where it can. When that file began, the player shows
// it as the end of a track would: its length (followed below), the
// playlist's current entry, the log's line and, through the media's path
// and jump count, the desktop's controls.
void CPlayerFrame::FollowGaplessTrack() {
  CMedia* media = transport_.GetMedia();
  if (!transport_.IsActive() || !media) return;
  if (media->TakeTrackChange()) {
    CErrorLog::Out("player: opened %s", media->GetPath().c_str());  // as an Open says it
    if (!settings_.repeatTrack && window_) window_->OnEntryFollowed(settings_.repeatPlaylist);
  }
  std::string following;
  if (settings_.repeatTrack)
    following = media->GetPath();
  else if (window_)
    following = window_->FollowingEntry(settings_.repeatPlaylist);
  media->PrepareNext(following);
}

void CPlayerFrame::HandleEndOfTrack(int position) {
  FollowGaplessTrack();
  if (transport_.FollowLength()) FeedControls(position);
  const int length = transport_.GetLength();
  if (!transport_.IsActive() || length == 0 || length > position) return;
  transport_.Stop();
  transport_.Seek(0);
  if (settings_.repeatTrack) {
    if (transport_.Play() == 0) FeedControls();
    return;
  }
  // Sent, not posted: the playlist opens and plays the next entry before
  // this frame ends.
  CWindow* playlist = window_ ? window_->GetPlaylistWindow() : nullptr;
  if (playlist) playlist->SendMessage(WM_PLAYLIST_NEXT, settings_.repeatPlaylist ? 1 : 0, 0);
}

void CPlayerFrame::Draw(CDIB32* target, int displayMode) {
  CMedia* media = transport_.GetMedia();
  const int position = media && transport_.IsFileOpened() ? media->GetCurrentPos() : 0;
  if (displayMode == 0) DrawControls(target, position);
  if (!app_) return;
  // The cursor switch is set once per frame, to the state the pointer
  // rules end with, so the system cursor never flickers in between.
  bool cursorShown = displayMode == 0;
  DrawMouseCursor(target, displayMode, cursorShown);
  if (CWindow* window = MainWindow()) window->ShowCursorState(cursorShown);
  skin_.GetAccess().PublishChanges(displayMode == 0);
  if (!HandleMovieClick(displayMode)) return;
  HandleEndOfTrack(position);
}
