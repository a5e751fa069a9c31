/*
 * Lets the desktop's media controls (MPRIS) read and steer the player. GetState builds a fresh
 * snapshot from the player, the transport, the commands and the playlist; the control methods act
 * through those same objects. A track is named by its playlist entry's id, or by a running number
 * when the opened file is not the current entry. TrackOf remembers the path last seen and asks for
 * its tags, which OnTrackInfo fills in later. Times are microseconds on the bus side and
 * milliseconds in the player.
 */
#include "ui/mpris_bridge.h"

#include <algorithm>
#include <climits>

#include "kit/file/file.h"
#include "kit/file/file_uri.h"
#include "kit/file/path.h"
#include "kit/location/location.h"
#include "skin/stream_title.h"
#include "kit/window/commands.h"
#include "ui/command_dispatch.h"
#include "ui/player_control.h"
#include "ui/player_wnd.h"
#include "ui/playlist.h"
#include "ui/playlist_session.h"
#include "ui/transport.h"

namespace {

// 64 bits wide so that products are too: 50 minutes are 3,000,000 ms, and 3,000,000,000 us would
// overflow an int.
constexpr long long kUsPerMs = 1000;
// Followed by the playlist's own id for the entry, not its index, which shifts when entries are
// added or removed. IndexOf reads it back.
constexpr char kEntryPrefix[] = "/bramble/entry/";

bool IsOn(IPlayerControl& player, int option) {
  // An option the player has no value for counts as off.
  const bool* on = player.GetOption(option);
  return on && *on;
}

}  // namespace

CMprisBridge::CMprisBridge(CPlayerWnd& window, IPlayerControl& player, CCommandDispatch& commands,
                           CTransport& transport, CTagReader* tagReader)
    : window_(window), player_(player), commands_(commands), transport_(transport), tagReader_(tagReader) {}

CMprisBridge::~CMprisBridge() {
  // A request for tags may still be waiting, and its answer must not reach a bridge that is gone.
  if (tagReader_) tagReader_->Withdraw(this);
}

MprisState CMprisBridge::GetState() {
  const PlaybackState playback = player_.GetPlayback();
  MprisState state;
  state.playbackStatus = playback.IsPlaying() ? "Playing" : playback.active ? "Paused" : "Stopped";
  state.loopStatus = LoopStatus();
  state.shuffle = IsOn(player_, command::kOptionShuffle);
  state.volume = transport_.GetVolumeLevel();
  if (playback.fileOpened && !playback.path.empty()) state.track = TrackOf(playback.path, playback.length);
  state.canGoNext = commands_.IsEnabled(command::kNextEntry);
  state.canGoPrevious = commands_.IsEnabled(command::kPreviousEntry);
  state.canPlay = commands_.IsEnabled(command::kPlayOrResume);
  state.canPause = commands_.IsEnabled(command::kPause);
  // Without a known length there is nothing to seek within.
  state.canSeek = playback.active && playback.length > 0;
  const CPlaylist& playlist = window_.GetPlaylist();
  const int current = playlist.CurrentIndex();
  // The current index can lie past the end, as in an empty list, and the current entry need not be
  // the file that is open. In both cases the track keeps the numbered id from TrackOf.
  if (current < playlist.Count() && IsOpenedEntry(playback, playlist.Entries()[current]))
    state.track.id = kEntryPrefix + std::to_string(playlist.IdAt(current));
  state.trackListRevision = playlist.Revision();
  state.tracksRevision = playlist.Info().Revision();
  return state;
}

MprisTrack CMprisBridge::TrackOf(const std::string& path, int lengthMs) {
  const bool url = location::IsUrl(path);
  // A new path gets a new number and drops the old tags, so the former track's title is not shown
  // for it. The same path seen again keeps both, and its tags are not requested twice.
  if (path != trackPath_) {
    trackPath_ = path;
    ++trackNumber_;
    tags_ = {};
    if (tagReader_ && !url) tagReader_->RequestUrgent(this, path);
  }
  MprisTrack track;
  track.id = "/bramble/track/" + std::to_string(trackNumber_);
  track.lengthUs = lengthMs * kUsPerMs;
  track.url = url ? path : file_uri::FromPath(path);
  // A stream is named by what it says of itself, so the tags are left out.
  if (const StreamStatus* stream = player_.GetStreamStatus()) {
    NameStream(*stream, track);
    return track;
  }
  // The file name serves until the tags arrive, and for files that have no title.
  track.title = tags_.title.empty() ? path::ToDisplayText(path::FileName(path)) : tags_.title;
  if (!tags_.artist.empty()) track.artists = {tags_.artist};
  track.album = tags_.album;
  return track;
}

// Before the stream names anything its address is the title.
void CMprisBridge::NameStream(const StreamStatus& stream, MprisTrack& track) const {
  const StreamCredits credits = CreditsOf(stream);
  track.title = credits.title.empty() ? StreamName(stream, trackPath_) : credits.title;
  if (!credits.artist.empty()) track.artists = {credits.artist};
}

// The next GetState shows them, and the frame after it tells the bus.
void CMprisBridge::OnTrackInfo(const std::string& path, const tags::TrackInfo& info) {
  // An answer that comes after the track has changed is for another path and is dropped.
  if (path == trackPath_) tags_ = info;
}

