// The BMP loader on any file; what it reads has the size it reports.
#include <cstdint>

#include "kit/surface/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BmpImage image;
  if (!DecodeBmp(data, size, image)) return 0;
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    __builtin_trap();
  return 0;
}
