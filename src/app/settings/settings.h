// The player's persistent choices and the file that keeps them,
// "setting.ini": read once when the player is constructed, written once
// when it is destroyed. Nothing else reads or writes the file.
//
// Where the file lives: beside the program (the file layer's base
// directory) in a build folder or a copy unpacked to run in place, as long
// as that folder is writable. An installed copy, whose folder holds the
// marker file "installed" that the install step puts there, and a folder
// that cannot be written keep it in $XDG_CONFIG_HOME/bramble/
// (~/.config/bramble/ when the variable is unset or not absolute), for
// every user, root included. Reading and writing use the same place, so
// what a run saves is what the next run reads. The folder is created on
// save.
#pragma once

#include <string>
#include <vector>

#include "kit/sound/sound_options.h"

// The volume's range in the media's units (hundredths of a decibel).
inline constexpr int kFullVolume = 0;
inline constexpr int kSilence = -10000;

// A skinned window beside the main one: whether it shows, and where its
// top-left corner was (placed: a place was kept).
struct WindowPlace {
  bool shown = false;
  bool placed = false;
  int x = 0;
  int y = 0;

  bool operator==(const WindowPlace&) const = default;
};

struct PlayerSettings {
  std::string skinImagePath;     // [skin] skin: the corner picture, empty = none
  std::string playerFolder;      // [skin] player: folder under "player/"
  int positionX = 0;             // [position] x: the window's left edge on the screen
  int positionY = 0;             // [position] y: its top edge
  bool fitMovie = false;         // [option] resize: scale movies to the movie rectangle
  bool repeatTrack = false;      // [option] loop: the track starts again at its end
  bool keepAspect = false;       // [option] aspect: a scaled movie keeps its aspect ratio
  bool repeatPlaylist = false;   // [option] repeat: the playlist starts again after its end
  int volume = kFullVolume;      // [option] volume: 1/100 dB of attenuation, 0 to kSilence
  bool shuffle = false;          // [option] shuffle: the playlist plays in a shuffled order
  bool resumePlayback = false;   // [option] resume: a start without files plays on where the last run was
  // [sound] replaygain (0 off, 1 track, 2 album), preamp, equalizer (0 or
  // 1), eq_preamp, eq_bands (ten numbers separated by commas), output (a
  // device's id, empty for the default); gains in 1/100 dB.
  SoundOptions sound;
  // [equalizer presets] NAME=preamp,ten bands (1/100 dB): the user's own.
  std::vector<EqualizerPreset> equalizerPresets;
  int balance = 0;               // [option] balance: percent, -100 the left channel alone to 100 the right alone
  // [windows] equalizer (0 or 1), equalizer_x, equalizer_y: the skin's
  // equalizer window; playlist, playlist_x, playlist_y: its playlist
  // editor; shaded (0 or 1): the main window in its shaded form.
  WindowPlace equalizerWindow;
  WindowPlace playlistWindow;
  bool shaded = false;

  bool operator==(const PlayerSettings&) const = default;
};

// The settings file's name, resolved against the folder chosen above.
inline constexpr char kSettingFileName[] = "setting.ini";
// The file beside an installed program that sends its settings to the
// user's config folder (data/installed).
inline constexpr char kInstalledMarkerName[] = "installed";

// Whether the running program is an installed copy: the marker lies
// beside it. Nothing of a user's is written into an installed copy's
// folder, whoever runs it.
bool IsInstalledCopy();

// The full path of the settings file, by the rule above.
std::string SettingsFilePath();

// Fills the fields; false when there is no file to read. Without a
// file (or with one larger than kLargestProfileSize, which is then neither
// read nor written): one error-log line, player "default", movies fitted
// with their aspect kept, no repetition, position 0,0, full volume, and
// skinImagePath left as it was; shuffle and resume are off. With a file, a
// missing key reads as empty text, "default" for the player, 0 for the
// numbers and the six options (any non-zero number is on), and full
// volume; a volume or balance outside its range is brought into it. A
// window without both of its place's keys is not placed.
bool LoadSettings(PlayerSettings& settings);

// Writes the keys (the options as "0" or "1"; "volume", "shuffle",
// "resume" and "balance" after the others, so files read by older versions
// keep their order), then the sound's and the windows' (a window's place
// once it has one), keeping every other line of the file. A sound key that
// is missing, or out of its range, reads as its default or is brought into
// the range. A write that fails leaves the previous file
// intact and is otherwise ignored; a file that may not be written
// (read-only) is left alone with a line in the error log. A settings file
// that is a link is written through to its target.
void SaveSettings(const PlayerSettings& settings);
