// IMprisPlayer: the media player as the desktop's media controls see it
// through CMprisService: a snapshot of what they may read, and the
// commands they send. The service only carries them; the player decides
// what each command does. Plain C++; UI thread only.
#pragma once

#include <string>
#include <vector>

// The current track; an empty id means there is none.
struct MprisTrack {
  std::string id;  // a D-Bus object path, unique per track
  long long lengthUs = 0;
  std::string url;  // file:// URI
  std::string title;
  std::string album;                 // empty: not tagged
  std::vector<std::string> artists;  // empty: not tagged

  bool operator==(const MprisTrack&) const = default;
};

// The id of no track: where an added track goes first.
inline constexpr char kMprisNoTrack[] = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

struct MprisState {
  std::string playbackStatus = "Stopped";  // "Playing", "Paused" or "Stopped"
  std::string loopStatus = "None";         // "None", "Track" or "Playlist"
  bool shuffle = false;
  double volume = 1.0;                     // 0.0 to 1.0
  MprisTrack track;
  bool canGoNext = false;
  bool canGoPrevious = false;
  bool canPlay = false;
  bool canPause = false;
  bool canSeek = false;
  // Change with every change of the track list's tracks or their order,
  // and of what is known of the tracks.
  unsigned trackListRevision = 0;
  unsigned tracksRevision = 0;

  bool operator==(const MprisState&) const = default;
};

class IMprisPlayer {
 public:
  virtual ~IMprisPlayer() = default;

  virtual MprisState GetState() = 0;
  virtual long long GetPositionUs() = 0;

  virtual void Raise() = 0;
  virtual void Quit() = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void PlayPause() = 0;
  virtual void Stop() = 0;
  virtual void Next() = 0;
  virtual void Previous() = 0;
  virtual void Seek(long long offsetUs) = 0;
  // Ignored unless trackId names the current track.
  virtual void SetPosition(const std::string& trackId, long long positionUs) = 0;
  virtual void OpenUri(const std::string& uri) = 0;
  virtual void SetVolume(double volume) = 0;
  virtual void SetLoopStatus(const std::string& loopStatus) = 0;
  virtual void SetShuffle(bool shuffle) = 0;

  // The track list: the tracks' ids in order, their metadata (in the order
  // asked; ids it does not hold are left out), and its edits. AddTrack puts
  // the file of a file: URI after the track afterId (first after
  // kMprisNoTrack) and plays it when asked.
  virtual std::vector<std::string> GetTrackIds() = 0;
  virtual std::vector<MprisTrack> GetTracksMetadata(const std::vector<std::string>& ids) = 0;
  virtual void AddTrack(const std::string& uri, const std::string& afterId, bool setAsCurrent) = 0;
  virtual void RemoveTrack(const std::string& id) = 0;
  virtual void GoTo(const std::string& id) = 0;
};

// What the player says about itself on the bus.
struct MprisIdentity {
  std::string busName;       // the part after "org.mpris.MediaPlayer2."
  std::string identity;      // a name for people
  std::string desktopEntry;  // the desktop entry's name without ".desktop"
  std::vector<std::string> uriSchemes;
  std::vector<std::string> mimeTypes;
};
