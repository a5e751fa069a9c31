// The vxa reader on any file; a file that reads must write and read back
// to the same pixels, packed and raw.
#include <cstdint>
#include <vector>

#include "formats/vxa_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vxa::Image image;
  if (vxa::Decode(data, size, image) != vxa::kOk) return 0;
  for (bool compress : {false, true}) {
    const std::vector<std::uint8_t> file = vxa::Encode(image.width, image.height, image.pixels.data(), compress);
    vxa::Image back;
    if (vxa::Decode(file.data(), file.size(), back) != vxa::kOk || back.pixels != image.pixels) __builtin_trap();
  }
  return 0;
}
