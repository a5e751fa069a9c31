// A classic skin made by the tests: the pictures of a classic main window
// (main, titlebar, cbuttons, posbar, volume, numbers) as small BMPs of
// known colours, optionally with a region.txt, written into a folder and
// zipped into a .wsz. Every piece has its own colour, so a drawn pixel
// tells which piece, state or digit it came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace classic_fixture {

constexpr std::uint32_t kMain = 0x304050;
constexpr std::uint32_t kTitleBar = 0xC0A000;      // the focused bar
constexpr std::uint32_t kTitleBarOther = 0x777777;  // the rest of titlebar.bmp
constexpr std::uint32_t kClose = 0x00C0C0, kClosePressed = 0x006060;
constexpr std::uint32_t kPlay = 0xA00000, kPlayPressed = 0x500000;
constexpr std::uint32_t kPause = 0x00A000, kPausePressed = 0x005000;
constexpr std::uint32_t kStop = 0x0000A0, kStopPressed = 0x000050;
constexpr std::uint32_t kEject = 0xA0A000, kEjectPressed = 0x505000;
constexpr std::uint32_t kPositionBar = 0x404040, kPositionThumb = 0xE0E0E0, kPositionThumbPressed = 0x808080;
constexpr std::uint32_t kFirstVolumeBar = 0x203020, kOtherVolumeBars = 0x802080;
constexpr std::uint32_t kVolumeThumb = 0x20C020, kVolumeThumbPressed = 0x206020;
// The digits: ink on black paper; digit k has k ink pixels in row 6 and
// one ink pixel at (4, 12).
constexpr std::uint32_t kInk = 0x00FF00;
constexpr int kDigitInkRow = 6;
// Pure black pieces of main.bmp: the time display's box and one pixel.
constexpr int kBlackLeft = 36, kBlackTop = 26, kBlackRight = 100, kBlackBottom = 40;
constexpr int kBlackPixelX = 200, kBlackPixelY = 50;

// region.txt with one polygon that cuts a triangle off the bottom-right
// corner: kept are the pixels whose centre lies left of the line from
// (275, 100) to (259, 116).
extern const char* const kCornerRegion;

struct Options {
  const char* region = nullptr;   // region.txt, when given
  bool png = false;               // main as main.png instead of main.bmp
  bool inSubfolder = false;       // the members under "Skin/" in the archive
  bool upperCase = false;         // MAIN.BMP, CBUTTONS.BMP, ...
  const char* leaveOut = nullptr;  // a file the skin does not have ("cbuttons.bmp")
  std::size_t mainBytes = 0;       // main.bmp padded with zeros to this size
};

// Writes the skin's files into folder (created).
void WriteFolder(const std::string& folder, const Options& options = {});
// Writes the skin as a ZIP archive file; true when written.
bool WriteArchive(const std::string& file, const Options& options = {});

}  // namespace classic_fixture
