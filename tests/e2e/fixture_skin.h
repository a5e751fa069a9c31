// A small player for end-to-end runs of the real program, written into the
// program's folder (program_folder.h) as its default player: a 240x120
// background with a hole cut out of it, a movie rectangle, and a Play and
// an Exit button of the same look.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct FixtureSkin {
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 120;
  static constexpr std::uint32_t kBackground = 0x2050A0;
  static constexpr std::uint32_t kButton = 0xC03030;
  // Where things lie in the window.
  static constexpr int kHoleLeft = 150, kHoleTop = 30, kHoleRight = 190, kHoleBottom = 70;
  static constexpr int kButtonX = 10, kButtonY = 10, kButtonSize = 30;
  static constexpr int kExitX = 205, kExitY = 5;
  static constexpr int kMovieX = 20, kMovieY = 60, kMovieWidth = 60, kMovieHeight = 40;

  // Writes folder/player/default.
  static void Install(const std::filesystem::path& folder);
};
