// CTransport: the playback steps of the command table's transport rows
// (the keys, the media keys, the desktop's media controls and the skin's
// Play, Pause, Mute, Next and Previous buttons), over the player and the
// playlist (the menu's "再生" and "停止" keep their own):
//   Play: resumes a pause or plays the opened file; with none, the
//     playlist's current entry (an empty playlist is said). PlayPause
//     pauses what plays, else plays.
//   Next: the entry that follows by the playlist's rule (the end of a
//     track's: the next in list or shuffled order, after the last the
//     first when the playlist repeats), else playback stops.
//   Previous: a track that has played more than 3 s starts again (the
//     first entry's too; not a station, which has no start); else the
//     entry before (in list order the last when the playlist repeats;
//     shuffled, what played before), else stop.
//   An entry that Next or Previous reach plays when something played;
//     otherwise it is only opened.
//   Jumps stay inside the track; the volume moves on the volume slider's
//     scale (0 to 1000, kit/skin's mapping), and a change of volume ends a
//     mute.
// A file that cannot be opened is said (CUserNotices) and forgotten.
// UI thread only.
#pragma once

#include <string>

class CPlaylist;
class CUserNotices;
class IPlayerControl;

class CTransport {
 public:
  static constexpr int kRestartAfterMs = 3000;
  static constexpr int kSeekStepMs = 5000;
  static constexpr int kVolumeStep = 50;  // of the slider's 1000

  CTransport(IPlayerControl& player, CPlaylist& playlist, CUserNotices& notices);

  void Play();
  void PlayPause();
  void Pause();  // only what plays
  void Stop();
  void Next();
  void Previous();
  bool CanGoNext() const;
  bool CanGoPrevious() const;

  void SeekBy(int ms);
  void SeekTo(int ms);

  double GetVolumeLevel();  // 0.0 to 1.0
  void SetVolumeLevel(double level);
  void StepVolume(int steps);
  void ToggleMute();

  // Opens path and, when asked, plays it from the start; false (and said)
  // when it cannot be opened.
  bool OpenFile(const std::string& path, bool play);
  // The same for the playlist's current file, which is forgotten when it
  // cannot be opened.
  void OpenCurrentFile(bool play);

 private:
  bool RepeatsPlaylist() const;
  bool RestartsTrack() const;
  int SliderValue();

  IPlayerControl& player_;
  CPlaylist& playlist_;
  CUserNotices& notices_;
  // The slider value last set: the mapping to decibels is coarse near the
  // top, so the value is kept while the volume is still the one it gave.
  int lastSlider_ = -1;
};
