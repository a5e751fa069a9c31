#include "ui/playlist/natural_order.h"

#include <cstddef>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned char FoldCase(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// The digits of text from i on, without leading zeros; i moves past them.
std::string_view DigitRun(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  std::size_t significant = start;
  while (significant + 1 < i && text[significant] == '0') ++significant;
  return text.substr(significant, i - significant);
}

// <0, 0 or >0 as the value of a is below, equal to or above b's.
int CompareValues(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t k = 0;
  while (i < a.size() && k < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[k])) {
      const int order = CompareValues(DigitRun(a, i), DigitRun(b, k));
      if (order != 0) return order < 0;
      continue;
    }
    const unsigned char x = FoldCase(a[i++]);
    const unsigned char y = FoldCase(b[k++]);
    if (x != y) return x < y;
  }
  if (i < a.size() || k < b.size()) return k < b.size();
  return a < b;
}
