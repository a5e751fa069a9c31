/*
 * Turns the locale variables into an ordered list of language names without duplicates.
 * FromProcess takes a snapshot of the environment, and LanguageCandidates works on that snapshot
 * alone, so it can also be given made-up values.
 */
#include "kit/text/ui_language.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same from here on.
  return value != nullptr ? value : "";
}

bool IsPlainLocale(const std::string& locale) {
  const std::string base = locale.substr(0, locale.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

// "de_DE.UTF-8" adds "de_DE" and "de"; a later "de_AT" then adds only itself.
void AddCandidate(const std::string& entry, std::vector<std::string>& out) {
  const std::string name = entry.substr(0, entry.find_first_of(".@"));
  if (IsPlainLocale(name)) return;
  const std::string language = name.substr(0, name.find('_'));
  for (const std::string& candidate : {name, language})
    if (std::find(out.begin(), out.end(), candidate) == out.end()) out.push_back(candidate);
}

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::vector<std::string> LanguageCandidates(const LocaleEnvironment& environment) {
  std::string locale;
  for (const std::string* value : {&environment.lcAll, &environment.lcMessages, &environment.lang})
    if (locale.empty()) locale = *value;
  std::vector<std::string> candidates;
  // Checked before LANGUAGE is read: LANGUAGE=de with LANG=C gives an empty list.
  if (IsPlainLocale(locale)) return candidates;
  std::string::size_type start = 0;
  // The last entry ends at size(), which moves start past it and ends the loop; AddCandidate drops
  // empty entries.
  while (start <= environment.language.size()) {
    const std::string::size_type end = std::min(environment.language.find(':', start), environment.language.size());
    AddCandidate(environment.language.substr(start, end - start), candidates);
    start = end + 1;
  }
  AddCandidate(locale, candidates);
  return candidates;
}
