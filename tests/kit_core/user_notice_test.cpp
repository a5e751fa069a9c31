// Names as notices show them: a long one keeps its start and end.
#include "kit/base/user_notice.h"

#include <gtest/gtest.h>

namespace {

TEST(UserNotice, LongNamesAreShortenedInTheMiddleNeverInsideACharacter) {
  const std::string sixty(60, 'a');
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"song.mp3", "song.mp3"},
      {sixty, sixty},
      {std::string(30, 'a') + std::string(31, 'b'), std::string(30, 'a') + "\u2026" + std::string(29, 'b')},
      // 61 three-byte characters: cut between characters, counted as characters.
      {[] {
         std::string s;
         for (int i = 0; i < 61; ++i) s += "\u97F3";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 30; ++i) s += "\u97F3";
         s += "\u2026";
         for (int i = 0; i < 29; ++i) s += "\u97F3";
         return s;
       }()},
      {std::string(64 << 10, 'x') + ".wav", std::string(30, 'x') + "\u2026" + std::string(25, 'x') + ".wav"},
  };
  for (const auto& c : cases) EXPECT_EQ(user_notice::ShortName(c.name), c.shown) << c.name.size() << " bytes";
}

}  // namespace
