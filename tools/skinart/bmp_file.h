// Writing the art as the files skins are made of: 24-bit BMP pictures,
// either opaque (backgrounds), colour-keyed (state images whose see-through
// pixels hold a key colour) or as a black/white pair from which the
// player's tools make a vxa image with per-pixel alpha.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

// The key colour of every keyed picture we ship: a green that the art
// itself never uses. (Magenta is the presentation key and stays out.)
constexpr std::uint32_t kKeyColour = 0x00FF00;

// Writes 24-bit BMP rows of 0xRRGGBB values (row-major, top row first).
bool WriteBmp(const std::string& path, int width, int height, const std::uint32_t* rgb);

// The art over black. Pixels the art does not touch stay pure black, which
// cuts them out of the window; touched pixels never come out pure black.
bool WriteBackground(const std::string& path, const Canvas& art);

// The art flattened onto `backdrop` (same size), with every pixel the art
// does not touch set to the key colour.
bool WriteKeyed(const std::string& path, const Canvas& art, const Canvas& backdrop);

// path_b.bmp (over black) and path_w.bmp (over white) for `base` + ".vxa".
bool WriteBlackWhitePair(const std::string& base, const Canvas& art);
