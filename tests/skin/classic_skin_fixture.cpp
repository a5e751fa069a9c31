#include "classic_skin_fixture.h"

#include <zip.h>

#include <QImage>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/bmp_fixture.h"

namespace classic_fixture {

const char* const kCornerRegion =
    "[Normal]\r\nNumPoints=5\r\nPointList=0,0, 275,0, 275,100, 259,116, 0,116\r\n"
    "[Equalizer]\r\nNumPoints=4\r\nPointList=0,0, 1,0, 1,1, 0,1\r\n";

namespace {

namespace fs = std::filesystem;

TestPicture Main() {
  TestPicture main(275, 116, kMain);
  main.Fill(kBlackLeft, kBlackTop, kBlackRight - kBlackLeft, kBlackBottom - kBlackTop, 0x000000);
  main.Set(kBlackPixelX, kBlackPixelY, 0x000000);
  return main;
}

TestPicture TitleBar() {
  TestPicture bar(344, 87, kTitleBarOther);
  bar.Fill(27, 0, 275, 14, kTitleBar);
  bar.Fill(18, 0, 9, 9, kClose);
  bar.Fill(18, 9, 9, 9, kClosePressed);
  return bar;
}

TestPicture ControlButtons() {
  TestPicture buttons(136, 36, 0x101010);
  const struct {
    int x, width, height;
    std::uint32_t normal, pressed;
  } pieces[] = {{23, 23, 18, kPlay, kPlayPressed},
                {46, 23, 18, kPause, kPausePressed},
                {69, 23, 18, kStop, kStopPressed},
                {114, 22, 16, kEject, kEjectPressed}};
  for (const auto& p : pieces) {
    buttons.Fill(p.x, 0, p.width, p.height, p.normal);
    buttons.Fill(p.x, p.height, p.width, p.height, p.pressed);
  }
  return buttons;
}

TestPicture PositionBar() {
  TestPicture bar(307, 10, kPositionBar);
  bar.Fill(248, 0, 29, 10, kPositionThumb);
  bar.Fill(278, 0, 29, 10, kPositionThumbPressed);
  return bar;
}

TestPicture Volume() {
  TestPicture volume(68, 433, kOtherVolumeBars);
  volume.Fill(0, 0, 68, 13, kFirstVolumeBar);
  volume.Fill(15, 422, 14, 11, kVolumeThumb);
  volume.Fill(0, 422, 14, 11, kVolumeThumbPressed);
  return volume;
}

TestPicture Numbers() {
  TestPicture numbers(99, 13, 0x000000);
  for (int k = 0; k < 10; ++k) {
    for (int i = 0; i < k; ++i) numbers.Set(9 * k + i, kDigitInkRow, kInk);
    numbers.Set(9 * k + 4, 12, kInk);
  }
  return numbers;
}

void WritePng(const std::string& file, const TestPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, 0xFF000000u | picture.pixels[y * picture.width + x]);
  image.save(QString::fromStdString(file), "PNG");
}

std::string Name(const char* name, const Options& options) {
  std::string text = name;
  if (options.upperCase)
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void WriteFolder(const std::string& folder, const Options& options) {
  fs::create_directories(folder);
  const std::string at = folder + "/";
  if (options.png)
    WritePng(at + Name("main.png", options), Main());
  else
    WriteBmp(at + Name("main.bmp", options), Main());
  WriteBmp(at + Name("titlebar.bmp", options), TitleBar());
  WriteBmp(at + Name("cbuttons.bmp", options), ControlButtons());
  WriteBmp(at + Name("posbar.bmp", options), PositionBar());
  WriteBmp(at + Name("volume.bmp", options), Volume());
  WriteBmp(at + Name("numbers.bmp", options), Numbers());
  if (options.mainBytes) fs::resize_file(at + Name("main.bmp", options), options.mainBytes);
  if (options.region) std::ofstream(at + Name("region.txt", options), std::ios::binary) << options.region;
  if (options.leaveOut) fs::remove(at + Name(options.leaveOut, options));
}

bool WriteArchive(const std::string& file, const Options& options) {
  const fs::path files = fs::path(file).parent_path() / (fs::path(file).filename().string() + ".files");
  WriteFolder(files.string(), options);
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  bool added = true;
  for (const auto& entry : fs::directory_iterator(files)) {
    const std::string member = (options.inSubfolder ? "Skin/" : "") + entry.path().filename().string();
    zip_source_t* source = zip_source_file(archive, entry.path().c_str(), 0, -1);
    added = added && source != nullptr && zip_file_add(archive, member.c_str(), source, ZIP_FL_OVERWRITE) >= 0;
  }
  const bool written = zip_close(archive) == 0 && added;
  fs::remove_all(files);
  return written;
}

}  // namespace classic_fixture
