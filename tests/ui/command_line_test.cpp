#include "ui/command_line.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
  const char* commandLine;
  std::vector<std::string> names;
};

class SplitCommandLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, GivesTheNamesInOrder) {
  EXPECT_EQ(SplitCommandLine(GetParam().commandLine), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"  \t\r\n ", {}}, SplitCase{"a.mp3", {"a.mp3"}},
                    SplitCase{"\"/music/my song.mp3\" list.m3u", {"/music/my song.mp3", "list.m3u"}},
                    SplitCase{"a.mp3\tb.wav\nc.mid", {"a.mp3", "b.wav", "c.mid"}},
                    SplitCase{"a.mp3\r\nb.wav", {"a.mp3", "b.wav"}},
                    SplitCase{"  lead.mp3   trail.mp3  ", {"lead.mp3", "trail.mp3"}},
                    // An unclosed quote runs to the end, blanks included.
                    SplitCase{"x.mp3 \"open ended name", {"x.mp3", "open ended name"}},
                    // A closing quote ends the name even without a blank after it.
                    SplitCase{"\"a b\"c.mp3", {"a b", "c.mp3"}},
                    // A quote inside a bare name is an ordinary character.
                    SplitCase{"it\"s.mp3", {"it\"s.mp3"}}));

}  // namespace
