// Media files that crashed the player inside a library's parser (found by
// fuzz/media/campaign.py, inputs/media/): each is refused by the kit's own
// header check before any library sees it, with the graph and without,
// and the media tool reports a failed open instead of dying.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/mediafile/header_check.h"
#include "media_tool_run.h"

namespace {

std::string Input(const std::string& name) {
  const char* source = std::getenv("BRAMBLE_SOURCE_DIR");
  return std::string(source ? source : ".") + "/tests/reliability/inputs/media/" + name;
}

TEST(MediaInputs, HeadersThatCrashedALibraryAreRefusedBeforeIt) {
  const struct {
    const char* file;
    const char* problem;
  } cases[] = {
      // The graph's channel mixer took the 64 channels and crashed.
      {"wave-extensible-float-in-64-channels.wav", "a damaged WAVE header: 64 channels"},
      // The graph's WAV reader, handed what libsndfile refused.
      {"wave-float-in-65535-channels.wav", "a damaged WAVE header: 65535 channels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(media_header::FindProblem(Input(c.file)), c.problem);
    for (const char* environment : {"", "BRAMBLE_NO_GRAPH=1"}) {
      SCOPED_TRACE(environment);
      const tool::ToolRun info = tool::RunTool("info " + tool::Quoted(Input(c.file)), environment);
      EXPECT_EQ(info.status, 1);  // a failed open, not a signal
      ASSERT_EQ(info.lines.size(), 1u);
      EXPECT_EQ(tool::Field(info.lines[0], "result"), -1);
      const tool::ToolRun play = tool::RunTool("play " + tool::Quoted(Input(c.file)) + " --seconds 1", environment);
      EXPECT_EQ(play.status, 1);
    }
  }
}

}  // namespace
