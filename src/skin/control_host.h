// IControlHost: what the skin's controls read and do on the player they
// belong to: the transport's flags and the player window's commands, which
// their rules read (skin/control_table.h), and the position, the volume
// and the balance, which the sliders set, and what the clock, the texts,
// the visualiser and the playlist editor show. CPlayerTransport implements it.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "kit/tags/track_info.h"
#include "skin/command_target.h"
#include "skin/playback_state.h"
#include "skin/playlist_row.h"

class CEqualizer;

class IControlHost {
 public:
  virtual ~IControlHost() = default;

  // Cheap enough to be read by every control every frame.
  virtual TransportFlags GetTransport() const = 0;
  virtual ICommandTarget& GetCommands() = 0;
  virtual void Seek(int ms) = 0;
  virtual void SetVolume(int volume) = 0;  // 1/100 dB
  virtual int GetVolume() const = 0;       // 1/100 dB, 0 loudest; while muted, the one that comes back
  // The position as this frame's controls see it, and the length, in ms.
  virtual int GetPosition() const = 0;
  virtual int GetLength() const = 0;
  // What plays, as classic players title it: "1. Artist - Title (3:20)" (the
  // playlist's entry number, the tags or else the file's name, the length);
  // empty with nothing open.
  virtual std::string GetTitleText() const = 0;
  // -1 the left channel alone, 0 both, 1 the right alone.
  virtual double GetBalance() const = 0;
  virtual void SetBalance(double balance) = 0;
  // The equalizer's model (kit/sound/equalizer.h), which the equalizer's
  // sliders set; null: none.
  virtual CEqualizer* GetEqualizer() = 0;
  // The format of what plays, as its file's headers give it; empty with
  // nothing open.
  virtual tags::AudioFormat GetAudioFormat() const = 0;
  // The latest count samples of what plays, mixed to mono (-1 to 1); fewer
  // or none when the sound reaches the player by no tap.
  virtual std::vector<float> GetSoundSamples(int count) const = 0;
  // The playlist's entries from first on, count at most (fewer at its
  // end), and how many it holds.
  virtual std::vector<PlaylistRow> GetPlaylistRows(int first, int count) const = 0;
  virtual int GetPlaylistSize() const = 0;
  // The current entry's index (from 0); -1 for an empty playlist.
  virtual int GetPlaylistCurrent() const = 0;
  // The playlist's entries' lengths added up (those it knows), in ms.
  virtual int GetPlaylistLengthMs() const = 0;
  // The entry at index (from 0) becomes the current one and plays.
  virtual void PlayPlaylistEntry(int index) = 0;
  // The entry at index (from 0) leaves the playlist; nothing outside it.
  virtual void RemovePlaylistEntry(int index) = 0;
};
