// The largest picture the kit makes: 16384 pixels on a side, a surface of
// 1 GiB. Picture files, skin windows and skin parts larger than this are
// refused before anything is allocated for them.
#pragma once

#include <cstddef>

inline constexpr int kLargestPictureSide = 16384;

// The largest picture file worth reading: the largest picture's pixels
// packed at worst (LZSS adds one flag bit to every 8 literal bytes), plus
// room for headers and a palette. A larger file is refused unread, so a
// huge (or sparse) file never becomes a read of its whole size.
inline constexpr std::size_t kLargestPictureFile =
    std::size_t{kLargestPictureSide} * kLargestPictureSide * 4 / 8 * 9 + (std::size_t{1} << 16);
