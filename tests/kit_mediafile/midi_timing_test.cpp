// The time line of standard MIDI files, and malformed ones refused.
#include <gtest/gtest.h>

#include <climits>

#include "fixture_writers.h"
#include "kit/mediafile/midi_timing.h"
#include "media_fixtures.h"

namespace {

std::vector<std::uint8_t> WithTrack(std::vector<std::uint8_t> track, std::uint16_t division = 480) {
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                    static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division),
                                    'M', 'T', 'r', 'k'};
  for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(track.size() >> shift));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

TEST(MidiTiming, SongLengthAtOneHundredTwentyBeats) {
  CMidiTiming timing;
  ASSERT_TRUE(timing.Parse(fixtures::MidiSong()));
  EXPECT_EQ(timing.GetLastTick(), 4 * 480);
  EXPECT_EQ(timing.GetLengthMs(), 2000);
  EXPECT_EQ(timing.MsToTicks(1000), 960);
}

TEST(MidiTiming, TempoChangeMidway) {
  // One quarter at 120 bpm, then the tempo halves (60 bpm) for one more;
  // running status carries the second note-off.
  CMidiTiming timing;
  ASSERT_TRUE(timing.Parse(WithTrack({0x00, 0x90, 60, 100,              //
                                      0x83, 0x60, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40,  // at 480: 1 s a quarter
                                      0x00, 0x80, 60, 0,                 //
                                      0x83, 0x60, 60, 0,                 // at 960, running status
                                      0x00, 0xFF, 0x2F, 0x00})));
  EXPECT_EQ(timing.GetLastTick(), 960);
  EXPECT_EQ(timing.TicksToMs(480), 500);
  EXPECT_EQ(timing.GetLengthMs(), 1500);
  EXPECT_EQ(timing.MsToTicks(1000), 720);
}

TEST(MidiTiming, SmpteDivision) {
  CMidiTiming timing;  // 25 frames a second, 40 ticks a frame: 1 ms a tick
  ASSERT_TRUE(timing.Parse(WithTrack({0x00, 0x90, 60, 100, 0x87, 0x68, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00},
                                     static_cast<std::uint16_t>(0xE728))));
  EXPECT_EQ(timing.GetLengthMs(), 1000);
}

TEST(MidiTiming, MalformedFilesAreRefused) {
  std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'M', 'T', 'h', 'd'},
      {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0},
      {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0},            // no track
      WithTrack({0x00, 60, 100}),                                        // data without a status
      WithTrack({0x00, 0x90, 60}),                                       // cut inside an event
      WithTrack({0x00, 0xFF, 0x51, 0x7F}),                               // meta longer than the track
      WithTrack({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),                         // endless length
      WithTrack({0x00, 0xFF, 0x2F, 0x00}, 0),                            // division 0
      WithTrack({0x00, 0xF3, 0x01, 0x00, 0xFF, 0x2F, 0x00}),             // a system message
      fixtures::MidiWithEndlessTrack(),                                  // track length 0xFFFFFFFF
      {'M', 'T', 'h', 'd', 0, 0, 0x10, 0, 0, 0, 0, 1, 1, 0xE0},          // a header larger than the file
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    CMidiTiming timing;
    EXPECT_FALSE(timing.Parse(bad[i])) << "case " << i;
  }
  std::vector<std::uint8_t> longTrack = WithTrack({0x00, 0xFF, 0x2F, 0x00});
  longTrack[21] = 0x7F;  // the track claims more bytes than the file has
  CMidiTiming timing;
  EXPECT_FALSE(timing.Parse(longTrack));
}

TEST(MidiTiming, TheEndIsTheLastEndOfTrackThroughTheTempoMap) {
  CMidiTiming timing;
  ASSERT_TRUE(timing.Parse(fixtures::MidiWithTempoChanges()));
  EXPECT_EQ(timing.GetLastTick(), 2880);  // a quarter's rest after the last note
  EXPECT_EQ(timing.GetLengthMs(), 2750);
  EXPECT_EQ(timing.TicksToMs(1440), 2000);
  EXPECT_EQ(timing.MsToTicks(2500), 2400);
}

// The synthesizer gets the header and the tracks as they were read: no
// other chunk, no track the header promises but the file lacks, nothing
// after an end of track, and an end of track where the file had none.
TEST(MidiTiming, CheckedFileHoldsOnlyWhatWasRead) {
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 3, 0x01, 0xE0,
                                    'X', 'F', 'I', 'H', 0, 0, 0, 2, 0xAB, 0xCD,
                                    'M', 'T', 'r', 'k', 0, 0, 0, 10, 0x00, 0x90, 60, 100, 0x00, 0xFF, 0x2F, 0x00,
                                    0xDE, 0xAD,
                                    'M', 'T', 'r', 'k', 0, 0, 0, 5, 0x83, 0x60, 0x80, 60, 0};
  CMidiTiming timing;
  ASSERT_TRUE(timing.Parse(file));
  EXPECT_EQ(timing.GetLastTick(), 480);
  std::vector<std::uint8_t> expected = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,
                                        'M', 'T', 'r', 'k', 0, 0, 0, 8, 0x00, 0x90, 60, 100, 0x00, 0xFF, 0x2F, 0x00,
                                        'M', 'T', 'r', 'k', 0, 0, 0, 9, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F,
                                        0x00};
  EXPECT_EQ(timing.CheckedFile(), expected);
  CMidiTiming again;
  ASSERT_TRUE(again.Parse(timing.CheckedFile()));
  EXPECT_EQ(again.GetLastTick(), 480);
  EXPECT_EQ(again.CheckedFile(), expected);
}

TEST(MidiTiming, RiffMidiIsReadThroughToTheStandardFile) {
  std::vector<std::uint8_t> song = fixtures::MidiSong();
  std::vector<std::uint8_t> riff = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'};
  for (int i = 0; i < 4; ++i) riff.push_back(static_cast<std::uint8_t>(song.size() >> (8 * i)));
  riff.insert(riff.end(), song.begin(), song.end());
  CMidiTiming wrapped, plain;
  ASSERT_TRUE(wrapped.Parse(riff));
  ASSERT_TRUE(plain.Parse(song));
  EXPECT_EQ(wrapped.GetLengthMs(), 2000);
  EXPECT_EQ(wrapped.CheckedFile(), plain.CheckedFile());
}

// Ticks times the slowest tempo beyond 64 bits: the length saturates,
// nothing wraps.
TEST(MidiTiming, HugeTimesSaturate) {
  std::vector<std::uint8_t> track = {0x00, 0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF};
  for (int i = 0; i < 4096; ++i) track.insert(track.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x00});
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  CMidiTiming timing;
  ASSERT_TRUE(timing.Parse(WithTrack(track, 1)));
  EXPECT_EQ(timing.GetLengthMs(), INT_MAX);
  EXPECT_GT(timing.MsToTicks(INT_MAX), 0);
}

}  // namespace
