/*
 * Carries out playback commands by reading the player's state afresh and then driving the player
 * and the playlist. Next and Previous move the playlist first, and OpenCurrentFile then opens what
 * it points at through OpenFile. Steps and direct settings of the volume both pass through
 * SetVolumeLevel, so they share its unmuting and the remembered slider value.
 */
#include "ui/transport.h"

#include <algorithm>
#include <cmath>

#include "kit/window/commands.h"
#include "skin/volume_mapping.h"
#include "ui/player_control.h"
#include "ui/playlist.h"
#include "ui/user_notices.h"

namespace {
constexpr int kSliderMax = 1000;
}  // namespace

CTransport::CTransport(IPlayerControl& player, CPlaylist& playlist, CUserNotices& notices)
    : player_(player), playlist_(playlist), notices_(notices) {}

void CTransport::Play() {
  const PlaybackState state = player_.GetPlayback();
  // A file that is open but that CanPlay refuses matches no branch: nothing happens and nothing is
  // said.
  if (state.CanPlay()) {
    player_.Play();
  } else if (!state.fileOpened && playlist_.SetCurrent(playlist_.CurrentIndex())) {
    OpenCurrentFile(true);
  } else if (!state.fileOpened) {
    notices_.Say(CUserNotices::PlaylistIsEmpty());
  }
}

void CTransport::PlayPause() {
  if (player_.GetPlayback().IsPlaying()) player_.Pause();
  else Play();
}

void CTransport::Pause() {
  if (player_.GetPlayback().IsPlaying()) player_.Pause();
}

void CTransport::Stop() { player_.Stop(); }

bool CTransport::RepeatsPlaylist() const {
  // A null option counts as not repeating.
  const bool* repeat = player_.GetOption(command::kOptionRepeat);
  return repeat && *repeat;
}

bool CTransport::CanGoNext() const { return playlist_.FollowingIndex(RepeatsPlaylist()) >= 0; }

bool CTransport::CanGoPrevious() const {
  return RestartsTrack() || playlist_.PrecedingIndex(RepeatsPlaylist()) >= 0;
}

bool CTransport::RestartsTrack() const {
  const PlaybackState state = player_.GetPlayback();
  return state.active && state.length > 0 && state.position > kRestartAfterMs;  // a station has no start
}

void CTransport::Next() {
  if (playlist_.IsEmpty()) return;
  // Read before the list moves, as opening the next entry replaces the track this asks about.
  const bool play = player_.GetPlayback().IsPlaying();
  if (!playlist_.Advance(RepeatsPlaylist())) return Stop();
  OpenCurrentFile(play);
}

void CTransport::Previous() {
  // Tested before the list, so a track can restart even when the playlist is empty.
  if (RestartsTrack()) return player_.Seek(0);
  if (playlist_.IsEmpty()) return;
  const bool play = player_.GetPlayback().IsPlaying();
  if (!playlist_.StepBack(RepeatsPlaylist())) return Stop();
  OpenCurrentFile(play);
}

void CTransport::SeekBy(int ms) { SeekTo(player_.GetPlayback().position + ms); }

void CTransport::SeekTo(int ms) {
  const PlaybackState state = player_.GetPlayback();
  // Without a positive length there is nothing to seek in, and clamp needs an upper bound not
  // below 0. In a track of 200000 ms, 203000 becomes 200000.
  if (!state.active || state.length <= 0) return;
  player_.Seek(std::clamp(ms, 0, state.length));
}

int CTransport::SliderValue() {
  const int volume = player_.GetVolume();
  // A volume changed elsewhere may no longer match the remembered value; then the reverse mapping
  // is used, as it is before the first setting (-1).
  if (lastSlider_ >= 0 && SliderToVolume(static_cast<unsigned>(lastSlider_)) == volume) return lastSlider_;
  return static_cast<int>(VolumeToSlider().Map(volume, kSliderMax));
}

double CTransport::GetVolumeLevel() { return static_cast<double>(SliderValue()) / kSliderMax; }

void CTransport::SetVolumeLevel(double level) {
  if (player_.GetPlayback().muted) player_.SetMute(false);
  lastSlider_ = static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * kSliderMax));
  player_.SetVolume(SliderToVolume(static_cast<unsigned>(lastSlider_)));
}

void CTransport::StepVolume(int steps) {
  // From 980 one step up gives 1030, held at 1000; from 30 one step down gives -20, held at 0.
  const int value = std::clamp(SliderValue() + steps * kVolumeStep, 0, kSliderMax);
  SetVolumeLevel(static_cast<double>(value) / kSliderMax);
}

void CTransport::ToggleMute() { player_.SetMute(!player_.GetPlayback().muted); }

bool CTransport::OpenFile(const std::string& path, bool play) {
  if (player_.Open(path) != 0) {
    notices_.Say(CUserNotices::CannotPlay(path));
    return false;
  }
  if (play) {
    player_.Stop();
    player_.Play();
  }
  return true;
}

void CTransport::OpenCurrentFile(bool play) {
  if (!OpenFile(playlist_.currentFile, play)) playlist_.currentFile.clear();
}
