/*
 * Both functions branch on the kind the caller passes in, and inspect the file first only where
 * that kind alone does not settle the answer.
 */
#include "kit/graph/graph_kit_sources.h"

#include "kit/mediafile/mpeg_audio.h"
#include "kit/mediafile/riff_wave.h"
#include "kit/mediafile/sound_only.h"

namespace graph {

std::unique_ptr<CSampleSource> OpenKitSource(const std::string& path, MediaFileKind kind) {
  switch (kind) {
    case MediaFileKind::kMidi:
      return OpenMidiFileSource(path);
    case MediaFileKind::kWave: {
      RiffWaveInfo riff = ReadRiffWaveInfo(path);
      // Both conditions must hold for null: a file marked as MPEG audio but without data still
      // goes to OpenSoundFileSource.
      return riff.hasData && riff.IsMpegAudio() ? nullptr : OpenSoundFileSource(path);
    }
    case MediaFileKind::kOther:
      return IsSoundOnlyFile(path) ? OpenSoundFileSource(path) : nullptr;
    default:
      return nullptr;
  }
}

bool KitSourceLengthIsExact(const std::string& path, MediaFileKind kind) {
  if (kind != MediaFileKind::kOther) return true;
  MpegAudioInfo mpeg = ReadMpegAudioInfo(path);
  // MPEG audio with frameCount 0 gives false, with 500 true; whatever is not MPEG audio counts as
  // exact.
  return !mpeg.isMpegAudio || mpeg.frameCount > 0;
}

}  // namespace graph
