// What the user chose about the sound, for every file: ReplayGain, the
// equalizer and the output. Plain data; the settings file keeps it, the
// media facade hands it to the graph (kit/graph), which applies it.
#pragma once

#include <array>
#include <string>

enum class ReplayGainMode { kOff = 0, kTrack = 1, kAlbum = 2 };

struct ReplayGainOptions {
  ReplayGainMode mode = ReplayGainMode::kOff;
  double preampDb = 0;  // the gain of a file without ReplayGain tags

  bool operator==(const ReplayGainOptions&) const = default;
};

// Ten bands at the classic centre frequencies, each and the preamp
// within +-12 dB. Off, the graph has no equalizer stage at all.
inline constexpr int kEqualizerBands = 10;
inline constexpr std::array<double, kEqualizerBands> kEqualizerFrequencies = {60,   170,  310,  600,   1000,
                                                                              3000, 6000, 12000, 14000, 16000};
inline constexpr double kEqualizerRangeDb = 12;

struct EqualizerSettings {
  bool enabled = false;
  double preampDb = 0;
  std::array<double, kEqualizerBands> bandsDb{};
  // Each file that opens takes the user's preset named after it, when
  // there is one (CEqualizer::ApplyPresetOf).
  bool automatic = false;

  bool operator==(const EqualizerSettings&) const = default;
};

// A named set of the equalizer's gains.
struct EqualizerPreset {
  std::string name;
  double preampDb = 0;
  std::array<double, kEqualizerBands> bandsDb{};

  bool operator==(const EqualizerPreset&) const = default;
};

struct SoundOptions {
  ReplayGainOptions replayGain;
  EqualizerSettings equalizer;
  std::string output;  // the output device's id; empty: the sound server's default

  bool operator==(const SoundOptions&) const = default;
};
