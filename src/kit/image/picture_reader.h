// Reading pictures of the common formats (BMP, PNG, GIF, JPEG, ... as far
// as the installed image plugins go) from bytes in memory. For converters
// of foreign skins and for the skin checker's diagnostics; the player's
// own pictures are BMP and vxa, read by the surface loader.
// Any thread; no display needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/surface/dib32.h"
#include "kit/surface/picture_size.h"

// Decodes a picture of any readable format into surface, with alpha bytes
// 0 as the kit's picture loader gives them; transparent pixels come out as
// they would look over black. False (surface empty) when the bytes are no
// readable picture or it is larger than kLargestPictureSide.
bool ReadPicture(const std::uint8_t* data, std::size_t size, CDIB32& surface);
// The same, keeping each pixel's alpha in its alpha byte (the colours as
// they would look over black); the surface is marked as having alpha.
bool ReadPictureWithAlpha(const std::uint8_t* data, std::size_t size, CDIB32& surface);

// The format the bytes are in, by their content ("bmp", "png", "jpeg",
// "gif", ...), lower case; empty when no reader knows them.
std::string PictureFormat(const std::uint8_t* data, std::size_t size);
