// A classic skin made by the tests: the pictures of a classic main window
// (main, titlebar, cbuttons, posbar, volume, balance, numbers, shufrep,
// monoster, playpaus, text) and of the playlist editor and equalizer as
// small BMPs of known colours, with viscolor.txt and pledit.txt, optionally
// a region.txt and a skin.hints, written into a folder and zipped into a
// .wsz. Every piece has its own colour, so a drawn pixel tells which
// piece, state or digit it came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace classic_fixture {

constexpr std::uint32_t kMain = 0x304050;
constexpr std::uint32_t kTitleBar = 0xC0A000;      // the focused bar
constexpr std::uint32_t kTitleBarOther = 0x777777;  // the rest of titlebar.bmp
constexpr std::uint32_t kClose = 0x00C0C0, kClosePressed = 0x006060;
constexpr std::uint32_t kMenu = 0x10C0C0, kMinimise = 0x20C0C0, kShade = 0x30C0C0, kClutterBar = 0x40C0C0;
constexpr std::uint32_t kShadedBar = 0x50C0C0, kUnshade = 0x60C0C0, kUnshadePressed = 0x70C0C0;
constexpr std::uint32_t kPrevious = 0xA000A0, kNext = 0xA040A0;
constexpr std::uint32_t kPlay = 0xA00000, kPlayPressed = 0x500000;
constexpr std::uint32_t kPause = 0x00A000, kPausePressed = 0x005000;
constexpr std::uint32_t kStop = 0x0000A0, kStopPressed = 0x000050;
constexpr std::uint32_t kEject = 0xA0A000, kEjectPressed = 0x505000;
constexpr std::uint32_t kPositionBar = 0x404040, kPositionThumb = 0xE0E0E0, kPositionThumbPressed = 0x808080;
constexpr std::uint32_t kFirstVolumeBar = 0x203020, kOtherVolumeBars = 0x802080, kLoudestVolumeBar = 0x208080;
constexpr std::uint32_t kBalanceCentre = 0x602060, kOtherBalanceBars = 0x606020, kBalanceThumb = 0x20E0E0;
constexpr std::uint32_t kShuffleOff = 0xC06000, kRepeatOff = 0xC06010, kEqualizerOff = 0xC06020,
                        kPlaylistOff = 0xC06030, kToggleOther = 0x303030;
constexpr std::uint32_t kRepeatOn = 0xC06040, kRepeatOnPressed = 0xC06050, kRepeatOffPressed = 0xC06060;
constexpr std::uint32_t kPlaylistOn = 0xC06070, kShuffleOn = 0xC06080;
constexpr std::uint32_t kMonoOff = 0x0060C0, kStereoOff = 0x1060C0, kMonoStereoOther = 0x505050;
constexpr std::uint32_t kPlayMark = 0x6020C0, kPauseMark = 0x6030C0, kStopMark = 0x6000C0,
                        kPlayingColumn = 0x6010C0, kPlayStatusOther = 0x404040;
constexpr std::uint32_t kPointer = 0x80FF40;
constexpr std::uint32_t kText = 0x102030;  // text.bmp, every glyph
// viscolor.txt's first two colours: the visualiser's box and its dots.
constexpr std::uint32_t kVisBox = 0x0A141E, kVisDots = 0x28323C;
constexpr std::uint32_t kVolumeThumb = 0x20C020, kVolumeThumbPressed = 0x206020;
// eqmain.bmp: the window, its focused title bar, its buttons off and on,
// the sliders' first, fourteenth and last pictures (the others all
// alike), their thumb, and the curve's box; row r of the curve's colours
// is kEqCurveRow0 + r.
constexpr std::uint32_t kEqMain = 0x405060, kEqTitleBar = 0x506070, kEqClose = 0x607080, kEqOnOff = 0x708090,
                        kEqOnOn = 0x8090A0, kEqAutoOff = 0x90A0B0, kEqAutoOn = 0xA0B0C0, kEqPresets = 0xB0C0D0,
                        kEqBarFirst = 0x102000, kEqBarMiddle = 0x103000, kEqBarLast = 0x104000,
                        kEqBarOther = 0x105000, kEqThumb = 0xD0E0F0, kEqGraph = 0x202020, kEqCurveRow0 = 0x300000,
                        kEqPreampLine = 0x00FFFF;
// pledit.bmp: the frame's corners, title, tiles and the scroll bar's thumb;
// pledit.txt's colours.
constexpr std::uint32_t kPlTopLeft = 0x110011, kPlTitle = 0x220022, kPlTopTile = 0x330033, kPlTopRight = 0x440044,
                        kPlLeftTile = 0x550055, kPlRightTile = 0x660066, kPlBottomLeft = 0x770077,
                        kPlBottomRight = 0x880088, kPlBottomTile = 0x990099, kPlThumb = 0xAA00AA,
                        kPlClosePressed = 0xBB00BB, kPlAddHeld = 0xCC00CC,
                        kPlListHeld = 0xDD00DD, kPlOther = 0x203040;
constexpr std::uint32_t kPlNormal = 0x00FF00, kPlCurrent = 0xFFFFFF, kPlBackground = 0x000000, kPlSelected = 0x0000FF;
// The digits: ink on black paper; digit k has k ink pixels in row 6 and
// one ink pixel at (4, 12); nums_ex.bmp's minus sign (99, 0) has 9.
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
  const char* hints = nullptr;     // skin.hints, when given
  int mainWidth = 275, mainHeight = 116;  // main.bmp's size
  bool volumeWithoutThumb = false;  // volume.bmp holds the 28 bars alone
  bool mainWithoutBlack = false;    // main.bmp has no pure black pieces
  bool pointer = false;             // normal.cur: kPointer, its top row see-through
  bool extendedNumbers = false;     // nums_ex.bmp, with its minus sign (a full ink row), for numbers.bmp
};

// Writes the skin's files into folder (created).
void WriteFolder(const std::string& folder, const Options& options = {});
// Writes the skin as a ZIP archive file; true when written.
bool WriteArchive(const std::string& file, const Options& options = {});

}  // namespace classic_fixture
