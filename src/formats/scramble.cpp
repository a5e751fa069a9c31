// The substitution is the affine map s = (167 b + 90) mod 256: 167 is odd,
// so every byte has exactly one image, and 23 (167 x 23 = 1 mod 256)
// undoes the multiplication.
#include "formats/scramble.h"

#include <algorithm>
#include <cstring>

namespace scramble {

std::uint8_t ScrambleByte(std::uint8_t plain) { return static_cast<std::uint8_t>(plain * 167u + 90u); }

std::uint8_t UnscrambleByte(std::uint8_t scrambled) {
  return static_cast<std::uint8_t>((scrambled - 90u) * 23u);
}

bool HasMarker(const std::uint8_t* data, std::size_t size) {
  return size >= kMarkerSize && std::memcmp(data, kMarker, kMarkerSize) == 0;
}

std::vector<std::uint8_t> Scramble(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> out(kMarker, kMarker + kMarkerSize);
  out.reserve(kMarkerSize + size);
  for (std::size_t i = 0; i < size; ++i) out.push_back(ScrambleByte(data[i]));
  return out;
}

bool UnscrambleIfMarked(std::vector<std::uint8_t>& content) {
  if (!HasMarker(content.data(), content.size())) return false;
  content.erase(content.begin(), content.begin() + kMarkerSize);
  std::transform(content.begin(), content.end(), content.begin(), UnscrambleByte);
  return true;
}

}  // namespace scramble
