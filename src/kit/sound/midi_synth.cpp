#include "kit/sound/midi_synth.h"

#include <fluidsynth.h>

#include <mutex>
#include <vector>

#include "kit/base/error_log.h"

namespace midi {
namespace {
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/default-GM.sf3";

std::mutex poolLock;
// Kept as long as the process, never destroyed: the synths stay reachable
// until it ends.
std::vector<fluid_synth_t*>& IdleSynths() {
  static auto* idle = new std::vector<fluid_synth_t*>;
  return *idle;
}

fluid_synth_t* MakeSynth() {
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);  // our error log reports instead
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  });
  fluid_settings_t* settings = new_fluid_settings();  // lives as long as its synth
  if (!settings) return nullptr;
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth && fluid_synth_sfload(synth, kSoundFont, 1) == FLUID_FAILED)
    CErrorLog::Out("midi: no General MIDI sound font at %s; MIDI plays silently", kSoundFont);
  return synth;
}
}  // namespace

SynthLease::SynthLease() {
  {
    std::lock_guard<std::mutex> hold(poolLock);
    if (!IdleSynths().empty()) {
      synth_ = IdleSynths().back();
      IdleSynths().pop_back();
      return;
    }
  }
  synth_ = MakeSynth();
}

SynthLease::~SynthLease() {
  if (!synth_) return;
  fluid_synth_system_reset(synth_);  // no note or setting carries over to the next file
  std::lock_guard<std::mutex> hold(poolLock);
  IdleSynths().push_back(synth_);
}

}  // namespace midi
