// Colours of the skin art: straight (not premultiplied) RGBA in 0..1.
#pragma once

#include <algorithm>
#include <cstdint>

// Holds a colour as plain floats and supplies the arithmetic that painting rests on: parsing,
// blending, compositing and the final rounding to bytes. Channels keep their full value whatever
// the alpha is.
struct Colour {
  float r = 0, g = 0, b = 0, a = 0;
};

inline Colour Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

inline Colour Mix(Colour from, Colour to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline Colour WithAlpha(Colour c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Porter-Duff "source over destination" on straight colours.
inline Colour Over(Colour src, Colour dst) {
  float a = src.a + dst.a * (1 - src.a);
  // Two fully transparent colours would otherwise divide by zero below.
  if (a <= 0) return {};
  auto channel = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), a};
}

// Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 128.
inline std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
