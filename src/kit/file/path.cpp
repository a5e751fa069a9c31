// Path scanning that never splits a character (see path.h).
#include "kit/file/path.h"

#include <iconv.h>

#include <cerrno>

namespace path {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Calls visit(index) for the first byte of every character: every byte of
// valid UTF-8 text (its multi-byte sequences hold no ASCII bytes), and the
// lead bytes of CP932 text, whose trail bytes may look like '\' or letters.
template <typename Visit>
void ForEachCharacterStart(std::string_view text, Visit visit) {
  // Decided once for the whole text: a single invalid byte anywhere makes all of it count as
  // CP932.
  const bool byteWise = IsValidUtf8(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    visit(i);
    // Steps over the trail byte. A lead byte at the very end moves i past the size, which just
    // ends the loop.
    if (!byteWise && IsLeadByte(static_cast<unsigned char>(text[i]))) ++i;
  }
}

std::size_t LastSeparator(std::string_view p) {
  std::size_t last = std::string_view::npos;
  ForEachCharacterStart(p, [&](std::size_t i) {
    if (IsSeparator(p[i])) last = i;
  });
  return last;
}

// Index of the last '.' of the file name part, or npos.
std::size_t LastDotOfName(std::string_view p) {
  const std::size_t separator = LastSeparator(p);
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  std::size_t dot = std::string_view::npos;
  // Scans from the front of p, not from nameStart, because character starts are known only by
  // walking from the beginning. In "a.b/c" the dot lies before nameStart, so there is none.
  ForEachCharacterStart(p, [&](std::size_t i) {
    if (i >= nameStart && p[i] == '.') dot = i;
  });
  return dot;
}

// 0 for a byte that cannot start a sequence: a continuation byte, 0xC0 and 0xC1 (overlong forms
// only) and anything above 0xF4.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte's range excludes overlong forms, surrogates and code
// points above U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
  // For example E0 9F BF would spell U+07FF, which fits in two bytes.
  if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
  if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
  if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
  return second >= 0x80 && second <= 0xBF;
}

}  // namespace

// The gap, 0xA1 to 0xDF, holds the half-width katakana, which are single bytes in CP932.
bool IsLeadByte(unsigned char c) { return (c >= 0x80 && c <= 0xA0) || c >= 0xE0; }

// The result is a view into the caller's text and lives no longer than it. A name that ends in a
// separator gives an empty view.
std::string_view FileName(std::string_view p) {
  const std::size_t separator = LastSeparator(p);
  return separator == std::string_view::npos ? p : p.substr(separator + 1);
}

// Empty for "a" and for "/a" alike, as the separator itself is left out.
std::string_view Folder(std::string_view p) {
  const std::size_t separator = LastSeparator(p);
  return separator == std::string_view::npos ? std::string_view() : p.substr(0, separator);
}

std::string_view Extension(std::string_view p) {
  const std::size_t dot = LastDotOfName(p);
  return dot == std::string_view::npos ? std::string_view() : p.substr(dot + 1);
}

// Only the last dot counts: "x/a.tar.gz" gives "x/a.tar". A name such as ".rc" is all extension
// and leaves nothing.
std::string_view StripExtension(std::string_view p) {
  const std::size_t dot = LastDotOfName(p);
  return dot == std::string_view::npos ? p : p.substr(0, dot);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  // Lowering keeps the length, so indexes into text hold for the copy too. In the CP932 pair 0x83
  // 0x41 the second byte looks like 'A' but is not visited.
  ForEachCharacterStart(text, [&](std::size_t i) {
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
  });
  return lower;
}

std::string ToForwardSlashes(std::string_view p) {
  std::string result(p);
  ForEachCharacterStart(p, [&](std::size_t i) {
    if (result[i] == '\\') result[i] = '/';
  });
  return result;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(lead);
    // The length check also keeps the loop below from reading past the end when the text stops
    // inside a sequence.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      const bool fits = k == 1 ? SecondByteFits(lead, byte) : (byte >= 0x80 && byte <= 0xBF);
      if (!fits) return false;
    }
    i += length;
  }
  return true;
}

std::string Cp932ToUtf8(std::string_view text) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  // Without a converter the text comes back unchanged, so the result may still not be UTF-8.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string result;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    // iconv moves in and inLeft past what it converted, so each pass goes on where the last one
    // stopped.
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    result.append(buffer, out - buffer);
    // E2BIG only means that the buffer is full, and the next pass empties it. Any other error
    // leaves in at the offending byte, which must be skipped or the loop would never end; this
    // covers a lead byte cut off at the end of the text.
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      result += "\xEF\xBF\xBD";  // U+FFFD for a byte that is no CP932 character
      ++in;
      --inLeft;
    }
  }
  iconv_close(converter);
  return result;
}

std::string ToDisplayText(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : Cp932ToUtf8(text);
}

}  // namespace path
