#include "ui/mpris_bridge.h"

#include <algorithm>
#include <climits>

#include "kit/file/file_uri.h"
#include "kit/file/path.h"
#include "kit/window/commands.h"
#include "ui/command_dispatch.h"
#include "ui/player_control.h"
#include "ui/player_wnd.h"
#include "ui/transport.h"

namespace {

constexpr long long kUsPerMs = 1000;

bool IsOn(IPlayerControl& player, int option) {
  const bool* on = player.GetOption(option);
  return on && *on;
}

}  // namespace

CMprisBridge::CMprisBridge(CPlayerWnd& window, IPlayerControl& player, CCommandDispatch& commands,
                           CTransport& transport, CTagReader* tagReader)
    : window_(window), player_(player), commands_(commands), transport_(transport), tagReader_(tagReader) {}

CMprisBridge::~CMprisBridge() {
  if (tagReader_) tagReader_->Withdraw(this);
}

MprisState CMprisBridge::GetState() {
  const PlaybackState playback = player_.GetPlayback();
  MprisState state;
  state.playbackStatus = playback.IsPlaying() ? "Playing" : playback.active ? "Paused" : "Stopped";
  state.loopStatus = LoopStatus();
  state.volume = transport_.GetVolumeLevel();
  if (playback.fileOpened && !playback.path.empty()) state.track = TrackOf(playback.path, playback.length);
  state.canGoNext = commands_.IsEnabled(command::kNextEntry);
  state.canGoPrevious = commands_.IsEnabled(command::kPreviousEntry);
  state.canPlay = commands_.IsEnabled(command::kPlayOrResume);
  state.canPause = commands_.IsEnabled(command::kPause);
  state.canSeek = playback.active && playback.length > 0;
  return state;
}

MprisTrack CMprisBridge::TrackOf(const std::string& path, int lengthMs) {
  if (path != trackPath_) {
    trackPath_ = path;
    ++trackNumber_;
    tags_ = {};
    if (tagReader_) tagReader_->RequestUrgent(this, path);
  }
  MprisTrack track;
  track.id = "/bramble/track/" + std::to_string(trackNumber_);
  track.lengthUs = lengthMs * kUsPerMs;
  track.url = file_uri::FromPath(path);
  track.title = tags_.title.empty() ? path::ToDisplayText(path::FileName(path)) : tags_.title;
  if (!tags_.artist.empty()) track.artists = {tags_.artist};
  track.album = tags_.album;
  return track;
}

// The next GetState shows them, and the frame after it tells the bus.
void CMprisBridge::OnTrackInfo(const std::string& path, const tags::TrackInfo& info) {
  if (path == trackPath_) tags_ = info;
}

std::string CMprisBridge::LoopStatus() {
  if (IsOn(player_, command::kOptionLoop)) return "Track";
  return IsOn(player_, command::kOptionRepeat) ? "Playlist" : "None";
}

long long CMprisBridge::GetPositionUs() { return player_.GetPlayback().position * kUsPerMs; }

void CMprisBridge::Raise() { window_.Raise(); }
void CMprisBridge::Quit() { commands_.Run(command::kExit); }
void CMprisBridge::Play() { commands_.Run(command::kPlayOrResume); }
void CMprisBridge::Pause() { commands_.Run(command::kPause); }
void CMprisBridge::PlayPause() { commands_.Run(command::kPlayPause); }
void CMprisBridge::Stop() { commands_.Run(command::kStop); }
void CMprisBridge::Next() { commands_.Run(command::kNextEntry); }
void CMprisBridge::Previous() { commands_.Run(command::kPreviousEntry); }

void CMprisBridge::Seek(long long offsetUs) {
  const long long target = player_.GetPlayback().position + offsetUs / kUsPerMs;
  transport_.SeekTo(static_cast<int>(std::clamp<long long>(target, 0, INT_MAX)));
}

void CMprisBridge::SetPosition(const std::string& trackId, long long positionUs) {
  const MprisState state = GetState();
  if (trackId != state.track.id || positionUs < 0 || positionUs > state.track.lengthUs) return;
  transport_.SeekTo(static_cast<int>(positionUs / kUsPerMs));
}

void CMprisBridge::OpenUri(const std::string& uri) {
  if (const std::optional<std::string> path = file_uri::ToPath(uri)) window_.OpenAsDropped({*path});
}

void CMprisBridge::SetVolume(double volume) { transport_.SetVolumeLevel(volume); }

void CMprisBridge::SetLoopStatus(const std::string& loopStatus) {
  if (loopStatus != "None" && loopStatus != "Track" && loopStatus != "Playlist") return;
  window_.SetOption(command::kOptionLoop, loopStatus == "Track");
  if (loopStatus != "Track") window_.SetOption(command::kOptionRepeat, loopStatus == "Playlist");
}
