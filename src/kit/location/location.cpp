/*
 * Decides what a name is: a web URL, a local path, or something refused with a reason. Parse reads
 * the scheme with SchemeOf and hands the name to Url, file_uri::ToPath or Path;
 * ParseRemoteListEntry runs Parse and then turns local results into refusals. IsUrl, DisplayName
 * and IsRemoteListUrl answer simpler questions about a string without going through Parse. Nothing
 * here keeps state between calls.
 */
#include "kit/location/location.h"

#include <optional>
#include <string_view>

#include "kit/base/percent_coding.h"
#include "kit/file/file_uri.h"

namespace location {

namespace {

constexpr std::size_t kMaxPort = 65535;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The scheme of an absolute URI (RFC 3986: a letter, then letters, digits,
// '+', '-' or '.', then ':'), lower-cased; nullopt when there is none, and
// for a single letter, which is a drive.
std::optional<std::string> SchemeOf(std::string_view name) {
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || colon < 2 || !IsAlpha(name[0])) return std::nullopt;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = name[i];
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  return LowerAscii(name.substr(0, colon));
}

// Well-formed UTF-8 that holds no control character.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 fits no pattern and gives 0, which fails.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size() || (length == 1 && (lead < 0x20 || lead == 0x7F))) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// What stays as it is in a URL: printable ASCII but the blank. Bytes
// beyond ASCII (a UTF-8 name typed into the dialog) and blanks are
// escaped, as browsers send them.
bool KeepInUrl(char c) { return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F; }

bool HasEncodedNul(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (percent_coding::EscapeAt(text, i) == 0) return true;
  return false;
}

bool IsValidPort(std::string_view port) {
  if (port.empty()) return true;  // "host:" means the scheme's port
  // Five digits keep value at 99999 or less, so it cannot overflow before the range check.
  if (port.size() > 5) return false;
  std::size_t value = 0;
  for (const char c : port) {
    if (!IsDigit(c)) return false;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value > 0 && value <= kMaxPort;
}

// Checks the authority of scheme://authority/... and lower-cases its host.
// User information (before '@') stays as written.
std::optional<std::string> NormalAuthority(std::string_view authority) {
  // The last '@' counts, so "a@b@host" leaves "host".
  const std::size_t at = authority.rfind('@');
  const std::string_view user = at == std::string_view::npos ? std::string_view() : authority.substr(0, at + 1);
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  std::string_view port;
  const std::size_t bracket = host.rfind(']');
  const std::size_t colon = host.rfind(':');
  // A colon inside brackets belongs to an IPv6 address: "[::1]:8000" splits into "[::1]" and
  // "8000", while "[::1]" has no port.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.empty() || !IsValidPort(port)) return std::nullopt;
  if (host.front() == '[' && host.back() != ']') return std::nullopt;
  std::string out(user);
  out += LowerAscii(host);
  // An empty port loses its colon too: "Host:" becomes "host".
  if (!port.empty()) {
    out += ':';
    out += port;
  }
  return out;
}

Location Refused(Refusal refusal, std::string scheme = {}) {
  Location location;
  location.refusal = refusal;
  location.scheme = std::move(scheme);
  return location;
}

Location Url(const std::string& scheme, std::string_view name) {
  std::string_view rest = name.substr(scheme.size() + 1);
  if (rest.substr(0, 2) != "//") return Refused(Refusal::kMalformedUrl);
  rest.remove_prefix(2);
  for (const char c : rest)
    if (IsControl(c)) return Refused(Refusal::kMalformedUrl);
  // Checked before the split, so "%00" is refused in the authority as well as in the path and
  // query.
  if (HasEncodedNul(rest)) return Refused(Refusal::kMalformedUrl);
  const std::size_t end = rest.find_first_of("/?#");
  const std::optional<std::string> authority = NormalAuthority(rest.substr(0, end));
  if (!authority) return Refused(Refusal::kMalformedUrl);
  Location location;
  location.isUrl = true;
  location.text = scheme + "://" + *authority;
  // KeepInUrl keeps '%', so escapes already present are not escaped a second time.
  if (end != std::string_view::npos) location.text += percent_coding::Encode(rest.substr(end), KeepInUrl);
  return location;
}

Location Path(std::string path) {
  Location location;
  location.text = std::move(path);
  return location;
}

}  // namespace

Location Parse(const std::string& name) {
  if (name.empty()) return Refused(Refusal::kEmpty);
  if (name.size() > kMaxLength) return Refused(Refusal::kTooLong);
  const std::optional<std::string> scheme = SchemeOf(name);
  if (!scheme) return Path(name);
  if (*scheme == "http" || *scheme == "https") return Url(*scheme, name);
  if (*scheme == "file") {
    std::optional<std::string> path = file_uri::ToPath(name);
    if (path) return Path(std::move(*path));
    const bool otherHost = name.size() > 7 && name.compare(5, 2, "//") == 0 && name[7] != '/';
    return Refused(otherHost ? Refusal::kOtherComputer : Refusal::kMalformedUrl);
  }
  // A name with a colon inside and no "//" after it ("track: live.mp3")
  // is more likely a file than a URI of some scheme.
  if (name.compare(scheme->size() + 1, 2, "//") != 0) return Path(name);
  return Refused(Refusal::kUnsupportedScheme, *scheme);
}

Location ParseRemoteListEntry(const std::string& line) {
  Location location = Parse(line);
  // A list from the network may name only URLs. Files on this computer and on others get the same
  // refusal, and other refusals pass through unchanged.
  if (location.Accepted() && !location.isUrl) return Refused(Refusal::kLocalInRemoteList);
  if (location.refusal == Refusal::kOtherComputer) return Refused(Refusal::kLocalInRemoteList);
  return location;
}

bool IsUrl(const std::string& entry) {
  const std::optional<std::string> scheme = SchemeOf(entry);
  return scheme && (*scheme == "http" || *scheme == "https") && entry.compare(scheme->size() + 1, 2, "//") == 0;
}

std::string DisplayName(const std::string& url) {
  std::string_view rest(url);
  const std::size_t start = rest.find("//");
  if (start != std::string_view::npos) rest.remove_prefix(start + 2);
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::size_t slash = rest.find('/');
  const std::size_t at = rest.substr(0, slash).rfind('@');
  if (at != std::string_view::npos) rest.remove_prefix(at + 1);
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  std::string decoded;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const int escaped = percent_coding::EscapeAt(rest, i);
    // An escaped NUL gives 0 and so stays visible as "%00".
    if (escaped <= 0) {
      decoded += rest[i];
      continue;
    }
    decoded += static_cast<char>(escaped);
    // An escape is three characters long; the loop's own step takes the third.
    i += 2;
  }
  // If decoding gives broken UTF-8 or a control character, as "%0A" does, the escaped form is
  // shown instead.
  return IsUtf8(decoded) ? decoded : std::string(rest);
}

bool IsRemoteListUrl(const std::string& url) {
  if (!IsUrl(url)) return false;
  const std::size_t start = url.find("//") + 2;
  const std::size_t pathStart = url.find('/', start);
  if (pathStart == std::string::npos) return false;
  const std::string path = LowerAscii(std::string_view(url).substr(pathStart, url.find_first_of("?#", pathStart) - pathStart));
  for (const std::string_view suffix : {".m3u", ".m3u8", ".pls"})
    if (path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return true;
  return false;
}

}  // namespace location
