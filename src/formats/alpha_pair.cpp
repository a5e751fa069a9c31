/*
 * Merges the two renderings pixel by pixel. Both rules agree until black is brighter: blues 10 and
 * 5 give alpha 4 for the menu, but 260, hence failure, for the automatic rule.
 */
#include "formats/alpha_pair.h"

namespace alpha_pair {

bool Compose(const std::uint32_t* black, const std::uint32_t* white, std::size_t count, Rule rule,
             std::uint32_t* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto b = static_cast<std::uint8_t>(black[i]);
    const auto w = static_cast<std::uint8_t>(white[i]);
    int alpha;
    if (rule == Rule::kMenu) {
      alpha = MenuAlpha(b, w);
    } else {
      alpha = AutomaticAlpha(b, w);
      if (alpha > 255) return false;
    }
    out[i] = (static_cast<std::uint32_t>(alpha) << 24) | (black[i] & 0x00FFFFFFu);
  }
  return true;
}

}  // namespace alpha_pair
