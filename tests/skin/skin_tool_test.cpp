// bramble-skin as a skin author runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture_player.h"
#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"

namespace {

struct ToolRun {
  int exitCode;
  std::string output;
};

ToolRun RunProgram(const std::string& program, const std::string& arguments) {
  const std::string command = std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/" + program + " " + arguments;
  ToolRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ToolRun Tool(const std::string& arguments) { return RunProgram("bramble-skin", arguments); }

// The picture a render wrote; empty (0 x 0) when there is none.
BmpImage ReadFrame(const std::string& file) {
  CFile bmp;
  BmpImage image;
  if (bmp.Read(file) != 0 || !DecodeBmp(bmp.GetMemory(), bmp.GetSize(), image)) return {};
  return image;
}

// Image viewers show a BMP's alpha: a preview must be opaque everywhere.
::testing::AssertionResult IsOpaque(const BmpImage& image) {
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    if (image.pixels[i] >> 24 != 0xFF)
      return ::testing::AssertionFailure() << "pixel " << i % image.width << "," << i / image.width << " has alpha "
                                           << (image.pixels[i] >> 24);
  return ::testing::AssertionSuccess();
}

TEST(SkinTool, CheckPrintsTheDescriptionWithPositionsAsWritten) {
  SkinTestFolder folder;
  folder.Put("p/layout.txt",
               "#name Tiny\r\n#window 40, 20\r\n#movie 1, 2, 3, 4\r\n#main_window img\\Back.bmp, 0, 0, 40, 20, 0, 0\r\n"
               "#btn_exit1 btn.bmp , 0, 0, 8, 8, -9, -1\r\n#BTN_EXIT2 img\\Back.bmp, 8, 0, 8, 8, 2, 3\r\n");
  const ToolRun run = Tool("check " + folder.Path("p"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output,
            "{\"result\":0,\"name\":\"Tiny\",\"window\":[40,20],\"movie\":[1,2,3,4],"
            "\"images\":[\"img\\\\Back.bmp\",\"btn.bmp \"],\"parts\":["
            "{\"name\":\"#main_window\",\"image\":0,\"src\":[0,0,40,20],\"pos\":[0,0]},"
            "{\"name\":\"#btn_exit1\",\"image\":1,\"src\":[0,0,8,8],\"pos\":[-9,-1]},"
            "{\"name\":\"#btn_exit2\",\"image\":0,\"src\":[8,0,8,8],\"pos\":[2,3]}]}\n");
}

struct FailureCase {
  const char* name;
  std::string layout;  // empty: no layout file at all
  std::string output;
};

class SkinToolFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SkinToolFailure, ReportsTheResultAndLine) {
  SkinTestFolder folder;
  if (!GetParam().layout.empty()) folder.Put("p/layout.txt", GetParam().layout);
  const ToolRun run = Tool("check " + folder.Path("p"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Skin, SkinToolFailure,
    ::testing::Values(
        FailureCase{"Malformed", "#window 1, 1\r\n#movie 0,0,0,0\r\n#main_window a.bmp, 1, 2, 3, 4, 5\r\n",
                    "{\"result\":-1,\"line\":3}\n"},
        FailureCase{"TooLong", "#name x\n#window 1, 1\n" + std::string(300, '/') + "\n", "{\"result\":2,\"line\":1}\n"},
        FailureCase{"NoFile", "", "{\"result\":-1}\n"},
        FailureCase{"NoBackground", "#window 1, 1\r\n#movie 0,0,0,0\r\n", "{\"result\":-1}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkinTool, ListPrintsTheCatalogue) {
  SkinTestFolder folder;
  folder.Put("player/one/layout.txt", "#name One\r\n#author \"Q\"\r\n");
  folder.Put("player/two/nothing.txt", "");
  const ToolRun run = Tool("list " + folder.Path(""));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "[{\"folder\":\"one\",\"name\":\"One\",\"author\":\"\\\"Q\\\"\"}]\n");
}

TEST(SkinTool, RenderWritesOneFrameWithThePointer) {
  SkinTestFolder folder;
  fixture::WritePlayer(folder, "preview");
  const std::string out = folder.Path("frame.bmp");
  const ToolRun run = Tool("render " + folder.Path("player/preview") + " " + out + " --mouse 10,36");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const BmpImage image = ReadFrame(out);
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 40);
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(10, 16), fixture::kBackground);
  EXPECT_EQ(at(11, 37), fixture::kPointer);
  EXPECT_EQ(at(fixture::kPlayX + 4, fixture::kButtonY + 4), fixture::kState[3]);  // Play starts disabled
  EXPECT_EQ(at(fixture::kStopX + 4, fixture::kButtonY + 4), fixture::kState[3]);
  EXPECT_TRUE(IsOpaque(image));
}

struct ArchiveCase {
  const char* name;
  bool emptyFolder;  // the archive lies beside an empty folder, else beside none
  std::string argument;  // how PLAYERDIR is written, relative to the test folder
};
void PrintTo(const ArchiveCase& c, std::ostream* out) { *out << c.name; }

class SkinToolArchive : public ::testing::TestWithParam<ArchiveCase> {};

// A player shipped as player/NAME.dat alone, its mute images a vxa made at
// load from a pair in the archive. The preview shows it, opaque, and
// leaves the author's folder as it was.
TEST_P(SkinToolArchive, RenderFindsThePlayerInItsArchive) {
  SkinTestFolder folder;
  std::string layout = fixture::Layout();
  for (std::size_t at = layout.find("six.bmp"); at != std::string::npos; at = layout.find("six.bmp", at))
    layout.replace(at, 7, "six.vxa");
  fixture::WritePlayer(folder, "source", layout);
  std::filesystem::copy_file(folder.Path("player/source/six.bmp"), folder.Path("player/source/six_b.bmp"));
  std::filesystem::copy_file(folder.Path("player/source/six.bmp"), folder.Path("player/source/six_w.bmp"));
  std::string members;
  for (const char* member : {"layout.txt", "back.bmp", "buttons.bmp", "six_b.bmp", "six_w.bmp", "digits.bmp",
                             "slider.bmp", "cursor.bmp"})
    members += " " + folder.Path("player/source/") + member;
  ASSERT_EQ(RunProgram("bramble-pack", "create --v2 --pack " + folder.Path("player/Packed.DAT") + members).exitCode, 0);
  if (GetParam().emptyFolder) std::filesystem::create_directories(folder.Path("player/packed"));

  const std::string out = folder.Path("frame.bmp");
  const ToolRun run = Tool("render " + folder.Path(GetParam().argument) + " " + out);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const BmpImage image = ReadFrame(out);
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 40);
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(10, 16), fixture::kBackground);
  EXPECT_EQ(at(fixture::kPlayX + 4, fixture::kButtonY + 4), fixture::kState[3]);
  EXPECT_EQ(at(fixture::kMuteX + 4, fixture::kRow2Y + 4), fixture::kSixState[3]);  // from the made vxa
  EXPECT_TRUE(IsOpaque(image));
  if (GetParam().emptyFolder) {
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("player/packed")));
  }
  else EXPECT_FALSE(std::filesystem::exists(folder.Path("player/packed")));
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinToolArchive,
                         ::testing::Values(ArchiveCase{"BesideAnEmptyFolder", true, "player/packed"},
                                           ArchiveCase{"WrittenWithATrailingSlash", true, "player/packed/"},
                                           ArchiveCase{"WithoutAFolder", false, "player/packed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkinTool, RenderDrawsTheSkinImageOverTheBottomRightCorner) {
  SkinTestFolder folder;
  std::string layout = fixture::Layout();
  for (std::size_t at = layout.find("#btn_exit"); at != std::string::npos; at = layout.find("#btn_exit", at))
    layout.replace(at, 1, "/");  // nothing over the corner
  fixture::WritePlayer(folder, "preview", layout);
  TestPicture corner(4, 4, 0x123456);
  corner.Set(0, 0, fixture::kKey);  // its top-left pixel is its colour key
  WriteBmp(folder.Path("corner.bmp"), corner);
  const std::string out = folder.Path("frame.bmp");
  ASSERT_EQ(Tool("render " + folder.Path("player/preview") + " " + out + " --skin-image " + folder.Path("corner.bmp"))
                .exitCode,
            0);
  const BmpImage image = ReadFrame(out);
  ASSERT_EQ(image.width, 64);
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(61, 37), 0x123456u);
  EXPECT_EQ(at(63, 39), 0x123456u);
  EXPECT_EQ(at(60, 36), fixture::kBackground);  // its key pixel
}

TEST(SkinTool, RenderOfABrokenPlayerFails) {
  SkinTestFolder folder;
  folder.Put("player/bad/layout.txt", "#window 1\r\n");
  EXPECT_EQ(Tool("render " + folder.Path("player/bad") + " " + folder.Path("x.bmp")).exitCode, 1);
  EXPECT_FALSE(CFile::Exists(folder.Path("x.bmp")));
}

}  // namespace
