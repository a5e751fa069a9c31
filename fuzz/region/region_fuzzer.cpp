// Fuzzes the reader of a classic skin's region.txt: any text gives a shape
// of exactly the window's pixels, or none.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "skin/classic/region_shape.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<bool> inside;
  const bool read = ReadRegionShape(text, 275, 116, inside);
  FUZZ_CHECK(inside.size() == 275u * 116u);
  FUZZ_CHECK(read == (std::find(inside.begin(), inside.end(), true) != inside.end()));
  return 0;
}
