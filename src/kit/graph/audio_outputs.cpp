// The outputs through the module "gstreamer", and the choice among them.
#include "kit/graph/audio_outputs.h"

#include "kit/module/module.h"

std::vector<AudioOutput> ListAudioOutputs() {
  std::vector<AudioOutput> outputs;
  auto* list = module::Function<void(std::vector<AudioOutput>*)>("gstreamer", "bramble_list_audio_outputs");
  if (list) list(&outputs);
  return outputs;
}

// A stored id that is no longer listed gives index -1 with missing true, while an empty choice
// gives -1 with missing false, so the caller can tell a lost device from none chosen.
OutputChoice ChooseAudioOutput(const std::string& chosen, const std::vector<AudioOutput>& outputs) {
  if (chosen.empty()) return {};
  for (size_t i = 0; i < outputs.size(); ++i)
    if (outputs[i].id == chosen) return {static_cast<int>(i), false};
  return {-1, true};
}
