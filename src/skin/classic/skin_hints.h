// SkinHints: a classic skin's skin.hints, whose [skin] section may move the
// main window's pieces ("mainwinPlayX=33", "mainwinPlayY=48"), give the
// window another size ("mainwinWidth", "mainwinHeight") and hide pieces
// ("mainwinVisVisible=0"). Keys match in any letter case; a value that is
// no number, or larger than any window, is not there.
#pragma once

#include <map>
#include <string>

#include "kit/base/rect.h"

class SkinHints {
 public:
  static constexpr int kLargestHint = 4096;

  static SkinHints Read(const std::string& text);

  // The number of "mainwin" + key, or fallback.
  int Number(const std::string& key, int fallback) const;
  // Where piece lies: "mainwin" + piece + "X" and "Y", each or fallback.
  POINT Place(const std::string& piece, POINT fallback) const;
  // Whether "mainwin" + piece + "Visible" is not 0.
  bool Shown(const std::string& piece) const { return Number(piece + "Visible", 1) != 0; }

 private:
  std::map<std::string, int> numbers_;  // lower-case key -> value
};
