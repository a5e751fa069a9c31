// CMprisBridge: the player as the desktop's media controls see it
// (IMprisPlayer), a thin adaptor over the player's own state and the
// command table, whose rows the keys and the menu use too:
//   PlaybackStatus  the transport state: playing, paused (a track started
//                   and paused), else stopped
//   LoopStatus      the two repeat options: "Track" when the track
//                   repeats (whatever the playlist does), "Playlist" when
//                   only the playlist does, else "None"; setting it sets
//                   both options and their menu check marks
//   Volume          the volume slider's position, 0 to 1000, as 0.0 to 1.0
//   Shuffle         the option "Shuffle"; setting it sets the option
//   Metadata        the opened file: its path as a file:// URI, its length,
//                   its title, artist and album tags (the file name when it
//                   has no title, or until the tag reader has read them);
//                   its playlist entry's track id when it is the current
//                   entry, else a new track id for each file. A stream
//                   from the network: its URL, no length, the song on air
//                   as the title and the station as the artist, following
//                   them as they change
//   TrackList       the playlist's entries, each with an id of its own
//                   ("/bramble/entry/N") and what is known of its file;
//                   AddTrack adds a file: URI's file (or folder) after an
//                   entry, RemoveTrack removes one, GoTo plays one
//   CanGoNext/Previous, CanPlay, CanPause  the enabled rules of the
//                   commands Next, Previous, Play and Pause run: whether
//                   Next or Previous would change the track; a file is
//                   open, or a playlist to start; a file is open
//   CanSeek         a track was started and has a length
//   Raise, Quit     the window to the front; the menu's "終了"
//   OpenUri         a file: URI or a stream's http: or https: URL, taken as
//                   a file dropped onto the player (other schemes are said
//                   and left out)
// UI thread only.
#pragma once

#include <string>

#include "kit/graph/stream_status.h"
#include "kit/mpris/mpris_player.h"
#include "kit/tags/tag_reader.h"

class CCommandDispatch;
class CPlayerWnd;
class CTransport;
class IPlayerControl;

class CMprisBridge : public IMprisPlayer, private ITrackInfoListener {
 public:
  // The tags come from tagReader (null: the bridge names files only).
  CMprisBridge(CPlayerWnd& window, IPlayerControl& player, CCommandDispatch& commands, CTransport& transport,
               CTagReader* tagReader);
  ~CMprisBridge() override;

  MprisState GetState() override;
  long long GetPositionUs() override;

  void Raise() override;
  void Quit() override;
  void Play() override;
  void Pause() override;
  void PlayPause() override;
  void Stop() override;
  void Next() override;
  void Previous() override;
  void Seek(long long offsetUs) override;
  void SetPosition(const std::string& trackId, long long positionUs) override;
  void OpenUri(const std::string& uri) override;
  void SetVolume(double volume) override;
  void SetLoopStatus(const std::string& loopStatus) override;
  void SetShuffle(bool shuffle) override;

  std::vector<std::string> GetTrackIds() override;
  std::vector<MprisTrack> GetTracksMetadata(const std::vector<std::string>& ids) override;
  void AddTrack(const std::string& uri, const std::string& afterId, bool setAsCurrent) override;
  void RemoveTrack(const std::string& id) override;
  void GoTo(const std::string& id) override;

 private:
  MprisTrack TrackOf(const std::string& path, int lengthMs);
  void NameStream(const StreamStatus& stream, MprisTrack& track) const;
  void OnTrackInfo(const std::string& path, const tags::TrackInfo& info) override;
  MprisTrack EntryTrack(int index);
  // The playlist's entry of a track id; -1 for another id.
  int IndexOf(const std::string& id);
  std::string LoopStatus();

  CPlayerWnd& window_;
  IPlayerControl& player_;
  CCommandDispatch& commands_;
  CTransport& transport_;
  CTagReader* tagReader_;
  // The file the track id and tags were made for.
  std::string trackPath_;
  int trackNumber_ = 0;
  tags::TrackInfo tags_;
};
