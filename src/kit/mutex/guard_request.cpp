#include "kit/mutex/guard_request.h"

namespace guard_request {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsPlain(char c) { return c > ' ' && c < '\x7f' && c != '%'; }

bool DecodeItem(std::string_view line, std::string& item) {
  if (line.empty() || line.front() != '+') return false;
  item.clear();
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] != '%') {
      item += line[i];
      continue;
    }
    const int high = i + 2 < line.size() ? HexValue(line[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(line[i + 2]) : -1;
    if (low < 0) return false;
    item += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

}  // namespace

std::string Encode(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    text += '+';
    for (const char c : item) {
      if (IsPlain(c)) {
        text += c;
        continue;
      }
      const auto byte = static_cast<unsigned char>(c);
      text += '%';
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
    text += '\n';
  }
  text += '\n';
  return text;
}

Status Decode(std::string_view bytes, std::vector<std::string>& items) {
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
