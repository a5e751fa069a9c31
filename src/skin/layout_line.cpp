/*
 * Reads keys, words, file names and numbers from one line by moving a shared cursor. A caller
 * first matches a key, then reads its values in the order they stand.
 */
#include "skin/layout_line.h"

#include <cstdint>

namespace {
char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool LayoutLine::IsSkipped() const { return line_.empty() || line_.starts_with("//"); }

// A failed match leaves the cursor alone, so keys can be tried in turn.
bool LayoutLine::MatchKey(std::string_view key) {
  if (line_.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (ToUpperAscii(line_[i]) != ToUpperAscii(key[i])) return false;
  cursor_ = key.size();
  return true;
}

void LayoutLine::SkipBlanks() {
  while (cursor_ < line_.size() && IsBlank(line_[cursor_])) ++cursor_;
}

std::string LayoutLine::ReadWord() {
  SkipBlanks();
  const std::size_t start = cursor_;
  while (cursor_ < line_.size() && line_[cursor_] != ' ' && line_[cursor_] != '\t' && line_[cursor_] != '\n')
    ++cursor_;
  return std::string(line_.substr(start, cursor_ - start));
}

bool LayoutLine::ReadFileName(std::string& name) {
  SkipBlanks();
  const std::size_t comma = line_.find(',', cursor_);
  if (comma == std::string_view::npos || comma == cursor_) return false;
  name.assign(line_.substr(cursor_, comma - cursor_));
  // The cursor stops on the comma, which ReadNumber skips.
  cursor_ = comma;
  return true;
}

// On failure value is unchanged, though separators and a sign may already be passed.
bool LayoutLine::ReadNumber(int& value) {
  while (cursor_ < line_.size() && (IsBlank(line_[cursor_]) || line_[cursor_] == ',')) ++cursor_;
  bool negative = false;
  if (cursor_ < line_.size() && (line_[cursor_] == '+' || line_[cursor_] == '-')) {
    negative = line_[cursor_] == '-';
    ++cursor_;
  }
  if (cursor_ >= line_.size() || !IsDigit(line_[cursor_])) return false;
  // Unsigned arithmetic wraps instead of overflowing on absurd digit runs.
  std::uint32_t magnitude = 0;
  while (cursor_ < line_.size() && IsDigit(line_[cursor_]))
    magnitude = magnitude * 10u + static_cast<std::uint32_t>(line_[cursor_++] - '0');
  // Wraps modulo 2 to the 32nd: "4294967295" gives -1. Negating while unsigned also lets
  // "-2147483648" through without overflow.
  value = static_cast<int>(negative ? 0u - magnitude : magnitude);
  return true;
}
