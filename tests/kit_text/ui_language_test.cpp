// Which languages the environment asks for, as desktop programs read it.
#include "kit/text/ui_language.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  LocaleEnvironment environment;
  std::vector<std::string> expected;
};

// LC_ALL outranks LC_MESSAGES, which outranks LANG. The winner loses its codeset and modifier and
// yields the full name, then the bare language: ja_JP.UTF-8 gives ja_JP and ja. LANGUAGE entries
// go in front of these; empty entries and repeats are dropped.
TEST(UiLanguageTest, CandidatesFollowTheLocaleVariables) {
  using V = std::vector<std::string>;
  // Variables not named in a case keep the default of LocaleEnvironment and stand for unset ones.
  const Case cases[] = {
      {{}, V{}},
      {{.lang = "C"}, V{}},
      {{.lang = "POSIX"}, V{}},
      {{.lang = "C.UTF-8"}, V{}},
      // LANGUAGE counts only beside a real locale, as gettext has it.
      {{.language = "ja", .lang = "C.UTF-8"}, V{}},
      {{.lang = "ja_JP.UTF-8"}, V{"ja_JP", "ja"}},
      {{.lang = "de_DE@euro"}, V{"de_DE", "de"}},
      {{.lcAll = "ja_JP.eucJP", .lang = "en_US.UTF-8"}, V{"ja_JP", "ja"}},
      {{.lcMessages = "ja_JP.UTF-8", .lang = "en_US.UTF-8"}, V{"ja_JP", "ja"}},
      {{.lcAll = "C", .lcMessages = "ja_JP.UTF-8"}, V{}},
      {{.language = "de:ja", .lang = "en_US.UTF-8"}, V{"de", "ja", "en_US", "en"}},
      {{.language = "ja_JP::en", .lang = "ja_JP.UTF-8"}, V{"ja_JP", "ja", "en"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageCandidates(c.environment), c.expected)
        << "LANGUAGE=" << c.environment.language << " LC_ALL=" << c.environment.lcAll
        << " LC_MESSAGES=" << c.environment.lcMessages << " LANG=" << c.environment.lang;
}

}  // namespace
