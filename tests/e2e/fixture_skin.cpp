/*
 * Writes a complete player into the program's folder: a background picture, a strip of button
 * states and the layout text that ties them to places in the window. Positions and colours come
 * from the header's constants, which the tests also check against.
 */
#include "fixture_skin.h"

#include <fstream>
#include <tuple>

#include "support/bmp_fixture.h"

void FixtureSkin::Install(const std::filesystem::path& folder) {
  const auto player = folder / "player" / "default";
  std::filesystem::create_directories(player);
  TestPicture back(kWidth, kHeight, kBackground);
  // Colour 0 cuts the hole.
  back.Fill(kHoleLeft, kHoleTop, kHoleRight - kHoleLeft, kHoleBottom - kHoleTop, 0);
  WriteBmp((player / "back.bmp").string(), back);
  // Four states side by side: normal, over, held, disabled. Pixel (0, 0)
  // gives the colour key, so each state has a black frame.
  TestPicture buttons(kButtonSize * 4, kButtonSize, 0);
  // Leaves a one-pixel frame: state 2 covers x = 61 to 88 of its cell 60 to 89.
  for (int state = 0; state < 4; ++state)
    buttons.Fill(state * kButtonSize + 1, 1, kButtonSize - 2, kButtonSize - 2, kButton);
  WriteBmp((player / "buttons.bmp").string(), buttons);
  std::ofstream layout(player / "layout.txt", std::ios::binary);
  const std::string size = std::to_string(kButtonSize);
  layout << "#name Fixture\r\n"
         << "#window " << kWidth << ", " << kHeight << "\r\n"
         << "#movie " << kMovieX << ", " << kMovieY << ", " << kMovieWidth << ", " << kMovieHeight << "\r\n"
         << "#main_window back.bmp, 0, 0, " << kWidth << ", " << kHeight << ", 0, 0\r\n";
  // Both buttons share the strip, so btn_play4 and btn_exit4 each start at x = 90.
  for (const auto& [name, x, y] : {std::tuple{"play", kButtonX, kButtonY}, std::tuple{"exit", kExitX, kExitY}})
    for (int state = 0; state < 4; ++state)
      layout << "#btn_" << name << state + 1 << " buttons.bmp, " << state * kButtonSize << ", 0, " << size << ", "
             << size << ", " << x << ", " << y << "\r\n";
}
