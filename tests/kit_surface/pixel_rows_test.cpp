// Every vector path of the blit rows against the per-pixel rules, on rows
// that mix clear, opaque, translucent and keyed pixels and odd lengths.
// Its own program: the level can only be lowered.
#include <gtest/gtest.h>

#include "kit/surface/pixel_rows.h"

namespace {

using pixel_rows::VectorLevel;

TEST(PixelRows, EveryPathGivesThePixelRulesResult) {
  for (VectorLevel level : {VectorLevel::kAvx2, VectorLevel::kSse2, VectorLevel::kScalar}) {
    const VectorLevel used = pixel_rows::LimitVectorLevel(level);
    std::uint32_t seed = 12345;
    for (std::size_t count : {1u, 3u, 4u, 7u, 8u, 9u, 31u, 1000u}) {
      std::vector<std::uint32_t> src(count), dst(count), blended(count), keyed(count);
      for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        src[i] = seed;
        if (i % 5 == 0) src[i] |= 0xFF000000u;
        if (i % 7 == 0) src[i] &= 0x00FFFFFFu;
        if (i % 4 == 1) src[i] = 0x12345678u;  // the key
        if (i / 8 % 3 == 1) src[i] &= 0x00FFFFFFu;  // whole clear runs
        if (i / 8 % 3 == 2) src[i] |= 0xFF000000u;  // whole opaque runs
        dst[i] = seed * 2654435761u;
        blended[i] = pixel_rows::BlendPixel(dst[i], src[i]);
        keyed[i] = src[i] == 0x12345678u ? dst[i] : src[i];
      }
      std::vector<std::uint32_t> blendOut = dst, keyOut = dst;
      pixel_rows::BlendAlpha(blendOut.data(), src.data(), count);
      pixel_rows::CopyKeyed(keyOut.data(), src.data(), count, 0x12345678u);
      EXPECT_EQ(blendOut, blended) << "level " << static_cast<int>(used) << ", " << count << " pixels";
      EXPECT_EQ(keyOut, keyed) << "level " << static_cast<int>(used) << ", " << count << " pixels";
    }
  }
}

}  // namespace
