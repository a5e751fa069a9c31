// bramble-skin as a skin author runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixture_player.h"
#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"

namespace {

struct ToolRun {
  int exitCode;
  std::string output;
};

ToolRun Tool(const std::string& arguments) {
  const std::string command = std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/bramble-skin " + arguments;
  ToolRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(SkinTool, CheckPrintsTheDescriptionWithPositionsAsWritten) {
  SkinTestFolder folder;
  folder.Write("p/layout.txt",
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
  if (!GetParam().layout.empty()) folder.Write("p/layout.txt", GetParam().layout);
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
  folder.Write("player/one/layout.txt", "#name One\r\n#author \"Q\"\r\n");
  folder.Write("player/two/nothing.txt", "");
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
  CFile file;
  ASSERT_EQ(file.Read(out), 0);
  BmpImage image;
  ASSERT_TRUE(DecodeBmp(file.GetMemory(), file.GetSize(), image));
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 40);
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(10, 16), fixture::kBackground);
  EXPECT_EQ(at(11, 37), fixture::kPointer);
  EXPECT_EQ(at(fixture::kPlayX + 4, fixture::kButtonY + 4), fixture::kState[3]);  // Play starts disabled
  EXPECT_EQ(at(fixture::kStopX + 4, fixture::kButtonY + 4), fixture::kState[3]);
}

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
  CFile file;
  ASSERT_EQ(file.Read(out), 0);
  BmpImage image;
  ASSERT_TRUE(DecodeBmp(file.GetMemory(), file.GetSize(), image));
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(61, 37), 0x123456u);
  EXPECT_EQ(at(63, 39), 0x123456u);
  EXPECT_EQ(at(60, 36), fixture::kBackground);  // its key pixel
}

TEST(SkinTool, RenderOfABrokenPlayerFails) {
  SkinTestFolder folder;
  folder.Write("player/bad/layout.txt", "#window 1\r\n");
  EXPECT_EQ(Tool("render " + folder.Path("player/bad") + " " + folder.Path("x.bmp")).exitCode, 1);
  EXPECT_FALSE(CFile::Exists(folder.Path("x.bmp")));
}

}  // namespace
