#include "kit/sound/midi_synth.h"

#include <fluidsynth.h>

#include <mutex>

#include "kit/base/error_log.h"

namespace midi {
namespace {
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/default-GM.sf3";
}

fluid_synth_t* SharedSynth() {
  static std::once_flag once;
  static fluid_synth_t* synth = nullptr;
  std::call_once(once, [] {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);  // quiet: our error log reports instead
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return;
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    synth = new_fluid_synth(settings);  // lives as long as the process
    if (synth && fluid_synth_sfload(synth, kSoundFont, 1) == FLUID_FAILED)
      CErrorLog::Out("midi: no General MIDI sound font at %s; MIDI plays silently", kSoundFont);
  });
  return synth;
}
}  // namespace midi
