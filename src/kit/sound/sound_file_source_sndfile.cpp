// The sound-file source over libsndfile: the module "sndfile".
#include <sndfile.h>

#include <algorithm>

#include "kit/base/error_log.h"
#include "kit/mediafile/mpeg_audio.h"
#include "kit/module/module.h"
#include "kit/sound/sample_source.h"

namespace {

class CSoundFileSource : public CSampleSource {
 public:
  CSoundFileSource(SNDFILE* file, const SF_INFO& info, long long frames)
      : file_(file), rate_(info.samplerate), channels_(info.channels), frames_(frames) {}
  ~CSoundFileSource() override { sf_close(file_); }

  int Rate() const override { return rate_; }
  int Channels() const override { return channels_; }
  long long Frames() const override { return frames_; }
  long long Position() const override { return position_; }

  int Read(float* samples, int frames) override {
    sf_count_t got = sf_readf_float(file_, samples, frames);
    if (got <= 0) {
      position_ = std::max(position_, frames_);  // the end is the length, even of an estimate
      return 0;
    }
    position_ += got;
    return static_cast<int>(got);
  }

  bool Seek(long long frame) override {
    frame = std::clamp(frame, 0LL, frames_);
    if (sf_seek(file_, frame, SEEK_SET) < 0) return false;
    position_ = frame;
    return true;
  }

 private:
  SNDFILE* file_;
  int rate_;
  int channels_;
  long long frames_;
  long long position_ = 0;
};

// libsndfile measures an MP3 without a frame count by the file's size, an
// ID3v2 tag at its start included; the kit measures the audio between the
// tags instead.
long long LengthInFrames(const std::string& path, const SF_INFO& info) {
  if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG) return std::max<sf_count_t>(0, info.frames);
  MpegAudioInfo mpeg = ReadMpegAudioInfo(path);
  if (!mpeg.isMpegAudio || mpeg.frameCount) return std::max<sf_count_t>(0, info.frames);
  return static_cast<long long>(mpeg.DurationNs() * info.samplerate / 1000000000ull);
}

}  // namespace

// The module's entry point behind OpenSoundFileSource.
BRAMBLE_MODULE_ENTRY CSampleSource* bramble_open_sound_file_source(const char* path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path, SFM_READ, &info);
  if (!file) {
    // libsndfile's own text can be misleading (it says "does not exist" for
    // a text file named .mp3): say what happened.
    CErrorLog::Out("sound: %s is not a sound file libsndfile can read", path);
    return nullptr;
  }
  if (info.samplerate <= 0 || info.channels <= 0) {
    sf_close(file);
    return nullptr;
  }
  return new CSoundFileSource(file, info, LengthInFrames(path, info));
}
