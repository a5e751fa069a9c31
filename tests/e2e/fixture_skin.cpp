#include "fixture_skin.h"

#include <fstream>
#include <functional>
#include <vector>

namespace {

void Put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A 24-bit BMP, rows bottom-up, each padded to four bytes.
void WriteBmp(const std::filesystem::path& file, int width, int height, const std::function<std::uint32_t(int, int)>& rgbAt) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 54 + rowBytes * height);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, 24);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = rgbAt(x, y);
      out.push_back(rgb & 0xFF);
      out.push_back((rgb >> 8) & 0xFF);
      out.push_back((rgb >> 16) & 0xFF);
    }
    out.resize(out.size() + rowBytes - width * 3, 0);
  }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

}  // namespace

void FixtureSkin::Install(const std::filesystem::path& program, const std::filesystem::path& folder) {
  using F = FixtureSkin;
  std::filesystem::copy_file(program, folder / "bramble", std::filesystem::copy_options::overwrite_existing);
  const auto player = folder / "player" / "default";
  std::filesystem::create_directories(player);
  WriteBmp(player / "back.bmp", kWidth, kHeight, [](int x, int y) -> std::uint32_t {
    const bool hole = x >= F::kHoleLeft && x < F::kHoleRight && y >= F::kHoleTop && y < F::kHoleBottom;
    return hole ? 0 : F::kBackground;
  });
  // Four states side by side: normal, over, held, disabled. Pixel (0, 0)
  // gives the colour key, so each state has a black frame.
  WriteBmp(player / "buttons.bmp", kButtonSize * 4, kButtonSize, [](int x, int y) -> std::uint32_t {
    const int inState = x % F::kButtonSize;
    const bool frame = inState == 0 || inState == F::kButtonSize - 1 || y == 0 || y == F::kButtonSize - 1;
    return frame ? 0 : F::kButton;
  });
  std::ofstream layout(player / "layout.txt", std::ios::binary);
  const std::string size = std::to_string(kButtonSize), at = std::to_string(kButtonX) + ", " + std::to_string(kButtonY);
  layout << "#name Fixture\r\n"
         << "#window " << kWidth << ", " << kHeight << "\r\n"
         << "#movie " << kMovieX << ", " << kMovieY << ", " << kMovieWidth << ", " << kMovieHeight << "\r\n"
         << "#main_window back.bmp, 0, 0, " << kWidth << ", " << kHeight << ", 0, 0\r\n";
  for (int state = 0; state < 4; ++state)
    layout << "#btn_play" << state + 1 << " buttons.bmp, " << state * kButtonSize << ", 0, " << size << ", " << size
           << ", " << at << "\r\n";
}
