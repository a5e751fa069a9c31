/*
 * Builds a synthetic skin on disk, as a folder or as a zip archive, in which each picture is made
 * of flat coloured rectangles, so that a pixel's colour tells which piece it was taken from. One
 * function per picture paints a TestPicture in memory, and WriteFolder encodes these as BMP or PNG
 * and adds the text and cursor files. The Options value passed down decides sizes, missing pieces,
 * letter case and damaged or absent files. WriteArchive calls WriteFolder on a temporary folder
 * beside the archive, packs the files and then deletes that folder.
 */
#include "classic_skin_fixture.h"

#include <zip.h>

#include <QImage>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/bmp_fixture.h"

namespace classic_fixture {

// The Normal outline cuts the bottom right corner of a 275 by 116 window along the diagonal from
// 275,100 to 259,116. The Equalizer outline covers a single pixel.
const char* const kCornerRegion =
    "[Normal]\r\nNumPoints=5\r\nPointList=0,0, 275,0, 275,100, 259,116, 0,116\r\n"
    "[Equalizer]\r\nNumPoints=4\r\nPointList=0,0, 1,0, 1,1, 0,1\r\n";

namespace {

namespace fs = std::filesystem;

TestPicture Main(const Options& options) {
  TestPicture main(options.mainWidth, options.mainHeight, kMain);
  if (options.mainWithoutBlack) return main;
  main.Fill(kBlackLeft, kBlackTop, kBlackRight - kBlackLeft, kBlackBottom - kBlackTop, 0x000000);
  main.Set(kBlackPixelX, kBlackPixelY, 0x000000);
  return main;
}

// A picture of the base colour with pieces of other colours on it.
struct Piece {
  // The top left corner comes first, then the size. The lists below fill these fields by position,
  // so their order matters.
  int x, y, width, height;
  std::uint32_t colour;
};

// Pieces are painted in list order, so a later one would cover an earlier one. Whatever no piece
// covers keeps the base colour, which shows up a read from the wrong place.
TestPicture Pieces(int width, int height, std::uint32_t base, std::initializer_list<Piece> pieces) {
  TestPicture picture(width, height, base);
  for (const Piece& p : pieces) picture.Fill(p.x, p.y, p.width, p.height, p.colour);
  return picture;
}

TestPicture TitleBar() {
  return Pieces(344, 87, kTitleBarOther,
                {{27, 0, 275, 14, kTitleBar}, {18, 0, 9, 9, kClose}, {18, 9, 9, 9, kClosePressed}, {0, 0, 9, 9, kMenu},
                 {9, 0, 9, 9, kMinimise}, {0, 18, 9, 9, kShade}, {312, 0, 8, 43, kClutterBar},
                 {27, 29, 275, 14, kShadedBar}, {0, 27, 9, 9, kUnshade}, {9, 27, 9, 9, kUnshadePressed}});
}

// Each transport button at rest above its pressed picture.
TestPicture ControlButtons() {
  // The first four buttons are 23 wide, so next starts at 4 * 23 = 92. Eject is 16 high, not 18,
  // so its pressed picture starts at row 16 and the last four rows under it keep the base colour.
  return Pieces(136, 36, 0x101010,
                {{0, 0, 23, 18, kPrevious}, {0, 18, 23, 18, 0x200020}, {92, 0, 22, 18, kNext},
                 {92, 18, 22, 18, 0x202020}, {23, 0, 23, 18, kPlay}, {23, 18, 23, 18, kPlayPressed},
                 {46, 0, 23, 18, kPause}, {46, 18, 23, 18, kPausePressed}, {69, 0, 23, 18, kStop},
                 {69, 18, 23, 18, kStopPressed}, {114, 0, 22, 16, kEject}, {114, 16, 22, 16, kEjectPressed}});
}

TestPicture PositionBar() {
  // The first thumb ends at column 276 and the second starts at 278. Column 277 keeps the bar's
  // colour, so a thumb read one pixel too wide is noticeable.
  return Pieces(307, 10, kPositionBar, {{248, 0, 29, 10, kPositionThumb}, {278, 0, 29, 10, kPositionThumbPressed}});
}

TestPicture Volume(const Options& options) {
  // The loudest bar starts at 27 * 15 = 405 and ends at row 418, which is the whole height here.
  // The thumbs start at row 422, so in this shorter picture they lie outside it altogether.
  if (options.volumeWithoutThumb)
    return Pieces(68, 418, kOtherVolumeBars, {{0, 0, 68, 13, kFirstVolumeBar}, {0, 405, 68, 13, kLoudestVolumeBar}});
  return Pieces(68, 433, kOtherVolumeBars,
                {{0, 0, 68, 13, kFirstVolumeBar}, {0, 405, 68, 13, kLoudestVolumeBar},
                 {15, 422, 14, 11, kVolumeThumb}, {0, 422, 14, 11, kVolumeThumbPressed}});
}

TestPicture Balance() {
  return Pieces(68, 433, kOtherBalanceBars, {{9, 0, 38, 13, kBalanceCentre}, {15, 422, 14, 11, kBalanceThumb}});
}

TestPicture ShuffleRepeat() {
  return Pieces(92, 85, kToggleOther,
                {{28, 0, 47, 15, kShuffleOff}, {28, 30, 47, 15, kShuffleOn}, {0, 0, 28, 15, kRepeatOff}, {0, 15, 28, 15, kRepeatOffPressed},
                 {0, 30, 28, 15, kRepeatOn}, {0, 45, 28, 15, kRepeatOnPressed}, {0, 61, 23, 12, kEqualizerOff},
                 {23, 61, 23, 12, kPlaylistOff}, {23, 73, 23, 12, kPlaylistOn}});
}

TestPicture MonoStereo() {
  return Pieces(58, 24, kMonoStereoOther, {{29, 12, 27, 12, kMonoOff}, {0, 12, 29, 12, kStereoOff}});
}

TestPicture Equalizer() {
  // The slider pictures stand 15 columns apart in two rows, at 164 and 229. The fourteenth column
  // starts at 13 + 13 * 15 = 208, which holds the last picture of each row.
  TestPicture eq = Pieces(275, 315, kEqBarOther,
                          {{0, 0, 275, 116, kEqMain}, {0, 134, 275, 14, kEqTitleBar}, {0, 116, 9, 18, kEqClose},
                           {10, 119, 25, 12, kEqOnOff}, {69, 119, 25, 12, kEqOnOn}, {35, 119, 33, 12, kEqAutoOff},
                           {94, 119, 33, 12, kEqAutoOn}, {224, 164, 44, 24, kEqPresets}, {13, 164, 14, 63, kEqBarFirst},
                           {13 + 13 * 15, 164, 14, 63, kEqBarMiddle}, {13 + 13 * 15, 229, 14, 63, kEqBarLast},
                           {0, 164, 11, 23, kEqThumb}, {0, 294, 113, 19, kEqGraph}, {0, 314, 113, 1, kEqPreampLine}});
  // Each of the 19 rows gets its own colour, so a drawn curve pixel shows which row it came from:
  // row 18, at y 312, is kEqCurveRow0 + 18.
  for (int row = 0; row < 19; ++row) eq.Set(115, 294 + row, kEqCurveRow0 + static_cast<std::uint32_t>(row));
  return eq;
}

TestPicture PlaylistEditor() {
  // One column between neighbouring top pieces, such as 25, 126 and 152, keeps the base colour and
  // gives away a piece copied one pixel too wide.
  return Pieces(280, 186, kPlOther,
                {{0, 0, 25, 20, kPlTopLeft}, {26, 0, 100, 20, kPlTitle}, {127, 0, 25, 20, kPlTopTile},
                 {153, 0, 25, 20, kPlTopRight}, {0, 42, 12, 29, kPlLeftTile}, {31, 42, 20, 29, kPlRightTile},
                 {0, 72, 125, 38, kPlBottomLeft}, {126, 72, 150, 38, kPlBottomRight}, {179, 0, 25, 38, kPlBottomTile},
                 {52, 53, 8, 18, kPlThumb}, {52, 42, 9, 9, kPlClosePressed}, {0, 149, 22, 18, kPlAddHeld},
                 {204, 149, 22, 18, kPlListHeld}});
}

TestPicture PlayStatus() {
  return Pieces(42, 9, kPlayStatusOther,
                {{0, 0, 9, 9, kPlayMark}, {9, 0, 9, 9, kPauseMark}, {18, 0, 9, 9, kStopMark}, {36, 0, 3, 9, kPlayingColumn}});
}

TestPicture Numbers(const Options& options) {
  // Cells are 9 wide: 99 columns hold the ten digits and an empty cell, and 108 add a twelfth cell
  // with a full row of ink.
  TestPicture numbers(options.extendedNumbers ? 108 : 99, 13, 0x000000);
  if (options.extendedNumbers) numbers.Fill(99, kDigitInkRow, 9, 1, kInk);
  for (int k = 0; k < 10; ++k) {
    // Digit k has k inked pixels from the left of its cell, so counting them identifies it: 3 inks
    // columns 27 to 29. Nine pixels just fill a cell, so no digit runs into the next.
    for (int i = 0; i < k; ++i) numbers.Set(9 * k + i, kDigitInkRow, kInk);
    // A mark in the bottom row gives every digit some ink, even 0, whose counting row is empty.
    numbers.Set(9 * k + 4, 12, kInk);
  }
  return numbers;
}

// A 4 x 4 Windows cursor file: 32-bit pixels of kPointer whose top row the
// AND mask leaves see-through.
void WriteCursor(const std::string& file) {
  std::vector<std::uint8_t> bytes;
  // Writes the low count bytes of value, lowest first, as the format needs whatever the byte order
  // of the machine.
  auto put = [&bytes](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  constexpr int kSide = 4;
  // 40 bytes of header, 64 of pixels and 16 of mask make 120. A mask row needs only 4 bits but is
  // padded to 4 bytes.
  constexpr std::uint32_t kImageSize = 40 + kSide * kSide * 4 + kSide * 4;
  put(0, 2), put(2, 2), put(1, 2);                              // a cursor file of one picture
  put(kSide, 1), put(kSide, 1), put(0, 1), put(0, 1);          // its size, no palette
  // The picture follows the 6-byte file header and one 16-byte directory entry, so it starts at
  // byte 22.
  put(0, 2), put(0, 2), put(kImageSize, 4), put(6 + 16, 4);    // hot spot 0, 0; where its picture is
  // The height is given as 8, twice the real one, because the format counts the colour rows and
  // the mask rows together.
  put(40, 4), put(kSide, 4), put(2 * kSide, 4), put(1, 2), put(32, 2);  // the picture and its mask
  // These 24 zero bytes complete the 40-byte header after the 16 bytes above.
  for (int i = 0; i < 6; ++i) put(0, 4);
  for (int y = kSide - 1; y >= 0; --y)  // bottom row first
    for (int x = 0; x < kSide; ++x) put(y == 0 ? 0 : (0xFF000000u | kPointer), 4);
  // The leftmost pixel is the highest bit of the first byte, so 0xF0 marks all four pixels of the
  // top row, which is written last.
  for (int y = kSide - 1; y >= 0; --y) put(y == 0 ? 0xF0u : 0u, 4);  // mask rows: 1 = see-through
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

void WritePng(const std::string& file, const TestPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, 0xFF000000u | picture.pixels[y * picture.width + x]);
  image.save(QString::fromStdString(file), "PNG");
}

std::string Name(const char* name, const Options& options) {
  std::string text = name;
  // The extension is changed too, so main.bmp becomes MAIN.BMP. The cast to unsigned char is
  // needed because toupper is undefined for negative values.
  if (options.upperCase)
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Files already in the folder are overwritten or left, not cleared first. The steps that damage or
// remove a file must come after the ones that write it.
void WriteFolder(const std::string& folder, const Options& options) {
  fs::create_directories(folder);
  const std::string at = folder + "/";
  if (options.png)
    WritePng(at + Name("main.png", options), Main(options));
  else
    WriteBmp(at + Name("main.bmp", options), Main(options));
  WriteBmp(at + Name("titlebar.bmp", options), TitleBar());
  WriteBmp(at + Name("cbuttons.bmp", options), ControlButtons());
  WriteBmp(at + Name("posbar.bmp", options), PositionBar());
  WriteBmp(at + Name("volume.bmp", options), Volume(options));
  WriteBmp(at + Name("balance.bmp", options), Balance());
  WriteBmp(at + Name(options.extendedNumbers ? "nums_ex.bmp" : "numbers.bmp", options), Numbers(options));
  WriteBmp(at + Name("shufrep.bmp", options), ShuffleRepeat());
  WriteBmp(at + Name("monoster.bmp", options), MonoStereo());
  WriteBmp(at + Name("playpaus.bmp", options), PlayStatus());
  WriteBmp(at + Name("text.bmp", options), TestPicture(155, 18, kText));
  WriteBmp(at + Name("pledit.bmp", options), PlaylistEditor());
  WriteBmp(at + Name("eqmain.bmp", options), Equalizer());
  // Null content writes no file at all, while an empty string would still create an empty one.
  const auto text = [&](const char* name, const char* content) {
    if (content) std::ofstream(at + Name(name, options), std::ios::binary) << content;
  };
  text("viscolor.txt", "10,20,30 // the box\r\n40,50,60\r\n");
  text("pledit.txt", "[Text]\r\nNormal=#00FF00\r\nCurrent=#FFFFFF\r\nNormalBG=#000000\r\nSelectedBG=#0000FF\r\n");
  // Cuts the finished bitmap to a given length, and 0 leaves it whole. It needs main.bmp to exist,
  // since resize_file throws on a missing file, so it does not combine with png in a fresh folder.
  if (options.mainBytes) fs::resize_file(at + Name("main.bmp", options), options.mainBytes);
  text("region.txt", options.region);
  if (options.pointer) WriteCursor(at + Name("normal.cur", options));
  text("skin.hints", options.hints);
  // The name goes through Name as well, so callers give it in lower case even when upperCase is
  // set.
  if (options.leaveOut) fs::remove(at + Name(options.leaveOut, options));
}

bool WriteArchive(const std::string& file, const Options& options) {
  // For a/x.zip the temporary folder is a/x.zip.files, which cannot clash with the archive itself.
  const fs::path files = fs::path(file).parent_path() / (fs::path(file).filename().string() + ".files");
  WriteFolder(files.string(), options);
  int error = 0;
  // ZIP_TRUNCATE discards the contents of an archive already there, so no members of an earlier
  // run remain.
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  bool added = true;
  for (const auto& entry : fs::directory_iterator(files)) {
    const std::string member = (options.inSubfolder ? "Skin/" : "") + entry.path().filename().string();
    zip_source_t* source = zip_source_file(archive, entry.path().c_str(), 0, -1);
    added = added && source != nullptr && zip_file_add(archive, member.c_str(), source, ZIP_FL_OVERWRITE) >= 0;
  }
  // libzip reads the source files only while closing, so the folder must stay until this call
  // returns. zip_close stands first in the condition so that it runs even when adding a member
  // failed.
  const bool written = zip_close(archive) == 0 && added;
  fs::remove_all(files);
  return written;
}

}  // namespace classic_fixture
