// Fuzzes the single-instance request reader with what any process of the
// user could send: it never reads past the bytes, and a request it takes
// whole is written back to bytes that read as the same request.
#include <cstdint>
#include <string_view>

#include "kit/mutex/guard_request.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> items;
  if (guard_request::Decode(bytes, items) != guard_request::Status::kComplete) return 0;
  std::size_t total = 0;
  for (const std::string& item : items) total += item.size();
  FUZZ_CHECK(total <= size);
  std::vector<std::string> again;
  FUZZ_CHECK(guard_request::Decode(guard_request::Encode(items), again) == guard_request::Status::kComplete);
  FUZZ_CHECK(again == items);
  return 0;
}
