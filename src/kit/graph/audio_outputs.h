// The sound outputs the desktop offers (its sound server's sinks, or the
// sound cards), as GStreamer's device monitor lists them, and which one a
// stored choice names. An output's id says which sink to make and which
// device to give it ("pulsesink:alsa_output.pci-0000_00_1f.3.analog-
// stereo"); the graph makes that sink when a file opens, and the sound
// server's default when the choice is empty or the device is not there
// (saying so once). Listing is done in the module "gstreamer"; the choice
// is plain logic. UI thread only.
#pragma once

#include <string>
#include <vector>

struct AudioOutput {
  std::string id;
  std::string name;  // as the desktop names it, for people
};

// Empty when the desktop offers none or the module is missing.
std::vector<AudioOutput> ListAudioOutputs();

struct OutputChoice {
  int index = -1;        // the chosen output among those listed; -1: the default
  bool missing = false;  // a device was chosen but is not among them
};
OutputChoice ChooseAudioOutput(const std::string& chosen, const std::vector<AudioOutput>& outputs);