std::string CMprisBridge::LoopStatus() {
  // Loop outranks Repeat: with both on, the status is "Track".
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
  // The sum is made in 64 bits and then clamped: at 2000 ms an offset of -5,000,000 us gives
  // -3000, which becomes 0.
  const long long target = player_.GetPlayback().position + offsetUs / kUsPerMs;
  transport_.SeekTo(static_cast<int>(std::clamp<long long>(target, 0, INT_MAX)));
}

void CMprisBridge::SetPosition(const std::string& trackId, long long positionUs) {
  const MprisState state = GetState();
  // A request meant for a track that has since changed, or a position outside the track, is
  // ignored. What passes is at most the length, itself an int of milliseconds, so the cast below
  // loses nothing.
  if (trackId != state.track.id || positionUs < 0 || positionUs > state.track.lengthUs) return;
  transport_.SeekTo(static_cast<int>(positionUs / kUsPerMs));
}

void CMprisBridge::OpenUri(const std::string& uri) { window_.OpenAsDropped({uri}); }

void CMprisBridge::SetVolume(double volume) { transport_.SetVolumeLevel(volume); }

void CMprisBridge::SetLoopStatus(const std::string& loopStatus) {
  // An unknown word changes neither option.
  if (loopStatus != "None" && loopStatus != "Track" && loopStatus != "Playlist") return;
  window_.SetOption(command::kOptionLoop, loopStatus == "Track");
  // "Track" leaves Repeat as it was; "None" turns both off, and "Playlist" turns Loop off and
  // Repeat on.
  if (loopStatus != "Track") window_.SetOption(command::kOptionRepeat, loopStatus == "Playlist");
}

void CMprisBridge::SetShuffle(bool shuffle) { window_.SetOption(command::kOptionShuffle, shuffle); }

int CMprisBridge::IndexOf(const std::string& id) {
  const std::string prefix = kEntryPrefix;
  if (id.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string number = id.substr(prefix.size());
  // Digits alone are let through, since stoull would also take a sign or leading spaces. Nineteen
  // of them fit in 64 bits, while twenty might not, and stoull would throw.
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 19) return -1;
  return window_.GetPlaylist().IndexOfId(std::stoull(number));
}

// The index must be a valid one, as IndexOf gives when it is not negative.
MprisTrack CMprisBridge::EntryTrack(int index) {
  const CPlaylist& playlist = window_.GetPlaylist();
  const std::string& path = playlist.Entries()[index];
  MprisTrack track;
  track.id = kEntryPrefix + std::to_string(playlist.IdAt(index));
  track.url = file_uri::FromPath(CFile::MakeFullName(path));
  // Null when the playlist has no information on the entry; the title then comes from
  // DisplayTitle, and artist and album stay empty.
  const TrackText* known = playlist.Info().Find(path);
  track.title = known && !known->title.empty() ? known->title : playlist.DisplayTitle(index);
  if (known && !known->artist.empty()) track.artists = {known->artist};
  if (known) track.album = known->album;
  // A negative length is reported as 0.
  track.lengthUs = std::max(playlist.LengthMs(index), 0) * kUsPerMs;
  return track;
}

std::vector<std::string> CMprisBridge::GetTrackIds() {
  const CPlaylist& playlist = window_.GetPlaylist();
  std::vector<std::string> ids;
  for (int i = 0; i < playlist.Count(); ++i) ids.push_back(kEntryPrefix + std::to_string(playlist.IdAt(i)));
  return ids;
}

std::vector<MprisTrack> CMprisBridge::GetTracksMetadata(const std::vector<std::string>& ids) {
  std::vector<MprisTrack> tracks;
  // Ids that name no entry are skipped, so the result can be shorter than the request; each track
  // carries its own id for matching.
  for (const std::string& id : ids)
    if (const int index = IndexOf(id); index >= 0) tracks.push_back(EntryTrack(index));
  return tracks;
}

void CMprisBridge::AddTrack(const std::string& uri, const std::string& afterId, bool setAsCurrent) {
  const std::optional<std::string> path = file_uri::ToPath(uri);
  // -1 stands for both "no track" and an unknown id, so the next line tells them apart. "No track"
  // makes after + 1 the index 0, the front of the list; an entry at index 3 gives 4.
  const int after = afterId == kMprisNoTrack ? -1 : IndexOf(afterId);
  if (!path || (after < 0 && afterId != kMprisNoTrack)) return;
  window_.GetSession().Open({*path}, false, setAsCurrent, after + 1);
}

void CMprisBridge::RemoveTrack(const std::string& id) {
  const int index = IndexOf(id);
  if (index < 0) return;
  window_.GetPlaylist().Remove(index);
  // Sent after the removal, so that the rebuild reads the shortened list.
  window_.GetPlaylist().NotifyListWindow(WM_PLAYLIST_REBUILD);
}

void CMprisBridge::GoTo(const std::string& id) {
  // The id of an entry removed meanwhile does nothing.
  if (const int index = IndexOf(id); index >= 0) window_.GetPlaylist().PlayEntry(index);
}
