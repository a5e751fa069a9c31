// The skin authors' tools end to end: archives made by bramble-pack are
// read back through the file layer as the player reads them, and
// bramble-vxa's pictures load as skin images.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"
#include "kit/surface/dib32.h"
#include "support/bmp_fixture.h"
#include "support/temp_folder.h"

namespace {

// BRAMBLE_BUILD_DIR must be set in the test's environment, because a std::string cannot be built
// from the null pointer getenv returns otherwise.
std::string Tool(const char* name) { return std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/" + name; }

class Tools : public ::testing::Test {
 protected:
  // Relative names given to CFile then resolve in the same folder the tools are started in, so
  // both sides mean the same files.
  void SetUp() override { CFile::SetBaseDirectory(folder_.Path()); }

  // Runs a tool in the temporary folder; its exit status.
  int Run(const char* tool, const std::string& arguments) {
    // The arguments stay unquoted so that the shell splits them into words. Each run overwrites
    // out.txt and err.txt, so a test has to look at them before it runs the next tool.
    const std::string command =
        "cd '" + folder_.Path() + "' && '" + Tool(tool) + "' " + arguments + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. The -1 for an abnormal end cannot be
    // confused with an exit code, which lies between 0 and 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string ReadThroughFileLayer(const std::string& name) {
    CFile file;
    // A failed read becomes a text that no expected content equals, so the comparison in the test
    // fails and shows why.
    if (file.Read(name) != 0) return "<unreadable>";
    return std::string(reinterpret_cast<const char*>(file.GetMemory()), file.GetSize());
  }

  TempFolder folder_;
};

TEST_F(Tools, ArchivesReadBackThroughTheFileLayer) {
  const std::string layout = "#main_window 0 0 0 0 320 120\r\n";
  const std::string picture(6000, 'p');
  folder_.Put("src/LAYOUT.TXT", layout);
  folder_.Put("src/Back.BMP", picture);
  for (const char* options : {"--v1", "--v2", "--v2 --pack", "--pack --scramble", "--v1 --scramble"}) {
    // The folder gets no files of its own, so what is read below player/default can only come from
    // player/default.dat beside it.
    std::filesystem::create_directories(folder_.Path() + "player/default");
    ASSERT_EQ(Run("bramble-pack", std::string("create ") + options + " player/default.dat src/LAYOUT.TXT src/Back.BMP"),
              0)
        << options << ": " << folder_.Get("err.txt");
    // The entry was packed as LAYOUT.TXT from src/, yet is found in lower case and without that
    // folder: lookup ignores case, and archive names drop the source path.
    EXPECT_EQ(ReadThroughFileLayer("player/default/layout.txt"), layout) << options;
    EXPECT_EQ(ReadThroughFileLayer("player/default/back.bmp"), picture) << options;
    EXPECT_FALSE(CFile::Exists("player/default/layout.txt")) << "the existence test does not look into archives";
    ASSERT_EQ(Run("bramble-pack", "cat player/default.dat layout.TXT"), 0);
    EXPECT_EQ(folder_.Get("out.txt"), layout);
  }
  // The last archive: version 1, two 40-byte records, scrambled content.
  ASSERT_EQ(Run("bramble-pack", "list player/default.dat"), 0);
  // The first offset is 92 = 12 bytes of header + 2 records of 40. The layout has 30 characters
  // and the scramble marker adds 4, giving 34, so the second entry starts at 92 + 34 = 126; the
  // picture likewise grows from 6000 to 6004.
  EXPECT_EQ(folder_.Get("out.txt"),
            "{\"name\":\"LAYOUT.TXT\",\"offset\":92,\"size\":34,\"stored\":34}\n"
            "{\"name\":\"Back.BMP\",\"offset\":126,\"size\":6004,\"stored\":6004}\n");
}

TEST_F(Tools, PackedEntriesAreListedSmaller) {
  folder_.Put("zeros.bin", std::string(4000, '\0'));
  ASSERT_EQ(Run("bramble-pack", "create --pack a.dat zeros.bin"), 0);
  ASSERT_EQ(Run("bramble-pack", "list a.dat"), 0);
  // Equal positions mean that the first size field is the one that starts with 4000, so the
  // listing gives the unpacked size even for a packed entry.
  EXPECT_EQ(folder_.Get("out.txt").find("\"size\":4000"), folder_.Get("out.txt").find("\"size\":"));
  EXPECT_EQ(folder_.Get("out.txt").find("\"stored\":4000"), std::string::npos);
}

TEST_F(Tools, ScrambledPlainFilesAreReadUnscrambled) {
  folder_.Put("plain.txt", "secret\r\n");
  ASSERT_EQ(Run("bramble-pack", "scramble plain.txt mixed.txt"), 0);
  EXPECT_NE(folder_.Get("mixed.txt"), "secret\r\n");
  // The marker is stored in the clear at the front; it is how the file layer recognises scrambled
  // content outside an archive too.
  EXPECT_EQ(folder_.Get("mixed.txt").substr(0, 4), "RPK1");
  EXPECT_EQ(ReadThroughFileLayer("mixed.txt"), "secret\r\n");
  ASSERT_EQ(Run("bramble-pack", "unscramble mixed.txt back.txt"), 0);
  EXPECT_EQ(folder_.Get("back.txt"), "secret\r\n");
  // Asking the tool to unscramble an unmarked file is an error, whereas the file layer simply
  // reads such a file as it is.
  EXPECT_EQ(Run("bramble-pack", "unscramble plain.txt x.txt"), 1);
}

TEST_F(Tools, PackErrorsAreOneLine) {
  folder_.Put("broken.dat", "rumapkEx\x05");
  // The cases cover no command, damaged and missing archives, create without inputs, packing asked
  // of version 1, a missing input and an unknown command. Each must end with status 1 and a single
  // line, so a script can rely on both.
  for (const char* arguments : {"", "list broken.dat", "list missing.dat", "cat broken.dat a", "create out.dat",
                                "create --v1 --pack out.dat broken.dat", "create out.dat missing.bin", "frobnicate"}) {
    EXPECT_EQ(Run("bramble-pack", arguments), 1) << arguments;
    const std::string error = folder_.Get("err.txt");
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << arguments << ": " << error;
  }
}

TEST_F(Tools, VxaToolMakesEncodesDecodesAndDescribes) {
  // The first pixel's blue rises from 0x80 to 0xC0, which gives alpha 255 - 64 = 0xBF. The second
  // goes from 0 to 255, which gives alpha 0, so it is fully transparent.
  const auto black = bmp_fixture::Make(2, 1, 24, {0x00000080u, 0x00000000u});
  const auto white = bmp_fixture::Make(2, 1, 24, {0x000000C0u, 0x00FFFFFFu});
  folder_.Put("b.bmp", black);
  folder_.Put("w.bmp", white);
  ASSERT_EQ(Run("bramble-vxa", "make b.bmp w.bmp made.vxa"), 0) << folder_.Get("err.txt");
  CDIB32 made;
  ASSERT_EQ(made.Load("made.vxa"), 0);
  EXPECT_EQ(made.GetPixel(0, 0), 0xBF000080u);
  EXPECT_EQ(made.GetPixel(1, 0), 0x00000000u);

  ASSERT_EQ(Run("bramble-vxa", "decode made.vxa made.bmp"), 0);
  ASSERT_EQ(Run("bramble-vxa", "encode made.bmp again.vxa --raw"), 0);
  CDIB32 again;
  ASSERT_EQ(again.Load("again.vxa"), 0);
  EXPECT_EQ(again.GetPixel(0, 0), 0xBF000080u) << "alpha survives decode and encode";
  ASSERT_EQ(Run("bramble-vxa", "info again.vxa"), 0);
  // Two pixels of four bytes make rawSize 8, and raw storage makes dataSize the same.
  EXPECT_EQ(folder_.Get("out.txt"), "{\"width\":2,\"height\":1,\"compressed\":0,\"rawSize\":8,\"dataSize\":8}\n");

  ASSERT_EQ(Run("bramble-vxa", "encode b.bmp opaque.vxa"), 0);
  CDIB32 opaque;
  ASSERT_EQ(opaque.Load("opaque.vxa"), 0);
  EXPECT_EQ(opaque.GetPixel(0, 0), 0xFF000080u) << "a picture without alpha becomes opaque";

  const auto wide = bmp_fixture::Make(3, 1, 24, {0, 0, 0});
  folder_.Put("wide.bmp", wide);
  // In turn: pictures of different widths, a bitmap where a vxa is expected, a missing file, and a
  // command without its arguments.
  for (const char* arguments : {"make b.bmp wide.bmp x.vxa", "decode b.bmp x.bmp", "info missing.vxa", "encode"}) {
    EXPECT_EQ(Run("bramble-vxa", arguments), 1) << arguments;
    EXPECT_FALSE(folder_.Get("err.txt").empty());
  }
}

// A pair given white first is still written, with a warning that names
// both files; a file that is no vxa is not described.
TEST_F(Tools, VxaToolWarnsOfASwappedPairAndChecksTheMagic) {
  const auto black = bmp_fixture::Make(2, 1, 24, {0x00000080u, 0x00000000u});
  const auto white = bmp_fixture::Make(2, 1, 24, {0x000000C0u, 0x00FFFFFFu});
  folder_.Put("b.bmp", std::string(black.begin(), black.end()));
  folder_.Put("w.bmp", std::string(white.begin(), white.end()));
  ASSERT_EQ(Run("bramble-vxa", "make b.bmp w.bmp right.vxa"), 0);
  EXPECT_EQ(folder_.Get("err.txt"), "");
  // The swap is only a warning: the status stays 0 and the text goes to standard error, which was
  // empty for the right order.
  ASSERT_EQ(Run("bramble-vxa", "make w.bmp b.bmp swapped.vxa"), 0);
  EXPECT_NE(folder_.Get("err.txt").find("w.bmp is brighter than b.bmp: black and white look swapped"),
            std::string::npos)
      << folder_.Get("err.txt");

  // At 44 bytes the file is longer than the 24-byte vxa header, so it is refused for its first
  // bytes and not for its length. The tool is stricter here than vxa::Decode, which does not look
  // at them.
  folder_.Put("fake.vxa", "png!" + std::string(40, '\0'));
  EXPECT_EQ(Run("bramble-vxa", "info fake.vxa"), 1);
  EXPECT_EQ(folder_.Get("err.txt"), "bramble-vxa: fake.vxa is no vxa file: it does not start with \"vxa\"\n");
  EXPECT_EQ(folder_.Get("out.txt"), "");
}

// --help prints the usage on standard output and succeeds, for every tool.
TEST_F(Tools, HelpPrintsTheUsageAndSucceeds) {
  for (const char* tool : {"bramble-vxa", "bramble-pack", "bramble-skin", "bramble-media"}) {
    EXPECT_EQ(Run(tool, "--help"), 0) << tool;
    EXPECT_TRUE(folder_.Get("out.txt").starts_with(std::string("usage: ") + tool)) << folder_.Get("out.txt");
    EXPECT_EQ(folder_.Get("err.txt"), "") << tool;
  }
}

}  // namespace
