// The MIDI source over FluidSynth's player and synthesizer: the module
// "fluidsynth". The length and every position come from the kit's own
// reading of the file's tempo map; FluidSynth plays the file as that
// reading checked it, from memory.
#include <fluidsynth.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "kit/mediafile/midi_timing.h"
#include "kit/module/module.h"
#include "kit/sound/midi_synth.h"
#include "kit/sound/sample_source.h"

namespace {

class CMidiFileSource : public CSampleSource {
 public:
  // Rounded up, so that the end in milliseconds is the file's own.
  explicit CMidiFileSource(CMidiTiming timing)
      : timing_(std::move(timing)), frames_((timing_.GetLengthMs() * 1LL * midi::kSampleRate + 999) / 1000) {}
  ~CMidiFileSource() override { DropPlayer(); }

  bool Open() { return synth_.Get() && Seek(0); }

  int Rate() const override { return midi::kSampleRate; }
  int Channels() const override { return 2; }
  long long Frames() const override { return frames_; }
  long long Position() const override { return position_; }

  // Renders up to the end of the last track; notes still sounding then are cut.
  int Read(float* samples, int frames) override {
    int count = static_cast<int>(std::clamp<long long>(frames_ - position_, 0, frames));
    if (count == 0) return 0;
    fluid_synth_write_float(synth_.Get(), count, samples, 0, 2, samples, 1, 2);
    position_ += count;
    return count;
  }

  // A fresh player for every move: FluidSynth's player cannot be restarted
  // once it has finished, and a new one reads the file in a moment.
  bool Seek(long long frame) override {
    frame = std::clamp(frame, 0LL, frames_);
    DropPlayer();
    fluid_synth_all_sounds_off(synth_.Get(), -1);
    const std::vector<std::uint8_t>& file = timing_.CheckedFile();
    player_ = new_fluid_player(synth_.Get());
    if (!player_ || fluid_player_add_mem(player_, file.data(), file.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
      DropPlayer();
      return false;
    }
    long long ticks = timing_.MsToTicks(FramesToMs(frame));
    if (ticks > 0) fluid_player_seek(player_, static_cast<int>(std::min<long long>(ticks, INT_MAX)));
    position_ = frame;
    return true;
  }

 private:
  void DropPlayer() {
    if (!player_) return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }

  CMidiTiming timing_;
  midi::SynthLease synth_;
  fluid_player_t* player_ = nullptr;
  long long frames_ = 0;
  long long position_ = 0;
};

}  // namespace

// The module's entry point behind OpenMidiFileSource.
BRAMBLE_MODULE_ENTRY CSampleSource* bramble_open_midi_file_source(const char* path) {
  CMidiTiming timing;
  if (!timing.ParseFile(path)) return nullptr;
  auto source = std::make_unique<CMidiFileSource>(std::move(timing));
  if (!source->Open()) return nullptr;
  return source.release();
}
