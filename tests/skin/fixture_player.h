// A small player skin for the tests, written into a test folder: a 64 x 40
// window whose parts are solid colours, so drawn pixels tell which state
// image, glyph or thumb was used. The top-left pixel of every state image
// is magenta: it becomes the colour key and must never show.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "skin_test_folder.h"
#include "support/bmp_fixture.h"

namespace fixture {

constexpr std::uint32_t kKey = 0xFF00FF;
constexpr std::uint32_t kBackground = 0x203040;
// Play, Stop, Pause, Exit, Next, Previous: normal, over, held, disabled or
// clicked.
constexpr std::uint32_t kState[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
// Mute and Open: six state images.
constexpr std::uint32_t kSixState[6] = {0x110000, 0x220000, 0x330000, 0x440000, 0x550000, 0x660000};
constexpr std::uint32_t kTrack = 0x808080;
constexpr std::uint32_t kThumb[3] = {0x00FFFF, 0xFF8000, 0x8000FF};  // normal, pressed, disabled
constexpr std::uint32_t kPointer = 0xFFFFFF;

// Glyph k of the digit strip is green 16 * (k + 1).
constexpr std::uint32_t Glyph(int k) { return static_cast<std::uint32_t>(16 * (k + 1)) << 8; }

// Where things are (see Layout).
constexpr int kPlayX = 30, kStopX = 40, kPauseX = 50, kButtonY = 2;
constexpr int kPrevX = 22, kMuteX = 30, kOpenX = 40, kNextX = 50, kRow2Y = 12;
constexpr int kExitX = 56, kExitY = 32;  // written as -9, -9
constexpr int kPositionX = 2, kLengthX = 24, kSeparatorX = 46, kDigitY = 20;
constexpr int kVolumeX = 2, kVolumeY = 30, kPlaySliderX = 32, kPlaySliderY = 26, kTrackWidth = 30;

inline std::string States(const char* name, const char* image, int count, int x, int y) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::string("#") + name + std::to_string(i + 1) + " " + image + ", " + std::to_string(i * 8) +
            ", 0, 8, 8, " + std::to_string(x) + ", " + std::to_string(y) + "\r\n";
  return text;
}

inline std::string Slider(const char* name, const char* box, int x, int y) {
  const std::string p = std::string("#") + box;
  return "#" + std::string(name) + " slider.bmp, 0, 0, 30, 4, " + std::to_string(x) + ", " + std::to_string(y) +
         "\r\n" + p + "1 slider.bmp, 30, 0, 4, 4, 0, 2\r\n" + p + "2 slider.bmp, 34, 0, 4, 4, 30, 0\r\n" + p +
         "3 slider.bmp, 38, 0, 4, 4, 1, 2\r\n" + p + "4 slider.bmp, 38, 0, 4, 4, 3, 4\r\n";
}

inline std::string Layout(const std::string& name = "Fixture") {
  return "// test player\r\n#name " + name + "\r\n#author Tests\r\n#window 64, 40\r\n#movie 2, 2, 20, 12\r\n" +
         "#main_window back.bmp, 0, 0, 64, 40, 0, 0\r\n" + "#mousecursor cursor.bmp, 0, 0, 3, 3, 0, 0\r\n" +
         States("btn_play", "buttons.bmp", 4, kPlayX, kButtonY) + States("btn_stop", "buttons.bmp", 4, kStopX, kButtonY) +
         States("btn_pause", "buttons.bmp", 4, kPauseX, kButtonY) + States("btn_exit", "buttons.bmp", 4, -9, -9) +
         States("btn_mute", "six.bmp", 6, kMuteX, kRow2Y) + States("btn_open", "six.bmp", 6, kOpenX, kRow2Y) +
         States("btn_next", "buttons.bmp", 4, kNextX, kRow2Y) + States("btn_prev", "buttons.bmp", 4, kPrevX, kRow2Y) +
         "#playtime1 digits.bmp, 0, 0, 4, 6, 2, 20\r\n#playtime2 digits.bmp, 0, 0, 4, 6, 24, 20\r\n" +
         "#playtime3 digits.bmp, 0, 0, 4, 6, 46, 20\r\n" + Slider("volume_slider", "volume_box", kVolumeX, kVolumeY) +
         Slider("play_slider", "play_box", kPlaySliderX, kPlaySliderY);
}

inline void WriteImages(const SkinTestFolder& folder, const std::string& dir) {
  std::filesystem::create_directories(folder.Path(dir));
  WriteBmp(folder.Path(dir + "/back.bmp"), TestPicture(64, 40, kBackground));
  TestPicture buttons(32, 8, 0);
  for (int i = 0; i < 4; ++i) {
    buttons.Fill(i * 8, 0, 8, 8, kState[i]);
    buttons.Set(i * 8, 0, kKey);
  }
  WriteBmp(folder.Path(dir + "/buttons.bmp"), buttons);
  TestPicture six(48, 8, 0);
  for (int i = 0; i < 6; ++i) {
    six.Fill(i * 8, 0, 8, 8, kSixState[i]);
    six.Set(i * 8, 0, kKey);
  }
  WriteBmp(folder.Path(dir + "/six.bmp"), six);
  TestPicture digits(48, 6, 0);
  for (int k = 0; k < 12; ++k) {
    digits.Fill(k * 4, 0, 4, 6, Glyph(k));
    digits.Set(k * 4, 0, kKey);
  }
  WriteBmp(folder.Path(dir + "/digits.bmp"), digits);
  TestPicture slider(42, 4, kTrack);
  slider.Set(0, 0, kKey);
  for (int i = 0; i < 3; ++i) {
    slider.Fill(30 + i * 4, 0, 4, 4, kThumb[i]);
    slider.Set(30 + i * 4, 0, kKey);
  }
  WriteBmp(folder.Path(dir + "/slider.bmp"), slider);
  TestPicture pointer(3, 3, kPointer);
  pointer.Set(0, 0, kKey);
  WriteBmp(folder.Path(dir + "/cursor.bmp"), pointer);
}

// Writes the player into folder/player/<dir>.
inline void WritePlayer(const SkinTestFolder& folder, const std::string& dir = "default",
                        const std::string& layout = Layout()) {
  folder.Put("player/" + dir + "/layout.txt", layout);
  WriteImages(folder, "player/" + dir);
}

}  // namespace fixture
