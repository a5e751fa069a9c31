// CEqualizer: the equalizer as the user sets it, for every player: on or
// off, a preamp and ten bands, each within +-12 dB, and whether each file
// takes the user's preset of its name; presets to start from
// (flat and the usual ones) and the user's own, saved by name. The dialog
// of the popup menu and a classic skin's equalizer window drive this one
// model; its listener hands each change on (the player sends it to the
// media and keeps it in the settings). Plain C++; UI thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/sound/sound_options.h"

class CEqualizer {
 public:
  using Listener = std::function<void(const CEqualizer&)>;

  // Replaces everything without telling the listener (values out of range
  // are brought into it; presets with unusable names are dropped).
  void Load(const EqualizerSettings& settings, const std::vector<EqualizerPreset>& userPresets);
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  const EqualizerSettings& GetSettings() const { return settings_; }
  const std::vector<EqualizerPreset>& GetUserPresets() const { return userPresets_; }

  void SetEnabled(bool on);
  void SetAutomatic(bool on);
  void SetPreamp(double db);
  void SetBand(int band, double db);  // a band outside 0 to 9 is ignored

  static const std::vector<EqualizerPreset>& BuiltInPresets();
  // Every preset's name: the built-in ones, then the user's in the order saved.
  std::vector<std::string> PresetNames() const;
  // The preset's preamp and bands (on or off stays as it is); false when
  // there is none of that name.
  bool ApplyPreset(const std::string& name);
  // The gains now as the user's preset of that name (replacing one of the
  // same name); false for a name that cannot be one: empty once trimmed,
  // a built-in preset's, longer than 64 bytes, or with '=', '[', ']' or a
  // control character (the settings file keeps presets as keys).
  bool SavePreset(const std::string& name);
  bool DeletePreset(const std::string& name);  // the user's only
  // The name of the user's preset for a file: its name without folder and
  // extension ("/music/Song.mp3": "Song").
  static std::string PresetNameOf(const std::string& path);
  // While automatic: the user's preset of the file's name, when there is
  // one; true when it was applied.
  bool ApplyPresetOf(const std::string& path);
  static bool IsUsableName(const std::string& name);

 private:
  void Changed();

  EqualizerSettings settings_;
  std::vector<EqualizerPreset> userPresets_;
  Listener listener_;
};
