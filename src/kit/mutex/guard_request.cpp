/*
 * Turns a list of texts into lines and back; Decode keeps no state and starts at the front each
 * time, so a caller can repeat it on a growing buffer.
 */
#include "kit/mutex/guard_request.h"

#include "kit/base/percent_coding.h"

namespace guard_request {

namespace {

bool IsPlain(char c) { return c > ' ' && c < '\x7f' && c != '%'; }

bool DecodeItem(std::string_view line, std::string& item) {
  // The '+' keeps an empty text apart from the empty line that ends a request: {"a b", ""} travels
  // as "+a%20b", "+" and an empty line.
  if (line.empty() || line.front() != '+') return false;
  item.clear();
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] != '%') {
      item += line[i];
      continue;
    }
    const int escaped = percent_coding::EscapeAt(line, i);
    if (escaped < 0) return false;
    item += static_cast<char>(escaped);
    // Skips the two digits; the loop's own step passes the '%'.
    i += 2;
  }
  return true;
}

}  // namespace

std::string Encode(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += '+' + percent_coding::Encode(item, IsPlain) + '\n';
  text += '\n';
  return text;
}

Status Decode(std::string_view bytes, std::vector<std::string>& items) {
  // Collected apart, so items stays untouched unless the request is complete.
  std::vector<std::string> decoded;
  std::size_t start = 0;
  for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', start)) {
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (line.empty()) {
      items = std::move(decoded);
      return Status::kComplete;
    }
    if (!DecodeItem(line, decoded.emplace_back())) return Status::kMalformed;
  }
  return Status::kIncomplete;
}

}  // namespace guard_request
