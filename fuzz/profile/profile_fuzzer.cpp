// Fuzzes the profile functions over a fuzzed INI file: reads of any
// section and key (cut to any buffer size), then a write of one key,
// which must read back and must leave the value of every other key as it
// was.
#include <fuzzer/FuzzedDataProvider.h>

#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstring>

#include "kit/profile/profile.h"
#include "support/fuzz_support.h"

namespace {

constexpr char kMissing[] = "\x01missing";

// The whole value (or kMissing), embedded zero bytes and all.
std::string Get(const std::string& section, const std::string& key, const std::string& file) {
  char buffer[4096];
  const std::size_t length =
      GetPrivateProfileString(section.c_str(), key.c_str(), kMissing, buffer, sizeof buffer, file.c_str());
  FUZZ_CHECK(length < sizeof buffer && buffer[length] == '\0');
  return std::string(buffer, length);
}

// Letters and digits only, never empty: a name or value that any profile
// file can hold and give back unchanged.
std::string Plain(std::string text, char fallback) {
  std::erase_if(text, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return text.empty() ? std::string(1, fallback) : text;
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  // The functions take C strings: a name ends at its first zero byte.
  const std::string section = provider.ConsumeRandomLengthString(32).c_str();
  const std::string key = provider.ConsumeRandomLengthString(32).c_str();
  const std::size_t bufferSize = provider.ConsumeIntegralInRange<std::size_t>(1, 64);
  const std::string writtenSection = Plain(provider.ConsumeRandomLengthString(16), 's');
  const std::string writtenKey = Plain(provider.ConsumeRandomLengthString(16), 'k');
  const std::string writtenValue = Plain(provider.ConsumeRandomLengthString(16), 'v');
  const std::string content = provider.ConsumeRemainingBytesAsString();
  const std::string file = ScratchFolder() + "fuzzed.ini";
  PutFile(file, content.data(), content.size());

  const std::string before = Get(section, key, file);
  char small[64];
  const std::size_t cut =
      GetPrivateProfileString(section.c_str(), key.c_str(), kMissing, small, bufferSize, file.c_str());
  FUZZ_CHECK(cut < bufferSize && small[cut] == '\0' && before.compare(0, cut, small, cut) == 0);
  GetPrivateProfileInt(section.c_str(), key.c_str(), 7, file.c_str());

  FUZZ_CHECK(WritePrivateProfileString(writtenSection.c_str(), writtenKey.c_str(), writtenValue.c_str(),
                                       file.c_str()));
  FUZZ_CHECK(Get(writtenSection, writtenKey, file) == writtenValue);
  if (!(SameName(section, writtenSection) && SameName(key, writtenKey))) FUZZ_CHECK(Get(section, key, file) == before);
  return 0;
}
