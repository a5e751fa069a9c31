// The profile functions over CIniDocument (see profile.h).
#include "kit/profile/profile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "kit/file/file.h"
#include "kit/profile/ini_document.h"

namespace {

// A null argument, a failed load and a missing entry all come back as nullopt, so both readers
// fall back to their default in each of these cases.
std::optional<std::string> ReadValue(const char* section, const char* key, const char* fileName) {
  if (!section || !key || !fileName) return std::nullopt;
  CIniDocument document;
  if (document.Load(CFile::MakeFullName(fileName)) != 0) return std::nullopt;
  return document.Find(section, key);
}

// An optional sign and the leading digits; wraps like the unsigned
// arithmetic of the original call instead of overflowing.
int LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::uint32_t number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Unsigned arithmetic wraps modulo 2^32: "4294967297" gives 1.
    number = number * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  // The negation is unsigned too: "-5" gives 0u - 5 = 4294967291, which converts to -5, and
  // "-2147483648" never needs a positive int of that size.
  return static_cast<int>(negative ? 0u - number : number);
}

}  // namespace

std::size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    char* buffer, std::size_t bufferSize, const char* fileName) {
  if (!buffer || bufferSize == 0) return 0;
  const std::optional<std::string> value = ReadValue(section, key, fileName);
  const std::string text = value ? *value : std::string(defaultValue ? defaultValue : "");
  // One byte is kept for the terminator: with bufferSize 4, "abcdef" is stored as "abc" and 3 is
  // returned. bufferSize is at least 1 here, so the subtraction cannot wrap.
  const std::size_t length = std::min(text.size(), bufferSize - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return length;
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName) {
  const std::optional<std::string> value = ReadValue(section, key, fileName);
  // An empty value counts as found and reads as 0; the default stands in only for nullopt.
  return value ? LeadingNumber(*value) : defaultValue;
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
  if (!section || !fileName) return false;
  const std::string fullName = CFile::MakeFullName(fileName);
  CIniDocument document;
  // A file that exists but cannot be read is never overwritten: its other
  // entries would be lost.
  if (document.Load(fullName) != 0) return false;
  // The key is tested before the value, so with both null the whole section goes.
  if (!key) {
    document.RemoveSection(section);
  } else if (!value) {
    document.RemoveKey(section, key);
  } else {
    document.Set(section, key, value);
  }
  const std::string text = document.Serialize();
  return CFile::WriteAtomically(fullName, text.data(), text.size()) == 0;
}
