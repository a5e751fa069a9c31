// CPlayer::Update: one frame of the player. Feeds and draws the controls
// in window mode, keeps the system cursor right, lets a click on the movie
// pause or resume it, and handles the end of a track.
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/draw_part.h"
#include "skin/gui_player_slider_lister.h"
#include "skin/player.h"

int CPlayer::ImageOffsetOf(const CGUIButton& button, CGUIPlayerButtonLister& listener) {
  if (!listener.IsEnabled()) return 3;
  if (listener.WasClicked()) return 3;
  if (!button.WasIn()) return 0;
  return button.IsPushed() ? 2 : 1;
}

void CPlayer::FeedControls(int position) {
  const SkinControls& c = Controls();
  const FrameValues values{position, mediaLength_, media_ ? media_->GetVolume() : 0};
  if (c.timeDisplay) {
    c.timeDisplay->position = values.position;
    c.timeDisplay->length = values.length;
  }
  for (const smart_ptr<CGUISlider>& slider : c.sliders)
    static_cast<CGUIPlayerSliderLister*>(slider->GetEvent())->Follow(*slider, values);
}

void CPlayer::DrawControls(CDIB32* target, int position) {
  const SkinControls& c = Controls();
  FeedControls(position);
  DrawBackground(target);
  for (const smart_ptr<CGUIButton>& button : c.buttons) {
    button->Draw(target);
    auto* listener = static_cast<CGUIPlayerButtonLister*>(button->GetEvent());
    listener->SetImageOffset(ImageOffsetOf(*button, *listener));
  }
  for (const smart_ptr<CGUISlider>& slider : c.sliders) slider->Draw(target);
  if (c.timeDisplay) c.timeDisplay->Draw(target);
  // The keyboard focus shows while the window has the keyboard.
  RECT focused;
  CWindow* window = MainWindow();
  if (window && window->IsForeground() && access_.GetFocusRect(focused)) target->DrawFocusRect(focused);
}

// Decides whether the system cursor shows, and draws the skin's pointer
// in its place inside the player.
void CPlayer::DrawMouseCursor(CDIB32* target, bool& cursorShown) {
  CWindow* window = MainWindow();
  int x, y, held;
  App()->GetMouse().GetInfo(x, y, held);
  if (x < 0 || y < 0 || !window) return;
  const POINT screen = window->GetCursorScreenPos();
  if (App()->IsMenuMode() || (playerWindow_ && playerWindow_->IsPlaylistWindowAt(screen.x, screen.y)) ||
      !window->IsForeground()) {
    cursorShown = true;
    return;
  }
  if (displayMode_ != 0) return;
  cursorShown = !PtInRect(GetBoundsRect(), {x, y});
  if (cursorShown) return;
  const PartRecord& pointer = GetPartTable()[FindPart("#mousecursor")];
  if (!pointer.defined) return;  // nothing to draw in its place
  CDIB32* plane = PlaneOf(assembler_.GetPlaneLoader(), pointer);
  if (!plane) return;
  plane->SetColorKeyAt(pointer.srcRect.left, pointer.srcRect.top);
  target->Blt(*plane, x, y, &pointer.srcRect);
}

// False when the frame ends here: a file was opened but nothing plays.
bool CPlayer::HandleMovieClick() {
  CMouseEx& mouse = App()->GetMouse();
  if (mouse.IsGuardTime() || !fileOpened_) return true;
  if (!active_) return false;
  if (!HasVideo() || !mouse.IsPushLButton()) return true;
  int x, y, held;
  mouse.GetInfo(x, y, held);
  const POINT display = App()->GetDisplaySize();
  const RECT area = displayMode_ == 0 ? GetMovieRect() : RECT{0, 0, display.x, display.y};
  if (!PtInRect(area, {x, y})) return true;
  if (paused_)
    Resume();
  else
    Pause();
  mouse.ResetButton();
  mouse.SetGuardTime(2);
  return true;
}

void CPlayer::HandleEndOfTrack(int position) {
  // A stream may learn or correct its length while it plays (a damaged
  // header, an estimate from the first frames): the slider, the time
  // display and the end of the track follow it.
  if (active_ && media_) {
    const int length = media_->GetLength();
    if (length > 0 && length != mediaLength_) ShowMediaLength(length);
  }
  if (!active_ || mediaLength_ == 0 || mediaLength_ > position) return;
  Stop();
  if (media_) media_->Seek(0);
  if (settings_.repeatTrack) {
    Play();
    return;
  }
  // Sent, not posted: the playlist opens and plays the next entry before
  // this frame ends.
  CWindow* playlist = playerWindow_ ? playerWindow_->GetPlaylistWindow() : nullptr;
  if (playlist) playlist->SendMessage(WM_PLAYLIST_NEXT, settings_.repeatPlaylist ? 1 : 0, 0);
}

int CPlayer::Update(CDIB32* target) {
  if (!target) return 1;
  DrawFrame(target);
  if (playerWindow_) playerWindow_->OnFrameDrawn();
  return 0;
}

void CPlayer::DrawFrame(CDIB32* target) {
  // The media facade answers with the last good position even after a
  // file failed to open; with nothing open the time shows zero.
  const int position = media_ && fileOpened_ ? media_->GetCurrentPos() : 0;
  if (displayMode_ == 0) DrawControls(target, position);
  if (!App()) return;
  // The cursor switch is set once per frame, to the state the pointer
  // rules end with, so the system cursor never flickers in between.
  bool cursorShown = displayMode_ == 0;
  DrawMouseCursor(target, cursorShown);
  if (CWindow* window = MainWindow()) window->ShowCursorState(cursorShown);
  access_.PublishChanges(displayMode_ == 0);
  if (!HandleMovieClick()) return;
  HandleEndOfTrack(position);
}
