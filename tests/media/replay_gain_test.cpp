// ReplayGain as heard: tagged files played through the media facade into a
// capturing sink, their level against the same sound untagged.
#include <gtest/gtest.h>

#include <taglib/mp4file.h>

#include <cmath>
#include <cstdlib>

#include "capture_helpers.h"
#include "fixture_writers.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "playback_helpers.h"
#include "sound_measures.h"

namespace {

// A half-second sine at 1/4 of full scale, encoded with the given tags.
std::string Tagged(const std::string& name, const std::string& tags) {
  // Written once, on the first call; every encoded file then comes from the same samples, so
  // differences in level come from the codec or the tags.
  static const std::string sine = fixtures::Write("rg-sine.wav", fixtures::SineWave({.seconds = 0.5}));
  std::string target = fixtures::Folder() + "/" + name;
  // The tags go into the shell command as they are, so callers quote values that hold spaces.
  std::string command = "ffmpeg -nostdin -v error -y -i '" + sine + "' " + tags + " '" + target + "'";
  // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
  // return a string.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return target;
}

// An M4A tagged as taggers write its ReplayGain: an iTunes freeform item
// (ffmpeg cannot write one).
std::string TaggedM4a(const std::string& name, const std::string& key, const std::string& value) {
  std::string target = Tagged(name, "-c:a aac");
  TagLib::MP4::File file(target.c_str());
  file.tag()->setItem("----:com.apple.iTunes:" + key, TagLib::StringList(value));
  EXPECT_TRUE(file.save()) << target;
  return target;
}

// Plays the file into a WAV named by `name` and returns the RMS level of its middle in dB of full
// scale, or -999 when the file does not open.
double PlayedLevelDb(const std::string& file, const ReplayGainOptions& replayGain, const std::string& name) {
  std::string target = fixtures::Folder() + "/" + name;
  std::string sink = "audioconvert ! audio/x-raw,format=S16LE ! wavenc ! filesink location=" + target;
  ScopedEnvironment env("BRAMBLE_AUDIO_SINK", sink.c_str());
  {
    // The inner block destroys the player before the capture is read, so nothing is still writing
    // to that file.
    CMedia media(nullptr);
    SoundOptions options;
    options.replayGain = replayGain;
    media.SetSoundOptions(options);
    if (media.Open(file.c_str()) != 0) return -999;
    media.Play();
    // While the length is still 0, a position of 0 would already count as the end, hence the first
    // condition. The time limit only keeps a stuck player from hanging the test.
    playback::WaitFor([&] { return media.GetLength() > 0 && media.GetCurrentPos() >= media.GetLength(); }, 5000);
    media.Close();
  }
  return sound::LevelDb(capture::Middle(fixtures::ReadWavSamples(target)));
}

// Each file against the same sound untagged in the same format (a lossy
// encoder changes the level a little by itself).
TEST(ReplayGain, TaggedFilesPlayAtTheirTagsLevel) {
  const ReplayGainOptions track{ReplayGainMode::kTrack, 0}, album{ReplayGainMode::kAlbum, 0};
  // The codec strings end in a space so that metadata options can be appended directly.
  const std::string flac = Tagged("rg-untagged.flac", ""), mp3Codec = "-c:a libmp3lame -b:a 192k ",
                    opusCodec = "-c:a libopus -b:a 128k ";
  const std::string mp3 = Tagged("rg-untagged.mp3", mp3Codec), opus = Tagged("rg-untagged.opus", opusCodec);
  const std::string m4a = Tagged("rg-untagged.m4a", "-c:a aac");
  const std::string trackTagged = Tagged("rg-track.flac", "-metadata REPLAYGAIN_TRACK_GAIN='-6.00 dB'");
  // A sine peaking at 0.25 has an RMS of 0.177, or -15.05 dB. If the plain file misses that level,
  // the comparisons below mean nothing, so the test stops here.
  ASSERT_NEAR(PlayedLevelDb(flac, track, "rg-reference.wav"), 20 * std::log10(0.25 / std::sqrt(2.0)), 0.2);
  const struct {
    const char* what;
    std::string file, untagged;
    ReplayGainOptions options;
    // The expected difference from the untagged file. A peak of 0.5 leaves room for a factor of 2,
    // so the +10 dB tag yields only 6.02 dB. The Opus tag counts in 1/256 dB: -2816 is -11 dB, and
    // the 5 dB between the R128 and ReplayGain reference levels make it -6.
    double db;
  } cases[] = {
      {"track gain, FLAC", trackTagged, flac, track, -6.0},
      {"track gain, MP3", Tagged("rg-track.mp3", mp3Codec + "-metadata REPLAYGAIN_TRACK_GAIN='-6.00 dB'"), mp3, track,
       -6.0},
      {"album gain", Tagged("rg-album.flac",
                            "-metadata REPLAYGAIN_TRACK_GAIN='-6.00 dB' -metadata REPLAYGAIN_ALBUM_GAIN='-3.00 dB'"),
       flac, album, -3.0},
      {"album mode, track tags only", trackTagged, flac, album, -6.0},
      {"off", trackTagged, flac, {}, 0.0},
      {"preamp for an untagged file", flac, flac, {ReplayGainMode::kTrack, -6.0}, -6.0},
      {"preamp leaves a tagged file alone", trackTagged, flac, {ReplayGainMode::kTrack, -12.0}, -6.0},
      {"peak limits the gain", Tagged("rg-peak.flac",
                                      "-metadata REPLAYGAIN_TRACK_GAIN='+10.00 dB' -metadata REPLAYGAIN_TRACK_PEAK=0.5"),
       flac, track, 20 * std::log10(2.0)},
      {"track gain, M4A (decoded by the graph)",
       TaggedM4a("rg-track.m4a", "replaygain_track_gain", "-6.00 dB"), m4a,
       track, -6.0},
      {"R128 gain of Opus", Tagged("rg-r128.opus", opusCodec + "-metadata R128_TRACK_GAIN=-2816"), opus, track, -6.0},
  };
  int played = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string capture = "rg-played-" + std::to_string(++played);
    // The reference always plays in track mode with no preamp, which leaves an untagged file
    // unchanged. In the untagged preamp case both runs play the same file, and the difference is
    // the preamp alone.
    const double untagged = PlayedLevelDb(c.untagged, track, capture + "-untagged.wav");
    EXPECT_NEAR(PlayedLevelDb(c.file, c.options, capture + ".wav") - untagged, c.db, 0.1);
  }
}

}  // namespace
