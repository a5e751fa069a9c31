// The kit's sample sources, opened by their modules' entry points.
#include "kit/mediafile/header_check.h"
#include "kit/module/module.h"
#include "kit/sound/sample_source.h"

namespace {
using OpenSource = CSampleSource*(const char* path);

std::unique_ptr<CSampleSource> OpenFrom(const char* moduleName, const char* entry, const std::string& path) {
  OpenSource* open = module::Function<OpenSource>(moduleName, entry);
  // The raw pointer from the entry point is owned from here on; with no entry point the result is
  // null, the same as for a refused file.
  return std::unique_ptr<CSampleSource>(open ? open(path.c_str()) : nullptr);
}
}  // namespace

std::unique_ptr<CSampleSource> OpenSoundFileSource(const std::string& path) {
  // Checked before the module is looked up, so a refused file never reaches libsndfile.
  if (!media_header::MayOpen(path, "sound")) return nullptr;
  return OpenFrom("sndfile", "bramble_open_sound_file_source", path);
}

std::unique_ptr<CSampleSource> OpenMidiFileSource(const std::string& path) {
  return OpenFrom("fluidsynth", "bramble_open_midi_file_source", path);
}
