// Without the graph: WAV and MP3 by the stream sound, MIDI by the MIDI
// output, and nothing for the rest, all playing in real time on SDL's
// dummy driver.
#include <gtest/gtest.h>

#include "kit/sdl_audio/audio_device_spec.h"
#include "kit/sound/midi_output.h"
#include "kit/sound/stream_sound.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"

using playback::SleepMs;
using playback::WaitFor;

namespace {

class WithoutGraph : public testing::Test {
 protected:
  ScopedEnvironment noGraph{"BRAMBLE_NO_GRAPH", "1"};
};

TEST_F(WithoutGraph, BackEndByExtension) {
  CMedia media(nullptr);
  EXPECT_EQ(media.Open(fixtures::Path("tone.wav").c_str()), 0);
  EXPECT_NE(dynamic_cast<CStreamSound*>(media.GetBackEnd()), nullptr);
  EXPECT_EQ(media.Open(fixtures::Path("tone.mp3").c_str()), 0);
  EXPECT_NE(dynamic_cast<CStreamSound*>(media.GetBackEnd()), nullptr);
  EXPECT_EQ(media.Open(fixtures::Path("song.mid").c_str()), 0);
  EXPECT_NE(dynamic_cast<CMIDIOutput*>(media.GetBackEnd()), nullptr);
  EXPECT_FALSE(media.HasVideo());
  EXPECT_EQ(media.Open(fixtures::Path("tone.rmp").c_str()), -1);
  EXPECT_EQ(media.GetBackEnd(), nullptr);
  // An AVI goes to the movie facade, whose graph back end has no graph now.
  EXPECT_EQ(media.Open(fixtures::Path("clip.avi").c_str()), -1);
  EXPECT_NE(media.GetBackEnd(), nullptr);
  // Streams play through the graph alone, whatever their path ends in.
  for (const char* url : {"http://127.0.0.1:1/live.mp3", "https://127.0.0.1:1/a.wav", "http://127.0.0.1:1/x.avi"}) {
    EXPECT_EQ(media.Open(url), -1) << url;
    EXPECT_EQ(media.GetBackEnd(), nullptr) << url;
  }
}

struct FallbackCase {
  const char* name;
  int lengthMs;
};

// Runs one transport scenario over each file, so the stream sound and the MIDI output have to
// behave alike.
class FallbackTransport : public testing::TestWithParam<FallbackCase> {
 protected:
  ScopedEnvironment noGraph{"BRAMBLE_NO_GRAPH", "1"};
};

TEST_P(FallbackTransport, PlayPauseSeekResumeToTheEnd) {
  CMedia media(nullptr);
  ASSERT_EQ(media.Open(fixtures::Path(GetParam().name).c_str()), 0);
  int length = media.GetLength();
  // The tolerance is 4 percent: 40 ms for the 1000 ms file and 80 ms for those of 2000 ms.
  EXPECT_NEAR(length, GetParam().lengthMs, GetParam().lengthMs * 0.04);
  media.SetVolume(-10000);
  media.Play();
  ASSERT_TRUE(WaitFor([&] { return media.GetCurrentPos() >= 200; }, 2000));
  media.Pause();
  int paused = media.GetCurrentPos();
  SleepMs(200);
  EXPECT_EQ(media.GetCurrentPos(), paused);
  // Seeking while paused must show in the position at once. It leaves half a second to play, well
  // within the 3 second wait below.
  media.Seek(length - 500);
  EXPECT_NEAR(media.GetCurrentPos(), length - 500, 30);
  media.Resume();
  ASSERT_TRUE(WaitFor([&] { return media.GetCurrentPos() >= length; }, 3000));
  EXPECT_EQ(media.GetCurrentPos(), length);
  // The position can reach the end before the back end stops reporting that it plays, hence a
  // separate wait.
  EXPECT_TRUE(WaitFor([&] { return !media.GetBackEnd()->IsPlaying(); }, 4000));
  media.Stop();
  media.Seek(0);
  media.Play();
  ASSERT_TRUE(WaitFor([&] { return media.GetCurrentPos() > 50; }, 2000));
  // For the 1000 ms file this means below 700, which shows that playing restarted from the
  // beginning and the position did not stay at the end.
  EXPECT_LT(media.GetCurrentPos(), length - 300);
}

INSTANTIATE_TEST_SUITE_P(Files, FallbackTransport,
                         testing::Values(FallbackCase{"tone.wav", 1000}, FallbackCase{"tone.mp3", 2000},
                                         FallbackCase{"song.mid", 2000}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Test names in gtest may hold only letters, digits and underscores, so
                           // tone.wav becomes tone_wav.
                           for (char& c : name) if (c == '.') c = '_';
                           return name;
                         });

// Stops are counted. The second Stop returns -1 but still counts, so after two stops the first
// Resume leaves the sound silent and the second starts it again. A Resume before the first Play
// succeeds without starting anything.
template <class Sound>
void CheckStopCount(const std::string& file) {
  Sound sound;
  ASSERT_EQ(sound.Open(file.c_str()), 0);
  sound.SetVolume(-10000);
  EXPECT_EQ(sound.Resume(), 0);
  EXPECT_FALSE(sound.IsPlaying());
  sound.Play();
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(sound.Stop(), 0);
  EXPECT_EQ(sound.Stop(), -1);
  sound.Resume();
  EXPECT_FALSE(sound.IsPlaying());
  sound.Resume();
  EXPECT_TRUE(sound.IsPlaying());
}

// A device period lasts about 23 ms whatever the rate, so a WAVE file or
// an AVI's sound of a few hertz (fuzzing made them) does not leave the
// silent driver asleep for minutes that closing the device waits through.
TEST(FallbackAudioPeriod, LastsTensOfMillisecondsAtAnyRate) {
  for (int rate : {7, 1000, 8000, 22050, 44100, 48000, 96000, 192000, 1000000}) {
    const int frames = AudioPeriodFrames(rate);
    EXPECT_GE(frames, 1) << rate;
    EXPECT_EQ(frames & (frames - 1), 0) << rate << ": " << frames << " frames is no power of two";
    EXPECT_LE(frames * 1000.0 / rate, 200.0) << rate << " Hz: " << frames << " frames";
    if (rate >= 1000) {
      EXPECT_GE(frames * 1000.0 / rate, 8.0) << rate << " Hz: " << frames << " frames";
    }
  }
  EXPECT_EQ(AudioPeriodFrames(44100), 1024);
}

TEST(FallbackStopCount, StreamSoundAndMidiOutput) {
  CheckStopCount<CStreamSound>(fixtures::Path("tone.wav"));
  CheckStopCount<CMIDIOutput>(fixtures::Path("song.mid"));
}

TEST(FallbackVolume, ClosedBackEndsAnswerFailure) {
  CStreamSound sound;
  CMIDIOutput midi;
  // Neither object has opened a file, so a position of -1 tells a closed back end from one
  // standing at 0.
  for (CSoundBase* s : {static_cast<CSoundBase*>(&sound), static_cast<CSoundBase*>(&midi)}) {
    EXPECT_EQ(s->Play(), -1);
    EXPECT_EQ(s->SetVolume(0), -1);
    EXPECT_EQ(s->GetCurrentPos(), -1);
    EXPECT_FALSE(s->IsPlaying());
  }
}

}  // namespace
