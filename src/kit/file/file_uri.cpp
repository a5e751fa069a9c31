/*
 * Converts between file: URIs and local paths. ToPath peels off the scheme, then an optional host,
 * then a query or fragment, and decodes what is left; PathOf falls back to the name itself when
 * ToPath gives nothing. FromPath goes the other way and encodes whatever IsUnreserved does not let
 * through.
 */
#include "kit/file/file_uri.h"

#include <string_view>

#include "kit/base/percent_coding.h"

namespace file_uri {

namespace {

constexpr std::string_view kScheme = "file:";

// A '%' without two hex digits stays as it is, as browsers do.
std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int escaped = percent_coding::EscapeAt(text, i);
    if (escaped < 0) {
      out += text[i];
      continue;
    }
    // A decoded NUL would end the path early in any call that takes a C string.
    if (escaped == 0) return std::nullopt;
    out += static_cast<char>(escaped);
    // Passes the two hex digits; the loop's own step passes the '%'.
    i += 2;
  }
  return out;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithSchemeIgnoringCase(std::string_view uri) {
  if (uri.size() < kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (LowerAscii(uri[i]) != kScheme[i]) return false;
  return true;
}

// Byte by byte and in ASCII only: the locale must not decide what is kept.
bool IsUnreserved(char c) {
  const char lower = LowerAscii(c);
  return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
         c == '~' || c == '/';
}

}  // namespace

std::optional<std::string> ToPath(const std::string& uri) {
  if (!StartsWithSchemeIgnoringCase(uri)) return std::nullopt;
  std::string_view rest = std::string_view(uri).substr(kScheme.size());
  if (rest.substr(0, 2) == "//") {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost") return std::nullopt;
    rest.remove_prefix(slash);
  }
  if (rest.empty() || rest.front() != '/') return std::nullopt;
  // Cut before decoding, so that an encoded '#' stays part of the name: "/a%23b#c" is cut to
  // "/a%23b" and gives "/a#b".
  return Decode(rest.substr(0, rest.find_first_of("?#")));
}

std::string PathOf(const std::string& name) { return ToPath(name).value_or(name); }

std::string FromPath(const std::string& path) { return "file://" + percent_coding::Encode(path, IsUnreserved); }

}  // namespace file_uri
