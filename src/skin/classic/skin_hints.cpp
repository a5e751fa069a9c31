/*
 * Keeps the whole numbers of a skin.hints text in a map and answers each lookup from it, or with
 * the caller's fallback.
 */
#include "skin/classic/skin_hints.h"

#include <charconv>

#include "kit/file/path.h"
#include "skin/classic/classic_ini.h"

SkinHints SkinHints::Read(const std::string& text) {
  SkinHints hints;
  for (const auto& [key, value] : ReadIniSection(text, "skin")) {
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The number must fill the whole value: "33px" and 5000 are both dropped, as if the key were
    // missing.
    if (error == std::errc() && stop == end && number >= -kLargestHint && number <= kLargestHint)
      hints.numbers_[key] = number;
  }
  return hints;
}

int SkinHints::Number(const std::string& key, int fallback) const {
  // "PlayX" is looked up as "mainwinplayx", so the stored keys must be lower case.
  const auto found = numbers_.find(path::ToLowerAscii("mainwin" + key));
  return found == numbers_.end() ? fallback : found->second;
}

POINT SkinHints::Place(const std::string& piece, POINT fallback) const {
  return {Number(piece + "X", fallback.x), Number(piece + "Y", fallback.y)};
}
