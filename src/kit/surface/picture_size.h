// The largest picture the kit makes: 16384 pixels on a side, a surface of
// 1 GiB. Picture files, skin windows and skin parts larger than this are
// refused before anything is allocated for them.
#pragma once

inline constexpr int kLargestPictureSide = 16384;
