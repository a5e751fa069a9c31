/*
 * Fills numbered placeholders in a text with one left-to-right scan, never reading the inserted
 * arguments again.
 */
#include <vector>

#include "kit/text/translated_text.h"

std::string FillArguments(const std::string& text, std::initializer_list<std::string> arguments) {
  const std::vector<std::string> values(arguments);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    // An index of values.size() means ordinary text: with two arguments, "%3" gives index 2 and is
    // copied as written.
    const std::size_t index = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
    if (index < values.size()) {
      out += values[index];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
