// LayoutLine: the token rules of one line of a skin text file. Keys match
// at the first byte only, letter case folded, with no word boundary;
// reading moves a cursor through the line.
#pragma once

#include <string>
#include <string_view>

class LayoutLine {
 public:
  explicit LayoutLine(std::string_view line) : line_(line) {}

  // Empty lines and lines starting with "//" carry nothing.
  bool IsSkipped() const;
  // True when the line starts with key (ASCII letters folded to upper
  // case); the cursor then moves past the key.
  bool MatchKey(std::string_view key);
  // After blanks, up to the next space, tab or LF (a CR belongs to it).
  std::string ReadWord();
  // After blanks, up to the first comma; false when there is no comma or
  // the name is empty. Blanks before the comma belong to the name.
  bool ReadFileName(std::string& name);
  // After blanks and commas: an optional sign and one or more digits.
  bool ReadNumber(int& value);
  // What the cursor has not passed yet.
  std::string_view Rest() const { return line_.substr(cursor_); }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  void SkipBlanks();

  std::string_view line_;
  std::size_t cursor_ = 0;
};
