// Scrambled content: data that starts with the marker "RPK1" holds, after
// the marker, bytes passed through one fixed byte substitution. This file
// and scramble.cpp are the only place the substitution lives; the docs
// for skin authors (docs/archives.md) print its table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scramble {

inline constexpr char kMarker[4] = {'R', 'P', 'K', '1'};
inline constexpr std::size_t kMarkerSize = 4;

std::uint8_t ScrambleByte(std::uint8_t plain);
std::uint8_t UnscrambleByte(std::uint8_t scrambled);

bool HasMarker(const std::uint8_t* data, std::size_t size);
// The marker followed by the scrambled bytes.
std::vector<std::uint8_t> Scramble(const std::uint8_t* data, std::size_t size);
// Content with the marker loses it and is unscrambled in place; other
// content is left alone. True when it carried the marker.
bool UnscrambleIfMarked(std::vector<std::uint8_t>& content);

}  // namespace scramble
