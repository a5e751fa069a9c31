// One file of each kind the graph once got wrong, and of each format the
// player offers beyond the original list: each opens through the default
// back end with its true length (within 0.1 s or 1 %), the right picture
// flag and size; WAV, MP3 and MIDI the same without the graph. Through the
// media facade and through bramble-media info, which reports at open the
// length the player will show.
#include <gtest/gtest.h>

#include <algorithm>

#include "back_end_info.h"
#include "media/media.h"
#include "media_fixtures.h"
#include "media_tool_run.h"
#include "playback_helpers.h"

namespace {

struct FileCase {
  const char* name;
  int lengthMs;         // by construction of the file
  int width, height;    // 0 without a picture
  bool audio;
  const char* backEnd;  // as bramble-media names it
  bool fallbackToo;     // a WAV, MP3 or MIDI file: also without the graph
};

// What the graph did before, where it differed.
const FileCase kCases[] = {
    {"tempo.mid", 2750, 0, 0, true, "graph", true},          // 1500: the last tempo for the whole piece
    {"adpcm.wav", 1000, 0, 0, true, "graph", true},          // 500, and played only that far
    {"pcm3x16.wav", 1000, 0, 0, true, "graph", true},        // did not open
    {"pcm3x24.wav", 1000, 0, 0, true, "graph", true},        // did not open
    {"rifx.wav", 1000, 0, 0, true, "graph", true},           // did not open
    {"program.mpg", 800, 320, 240, false, "graph", false},   // 280, and played only that far
    {"elementary.m1v", 1000, 320, 240, false, "graph", false},  // 0 until it had played a while
    {"vob.mpg", 800, 320, 240, false, "graph", false},       // 720: the last packet read, not the latest shown
    {"tone.aac", 1000, 0, 0, true, "graph", false},          // 0 until it had played
    {"overlong.mkv", 1000, 160, 120, true, "graph", false},  // 10000, as its header said
    {"raw.mp3", 2000, 0, 0, true, "graph", true},            // 0 until it had played a while
    {"tagged.mp3", 1000, 0, 0, true, "graph", true},         // without the graph: its tag counted as audio
    {"packets.asf", 2000, 160, 120, true, "avi", false},     // refused by the graph's ASF demuxer
    {"vp9.avi", 1000, 320, 240, false, "avi", false},        // no decoder for VP9 in AVI in the graph
    {"large.avi", 120, 4096, 4096, true, "graph", false},    // its first frame can outlast the stall limit
    {"tone.flac", 1000, 0, 0, true, "graph", false},
    {"tone.ogg", 1000, 0, 0, true, "graph", false},
    {"tone.opus", 1000, 0, 0, true, "graph", false},
    {"tone.m4a", 1000, 0, 0, true, "graph", false},
    {"clip.mp4", 1000, 160, 120, true, "graph", false},
    {"clip.webm", 1000, 160, 120, true, "graph", false},
    {"clip.mkv", 1000, 160, 120, true, "graph", false},
};

int Tolerance(int lengthMs) { return std::max(100, lengthMs / 100); }

const char* FallbackBackEnd(const std::string& name) {
  return name.ends_with(".mid") ? "midi" : "stream";
}

void ExpectOpensAsMade(const FileCase& c, const char* backEnd) {
  CMedia media(nullptr);
  ASSERT_EQ(media.Open(fixtures::Path(c.name).c_str()), 0);
  BackEndInfo info = DescribeBackEnd(media, 0);
  EXPECT_EQ(info.kind, backEnd);
  EXPECT_NEAR(media.GetLength(), c.lengthMs, Tolerance(c.lengthMs));
  EXPECT_EQ(media.HasVideo(), c.width > 0);
  EXPECT_EQ(info.width, c.width);
  EXPECT_EQ(info.height, c.height);
  EXPECT_EQ(info.audio, c.audio);
}

TEST(MediaFiles, EachKindOpensWithItsTrueLength) {
  for (const FileCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ExpectOpensAsMade(c, c.backEnd);
  }
}

TEST(MediaFiles, WavMp3AndMidiTheSameWithoutTheGraph) {
  ScopedEnvironment noGraph("BRAMBLE_NO_GRAPH", "1");
  for (const FileCase& c : kCases) {
    if (!c.fallbackToo) continue;
    SCOPED_TRACE(c.name);
    ExpectOpensAsMade(c, FallbackBackEnd(c.name));
  }
}

// The tool, as a user runs it, reports the true length at open too.
TEST(MediaFiles, InfoReportsTheLengthThePlayerShows) {
  for (const FileCase& c : kCases) {
    for (bool withGraph : {true, false}) {
      if (!withGraph && !c.fallbackToo) continue;
      SCOPED_TRACE(std::string(c.name) + (withGraph ? "" : " without the graph"));
      tool::ToolRun run = tool::RunTool("info " + tool::Quoted(fixtures::Path(c.name)),
                                        withGraph ? "" : "BRAMBLE_NO_GRAPH=1");
      ASSERT_EQ(run.lines.size(), 1u);
      const std::string& line = run.lines[0];
      EXPECT_EQ(tool::Field(line, "result"), 0) << line;
      std::string backEnd = withGraph ? c.backEnd : FallbackBackEnd(c.name);
      EXPECT_NE(line.find("\"backend\":\"" + backEnd + "\""), std::string::npos) << line;
      EXPECT_NEAR(tool::Field(line, "length"), c.lengthMs, Tolerance(c.lengthMs)) << line;
      EXPECT_EQ(tool::Field(line, "width"), c.width) << line;
      EXPECT_EQ(tool::Field(line, "height"), c.height) << line;
    }
  }
}

}  // namespace
