// bramble-media as a user runs it: one JSON object for info, JSON lines
// while playing, and the exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "media_fixtures.h"
#include "media_tool_run.h"

namespace {

using tool::Field;
using tool::Quoted;
using tool::RunTool;
using tool::ToolRun;

// The graph is in use for the first run only. The other two switch it off through the environment
// and must name the back end that takes over, "stream" for a WAV and "midi" for a MIDI file.
TEST(MediaTool, InfoDescribesTheFileAndItsBackEnd) {
  ToolRun clip = RunTool("info " + Quoted(fixtures::Path("clip.avi")));
  ASSERT_EQ(clip.lines.size(), 1u);
  EXPECT_EQ(clip.status, 0);
  const std::string& line = clip.lines[0];
  // A match at position 0 pins the order of the keys as well as their values.
  EXPECT_EQ(line.find("{\"result\":0,\"backend\":\"graph\","), 0u) << line;
  EXPECT_NEAR(Field(line, "length"), 2000, 80);
  // The closing brace belongs to the pattern, so height must be the last key.
  EXPECT_NE(line.find("\"video\":true,\"audio\":true,\"width\":320,\"height\":240}"), std::string::npos) << line;

  ToolRun tone = RunTool("info " + Quoted(fixtures::Path("tone.wav")), "BRAMBLE_NO_GRAPH=1");
  ASSERT_EQ(tone.lines.size(), 1u);
  EXPECT_EQ(tone.lines[0],
            "{\"result\":0,\"backend\":\"stream\",\"length\":1000,\"video\":false,\"audio\":true,\"width\":0,"
            "\"height\":0}");
  ToolRun midi = RunTool("info " + Quoted(fixtures::Path("song.mid")), "BRAMBLE_NO_GRAPH=1");
  ASSERT_EQ(midi.lines.size(), 1u);
  EXPECT_NE(midi.lines[0].find("\"backend\":\"midi\",\"length\":2000"), std::string::npos) << midi.lines[0];
}

TEST(MediaTool, InfoFailsWithTheResult) {
  ToolRun missing = RunTool("info " + Quoted(fixtures::Folder() + "/no-such.mp3"));
  ASSERT_EQ(missing.lines.size(), 1u);
  EXPECT_EQ(Field(missing.lines[0], "result"), -1);
  EXPECT_NE(missing.status, 0);
  // With the graph off no back end takes this file, so the tool answers "none" but still prints
  // its one JSON line.
  ToolRun rmp = RunTool("info " + Quoted(fixtures::Path("tone.rmp")), "BRAMBLE_NO_GRAPH=1");
  ASSERT_EQ(rmp.lines.size(), 1u);
  EXPECT_EQ(rmp.lines[0].find("{\"result\":-1,\"backend\":\"none\""), 0u) << rmp.lines[0];
  EXPECT_NE(rmp.status, 0);
  // A command the tool does not know exits with 2, apart from the 1 that tags gives for a file it
  // cannot read.
  EXPECT_EQ(RunTool("frobnicate").status, 2);
}

TEST(MediaTool, TagsPrintsWhatThePlaylistShows) {
  const std::string tagged = fixtures::Folder() + "/tool-tags.flac";
  // The shell strips the single quotes, so the title reaches ffmpeg with its double quotes inside,
  // and the tool has to escape them in its JSON.
  const std::string make = "ffmpeg -nostdin -v error -y -f lavfi -i sine=d=1 -metadata title='Say \"hi\"' "
                           "-metadata track=4 -metadata REPLAYGAIN_TRACK_GAIN='-7.1 dB' " + Quoted(tagged);
  ASSERT_EQ(std::system(make.c_str()), 0);
  ToolRun run = RunTool("tags " + Quoted(tagged));
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);
  // A missing text tag prints as an empty string and a missing gain or peak as null. Gains carry
  // two decimals, so -7.1 becomes -7.10.
  EXPECT_EQ(run.lines[0], "{\"readable\":true,\"title\":\"Say \\\"hi\\\"\",\"artist\":\"\",\"album\":\"\",\"track\":4,"
                          "\"length\":1000,\"track_gain\":-7.10,\"track_peak\":null,\"album_gain\":null,"
                          "\"album_peak\":null}");
  ToolRun missing = RunTool("tags " + Quoted(fixtures::Folder() + "/no-such.mp3"));
  EXPECT_EQ(missing.status, 1);
  ASSERT_EQ(missing.lines.size(), 1u);
  EXPECT_EQ(missing.lines[0].find("{\"readable\":false,"), 0u) << missing.lines[0];
}

// Reports come once a second of playing, not once a frame; each lies
// between the seek and the end, and the last is the end itself. (How
// close a report is to the wall clock, bench/media_bench measures.)
TEST(MediaTool, PlayReportsAboutOnceASecondAndEndsAtTheEnd) {
  // From 500 ms in a file of about 2000 ms some 1.5 s remain, which gives one report after a
  // second and one at the end. The upper bound of 5 leaves room for a slow machine and still fails
  // if every frame reports.
  ToolRun run = RunTool("play " + Quoted(fixtures::Path("tone.mp3")) + " --seek 500 --volume -2000");
  EXPECT_EQ(run.status, 0);
  ASSERT_GE(run.lines.size(), 2u);  // one after a second, one at the end
  EXPECT_LE(run.lines.size(), 5u);
  const int length = Field(run.lines.back(), "length");
  EXPECT_NEAR(length, 2000, 80);
  EXPECT_EQ(Field(run.lines.back(), "pos"), length);
  int previous = 500;
  // The last line is left out, because it must equal the length while the earlier ones stay below
  // it.
  for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
    const int pos = Field(run.lines[i], "pos");
    EXPECT_GT(pos, previous) << run.lines[i];
    EXPECT_LT(pos, length) << run.lines[i];
    previous = pos;
  }
}

TEST(MediaTool, PlayStopsAfterTheSecondsAsked) {
  ToolRun run = RunTool("play " + Quoted(fixtures::Path("song.mid")) + " --seconds 0.5", "BRAMBLE_NO_GRAPH=1");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.lines.size(), 1u);  // stopped before the first report a second in
  const int pos = Field(run.lines[0], "pos");
  EXPECT_GT(pos, 0);
  EXPECT_LT(pos, Field(run.lines[0], "length"));
  // An option without its value is a usage error, with status 2 like an unknown command.
  ToolRun bad = RunTool("play " + Quoted(fixtures::Path("tone.mp3")) + " --seconds");
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
