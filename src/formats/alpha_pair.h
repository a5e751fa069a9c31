// Alpha from a pair of pictures of one image, drawn over black and over
// white. Only the blue bytes count; the output keeps the black picture's
// colour and puts the alpha in the top byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace alpha_pair {

// The menu tool's rule: (b - w - 1) mod 256, so a pixel brighter over
// black than over white wraps to a small alpha.
inline std::uint8_t MenuAlpha(std::uint8_t black, std::uint8_t white) {
  return static_cast<std::uint8_t>(black - white - 1);
}

// The skin loader's rule: b - w + 255, which exceeds 255 when the pixel is
// brighter over black; such an image is rejected.
inline int AutomaticAlpha(std::uint8_t black, std::uint8_t white) { return black - white + 255; }

enum class Rule { kMenu, kAutomatic };

// Fills count output pixels from the two inputs. False (output partly
// filled) at the first pixel whose automatic alpha would exceed 255.
bool Compose(const std::uint32_t* black, const std::uint32_t* white, std::size_t count, Rule rule,
             std::uint32_t* out);

}  // namespace alpha_pair
