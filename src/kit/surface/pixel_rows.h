// One row of each blit kind: count pixels from src to dst. Vectorised
// with AVX2 or SSE2 as the processor allows; the results equal the scalar
// forms exactly.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pixel_rows {

// The widest instruction set the rows use: the best the processor has,
// unless limited (tests compare every path; it only ever goes down).
enum class VectorLevel { kScalar, kSse2, kAvx2 };
VectorLevel LimitVectorLevel(VectorLevel most);

void CopyKeyed(std::uint32_t* dst, const std::uint32_t* src, std::size_t count, std::uint32_t key);
void BlendAlpha(std::uint32_t* dst, const std::uint32_t* src, std::size_t count);

// The blend of one pixel: the reference for the vector form.
inline std::uint32_t BlendPixel(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  std::uint32_t out = dst & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    std::uint32_t channel = s * a / 256 + d * (255 - a) / 256;
    if (channel > 255) channel = 255;
    out |= channel << shift;
  }
  return out;
}

}  // namespace pixel_rows
