// The layout checker for skin authors. It reads a player's layout.txt as
// the player does and says, one problem at a time, what the player would
// refuse, what it would silently ignore or misread, and what is fine but
// worth knowing: unknown keys (with the nearest known one), text glued to
// a number, pictures that are missing or in a format the player does not
// read, source rectangles outside their picture, missing states, missing
// "#window", "#movie" or "#main_window", over-long lines and LF line ends.
// Texts are in the user interface language ("SkinCheck").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class Severity {
  kError,    // the player refuses the layout
  kWarning,  // the player takes the layout, but not as it was meant
  kNote,     // fine, but worth knowing
};

struct LayoutProblem {
  Severity severity;
  int line;          // 1-based; 0 for the layout as a whole
  std::string text;  // translated
};

// Problems of the layout text, whose pictures live in playerPath, in line
// order (problems of the whole layout last).
std::vector<LayoutProblem> CheckLayoutText(const std::uint8_t* data, std::size_t size, const std::string& playerPath);
// The same for playerPath + "/layout.txt"; one error when it cannot be read.
std::vector<LayoutProblem> CheckLayoutFile(const std::string& playerPath);

bool HasError(const std::vector<LayoutProblem>& problems);

// "FILE:LINE: SEVERITY: TEXT" (no ":LINE" for the whole layout), the way
// compilers name places, so editors can jump to them.
std::string FormatProblem(const LayoutProblem& problem, const std::string& file);

// The problems of playerPath's layout, one line each, to the error log;
// nothing is checked while the log discards its lines.
void LogLayoutProblems(const std::string& playerPath);
