// Fuzzes the command-line splitter: every name it gives is a piece of the
// command line; a name that holds a separator, or none at all, can only
// come from a quoted one, which never holds a double quote.
#include <cstdint>
#include <string_view>

#include "support/fuzz_support.h"
#include "ui/command_line.h"

namespace {

bool HasSeparator(std::string_view name) { return name.find_first_of(" \t\r\n") != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const std::string& name : SplitCommandLine(line)) {
    FUZZ_CHECK(line.find(name) != std::string_view::npos);
    if (name.empty() || HasSeparator(name)) {
      FUZZ_CHECK(name.find('"') == std::string::npos);
      FUZZ_CHECK(line.find("\"" + name) != std::string_view::npos);
    }
    total += name.size();
  }
  FUZZ_CHECK(total <= size);
  return 0;
}
