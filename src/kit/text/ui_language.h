// The user interface language as desktop programs choose it from the
// environment: the locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set; LANGUAGE, a colon-separated list of preferences, comes
// before it unless the locale is C or POSIX, where texts stay English.
#pragma once

#include <string>
#include <vector>

struct LocaleEnvironment {
  std::string language{};    // LANGUAGE
  std::string lcAll{};       // LC_ALL
  std::string lcMessages{};  // LC_MESSAGES
  std::string lang{};        // LANG

  static LocaleEnvironment FromProcess();
};

// The languages to try, most wanted first, each as "ll_CC" followed by
// its "ll" (encoding and modifier dropped: "ja_JP.UTF-8@x" gives "ja_JP",
// "ja"). Empty for the C and POSIX locales and when nothing is set.
std::vector<std::string> LanguageCandidates(const LocaleEnvironment& environment);
