// bramble-skin as a skin author runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QByteArray>
#include <QBuffer>
#include <QImage>
#include <sstream>
#include <vector>

#include "classic_skin_fixture.h"
#include "fixture_player.h"
#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"

namespace {

// Runs the built programs through a shell and checks their exit codes, what they print and the
// files they leave. A test sets up a SkinTestFolder, fills it with layouts, pictures or archives,
// and calls RunProgram, directly or by Tool, which hands back a ToolRun. The folder must be made
// first, because the program inherits the data and cache folders it sets in the environment.
// Standard error is not caught by itself: a test that needs it redirects it in the arguments, to
// said.txt or into the output. Rendered frames come back through ReadFrame and are compared by
// pixel. BRAMBLE_BUILD_DIR must be set, and BRAMBLE_SOURCE_DIR for the guide's examples.
struct ToolRun {
  // Stays -1 when the pipe cannot be opened or the shell does not exit normally, so it matches
  // neither the 0 nor the 1 that tests expect.
  int exitCode;
  // Standard output alone, byte for byte with its line ends, unless the arguments hold 2>&1.
  std::string output;
};

// Shell assignments written before the program, so they hold for that one process. LC_ALL outranks
// LC_MESSAGES and LANG, and the empty LANGUAGE hides a list of languages the tester may have set.
constexpr const char* kEnglish = "LC_ALL=C LANGUAGE=";
// LC_ALL and LC_MESSAGES outrank LANG, so both are emptied, which counts as unset; otherwise the
// tester's own settings would win over the Japanese LANG.
constexpr const char* kJapanese = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8";

// Runs a program of the build in folder (the current one when empty), in
// the environment given (English unless told); its standard output and
// exit code.
ToolRun RunProgram(const std::string& program, const std::string& arguments, const std::string& folder = "",
                   const std::string& environment = kEnglish) {
  // A path starting with "../" is left alone and resolved by the shell after the cd, so a test can
  // run its own copy of the tool; other names are looked up in the build folder. The inner
  // parentheses make a std::string first, as two C strings cannot be added.
  const std::string path = program.starts_with("../") ? program : std::getenv("BRAMBLE_BUILD_DIR") + ("/" + program);
  // Gives for example: cd '/tmp/t' && LC_ALL=C LANGUAGE= /build/bramble-skin check p 2>said.txt.
  // The && keeps the program from running in the wrong folder when cd fails. The arguments are
  // left unquoted on purpose, so quotes, redirections and $(...) in them work as in a shell; a
  // path with a space must bring its own quotes.
  const std::string command =
      (folder.empty() ? "" : "cd '" + folder + "' && ") + environment + " " + path + " " + arguments;
  ToolRun run{-1, {}};
  // Mode "r" connects the command's standard output alone; its standard error goes wherever the
  // test's own goes unless redirected.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // The pipe is read to its end before pclose: closing it while the program still writes could
  // kill it with SIGPIPE and spoil the exit code. Appending by count keeps zero bytes.
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  // pclose waits for the shell and returns a wait status, not an exit code, so it has to be taken
  // apart: an exit with 1 is not the number 1 here.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs in the test's current folder and in English, so the paths in the arguments are full ones
// made with folder.Path.
ToolRun Tool(const std::string& arguments) { return RunProgram("bramble-skin", arguments); }

// A copy of bramble-skin in a program folder of the test's own, so it
// writes players there.
void CopyTool(const SkinTestFolder& folder, const std::string& programFolder) {
  // copy_file does not make missing parent folders, and it throws if the target exists, so a test
  // copies the tool once into a given folder. The copy keeps the file's permissions and so stays
  // executable.
  std::filesystem::create_directories(folder.Path(programFolder));
  std::filesystem::copy_file(std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/bramble-skin",
                             folder.Path(programFolder + "/bramble-skin"));
}

// The picture a render wrote; empty (0 x 0) when there is none.
BmpImage ReadFrame(const std::string& file) {
  CFile bmp;
  BmpImage image;
  // Read gives 0 on success, and the decoder is reached only then. A failed decode returns a new
  // empty image, so nothing half filled in gets out; callers notice by asserting the size first.
  if (bmp.Read(file) != 0 || !DecodeBmp(bmp.GetMemory(), bmp.GetSize(), image)) return {};
  return image;
}

// Image viewers show a BMP's alpha: a preview must be opaque everywhere.
::testing::AssertionResult IsOpaque(const BmpImage& image) {
  // Alpha is the top byte of a pixel, and pixels lie row by row, so the index gives the place:
  // with a width of 64, index 130 is x = 130 % 64 = 2, y = 130 / 64 = 2. An empty image passes,
  // which is why callers assert the width and height before this.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    if (image.pixels[i] >> 24 != 0xFF)
      return ::testing::AssertionFailure() << "pixel " << i % image.width << "," << i / image.width << " has alpha "
                                           << (image.pixels[i] >> 24);
  return ::testing::AssertionSuccess();
}

// The odd spellings in the layout are the point: the space before the comma stays in "btn.bmp ",
// negative places are printed unresolved, and #BTN_EXIT2 comes out in lower case. The picture
// named twice is listed once, and both parts refer to it as image 0.
TEST(SkinTool, CheckPrintsTheDescriptionWithPositionsAsWritten) {
  SkinTestFolder folder;
  folder.Put("p/layout.txt",
               "#name Tiny\r\n#window 40, 20\r\n#movie 1, 2, 3, 4\r\n#main_window img\\Back.bmp, 0, 0, 40, 20, 0, 0\r\n"
               "#btn_exit1 btn.bmp , 0, 0, 8, 8, -9, -1\r\n#BTN_EXIT2 img\\Back.bmp, 8, 0, 8, 8, 2, 3\r\n");
  // Neither picture exists in the folder, yet the check succeeds: a missing picture is a warning
  // on standard error and leaves the exit code and this output alone.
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
  // The whole of standard output, compared exactly, final line feed included.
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
        FailureCase{"TooLong", "#name x\n#window 1, 1\n" + std::string(300, '/') + "\n", "{\"result\":2,\"line\":3}\n"},
        FailureCase{"NoFile", "", "{\"result\":-1}\n"},
        FailureCase{"NoBackground", "#window 1, 1\r\n#movie 0,0,0,0\r\n", "{\"result\":-1}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder "two" holds no layout.txt and so is left out of the list. The quotes round the
// author's name are part of the value and come out escaped.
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
  // ASSERT rather than EXPECT, here and for the size below, because the pixel lookups index
  // straight into the image and would run past the end of an empty one.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const BmpImage image = ReadFrame(out);
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 40);
  // Drops the alpha byte, since the fixture's colours are plain RGB; opacity is checked separately
  // by IsOpaque.
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(10, 16), fixture::kBackground);
  // One pixel right of and below the place given with --mouse, so it lies within the pointer's
  // picture.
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
// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it the
// struct would be shown as raw bytes.
void PrintTo(const ArchiveCase& c, std::ostream* out) { *out << c.name; }

class SkinToolArchive : public ::testing::TestWithParam<ArchiveCase> {};

// A player shipped as player/NAME.dat alone, its mute images a vxa made at
// load from a pair in the archive. The preview shows it, opaque, and
// leaves the author's folder as it was.
TEST_P(SkinToolArchive, RenderFindsThePlayerInItsArchive) {
  SkinTestFolder folder;
  std::string layout = fixture::Layout();
  // Both names are seven characters long, so the replacement shifts nothing. The next search may
  // start at the same place, because "six.vxa" no longer matches there and the loop moves on.
  for (std::size_t at = layout.find("six.bmp"); at != std::string::npos; at = layout.find("six.bmp", at))
    layout.replace(at, 7, "six.vxa");
  fixture::WritePlayer(folder, "source", layout);
  // The two halves of the pair are the same picture, so the vxa made from them shows the original
  // colours, as the kSixState check below expects.
  std::filesystem::copy_file(folder.Path("player/source/six.bmp"), folder.Path("player/source/six_b.bmp"));
  std::filesystem::copy_file(folder.Path("player/source/six.bmp"), folder.Path("player/source/six_w.bmp"));
  // Lists the pair but not six.bmp itself, and there is no six.vxa either, so the mute pictures
  // can come only from a vxa made out of the pair.
  std::string members;
  for (const char* member : {"layout.txt", "back.bmp", "buttons.bmp", "six_b.bmp", "six_w.bmp", "digits.bmp",
                             "slider.bmp", "cursor.bmp"})
    members += " " + folder.Path("player/source/") + member;
  // The archive is named Packed.DAT while the cases ask for "packed", so the lookup must ignore
  // case in both the name and the extension.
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
  // The vxa has to be made during the render, so this shows that it was not put in the author's
  // folder, and that a folder which was not there is not created.
  if (GetParam().emptyFolder) {
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("player/packed")));
  }
  else EXPECT_FALSE(std::filesystem::exists(folder.Path("player/packed")));
}

// With a trailing slash nothing follows the last '/', so taking the text after it as the player's
// name would give an empty one; the tool must still arrive at "packed".
INSTANTIATE_TEST_SUITE_P(Skin, SkinToolArchive,
                         ::testing::Values(ArchiveCase{"BesideAnEmptyFolder", true, "player/packed"},
                                           ArchiveCase{"WrittenWithATrailingSlash", true, "player/packed/"},
                                           ArchiveCase{"WithoutAFolder", false, "player/packed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkinTool, RenderDrawsTheSkinImageOverTheBottomRightCorner) {
  SkinTestFolder folder;
  std::string layout = fixture::Layout();
  // Turns "#btn_exit1" into "/btn_exit1", which is no key, so the line is ignored. The changed
  // text no longer matches, so searching again from the same place ends.
  for (std::size_t at = layout.find("#btn_exit"); at != std::string::npos; at = layout.find("#btn_exit", at))
    layout[at] = '/';  // nothing over the corner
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
  // A 4 x 4 image in the corner of the 64 x 40 window covers 60 to 63 across and 36 to 39 down.
  // This pixel and the window's last one take its colour, while its first pixel, at 60,36, lets
  // the background through.
  EXPECT_EQ(at(61, 37), 0x123456u);
  EXPECT_EQ(at(63, 39), 0x123456u);
  EXPECT_EQ(at(60, 36), fixture::kBackground);  // its key pixel
}

TEST(SkinTool, RenderOfABrokenPlayerFails) {
  SkinTestFolder folder;
  // #window needs two numbers and has one, so loading fails before there is a frame to write; the
  // output file must not appear at all, not even empty.
  folder.Put("player/bad/layout.txt", "#window 1\r\n");
  EXPECT_EQ(Tool("render " + folder.Path("player/bad") + " " + folder.Path("x.bmp")).exitCode, 1);
  EXPECT_FALSE(CFile::Exists(folder.Path("x.bmp")));
}

// What bramble-skin check says on standard error about a broken layout,
// in English, naming the layout as its folder was written.
struct DiagnosticCase {
  const char* name;
  std::string layout;
  // The lines expected on standard error, in order and without line ends; empty when the tool must
  // say nothing.
  std::vector<std::string> said;
  // Warnings and notes leave it at 0; an error makes it 1.
  int exitCode;
};
void PrintTo(const DiagnosticCase& c, std::ostream* out) { *out << c.name; }

// A window, a movie and a background that are fine, then the lines given.
std::string Sound(std::initializer_list<std::string> lines) {
  std::string text = "#window 20, 10\r\n#movie 0, 0, 0, 0\r\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline removes the line feed only, so a carriage return stays at the end of its line. Empty
  // text gives no lines at all, and a final line feed adds no empty one.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SkinToolDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(SkinToolDiagnostics, NameTheLineAndTheReason) {
  SkinTestFolder folder;
  folder.Put("p/layout.txt", GetParam().layout);
  // The cases share this one picture, and the figures in their messages follow from its 20 x 10
  // pixels; changing its size changes what they must expect.
  WriteBmp(folder.Path("p/back.bmp"), TestPicture(20, 10, 0x123456));
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(0x336699);
  // The explicit "PNG" overrides the format Qt would choose from the file's extension.
  png.save(QString::fromStdString(folder.Path("p/face.bmp")), "PNG");  // a PNG named .bmp
  // Runs inside the test folder with the short path p, because the messages repeat the path as
  // written: they begin with p/layout.txt, not with a temporary folder's name.
  const ToolRun run = RunProgram("bramble-skin", "check p 2>" + folder.Path("said.txt"), folder.Path(""));
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  CFile said;
  ASSERT_EQ(said.Read(folder.Path("said.txt")), 0);
  EXPECT_EQ(LinesOf(std::string(reinterpret_cast<const char*>(said.GetMemory()), said.GetSize())), GetParam().said);
}

// The numbers sit close to the limits. "// " and 252 letters make 255 bytes, one over the 254
// allowed. Twelve glyphs 2 wide need 24 pixels of a 20-pixel picture. A source rectangle at 18
// with a width of 4 ends at 22. #playtime1 has glyphs 1 wide but is measured as 5 x 4, so at 16 it
// ends at 21, outside the 20-pixel window. A place of -1 is reported as 20, that is 20 - 1 + 1.
INSTANTIATE_TEST_SUITE_P(
    Skin, SkinToolDiagnostics,
    ::testing::Values(
        DiagnosticCase{"Fine", Sound({"#mousecursor back.bmp, 0, 0, 4, 4, 0, 0"}), {}, 0},
        DiagnosticCase{"MisspeltKey",
                       Sound({"#btn_puase1 back.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: #btn_puase1: did you mean #btn_pause1?"},
                       0},
        DiagnosticCase{"UnknownKey",
                       Sound({"#colour 1, 2"}),
                       {"p/layout.txt:4: warning: #colour: unknown key, the line is ignored"},
                       0},
        DiagnosticCase{"NoKey",
                       Sound({"mousecursor back.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: the line starts with no key and is ignored: did you mean "
                        "#mousecursor?"},
                       0},
        DiagnosticCase{"IndentedKey",
                       Sound({"  #mousecursor back.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: the line is indented: a key must start at the first byte, so "
                        "the line is ignored"},
                       0},
        DiagnosticCase{"KeyRunOn",
                       Sound({"#btn_forward10 back.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: #btn_forward10 is read as #btn_forward1 followed by \"0\"",
                        "p/layout.txt:4: warning: 0 back.bmp does not exist: its parts draw nothing",
                        "p/layout.txt:4: note: #btn_forward1 is read, but Bramble builds no button from it"},
                       0},
        DiagnosticCase{"TextGluedToTheLastNumber",
                       "#window 20, 12O\r\n#movie 0, 0, 0, 0\r\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\r\n",
                       {"p/layout.txt:1: warning: \"12O\" reads as 12: the text after the number is ignored"},
                       0},
        DiagnosticCase{"LettersForANumber",
                       "#window 20, 10\r\n#movie 0, O, 0, 0\r\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\r\n",
                       {"p/layout.txt:2: error: #movie needs 4 numbers: number 2 is missing or not a number"},
                       1},
        DiagnosticCase{"NoComma",
                       Sound({"#mousecursor back.bmp 0 0 4 4 0 0"}),
                       {"p/layout.txt:4: error: #mousecursor needs a file name followed by a comma"},
                       1},
        DiagnosticCase{"MissingPicture",
                       Sound({"#mousecursor gone.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: gone.bmp does not exist: its parts draw nothing"},
                       0},
        DiagnosticCase{"PngPicture",
                       Sound({"#mousecursor face.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: face.bmp is a PNG picture: the player reads BMP and vxa "
                        "pictures only"},
                       0},
        DiagnosticCase{"RectangleOutsideThePicture",
                       Sound({"#mousecursor back.bmp, 18, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: #mousecursor: the source rectangle 18, 0, 4, 4 is not inside "
                        "back.bmp (20 x 10); only what lies inside is drawn"},
                       0},
        DiagnosticCase{"DigitStripTooNarrow",
                       Sound({"#playtime1 back.bmp, 0, 0, 2, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: #playtime1: the 12 glyphs from 0, 0, 2, 4 do not fit in "
                        "back.bmp (20 x 10); glyphs outside it draw nothing"},
                       0},
        DiagnosticCase{"StatesMissing",
                       Sound({"#btn_stop1 back.bmp, 0, 0, 4, 4, 0, 0", "#btn_stop3 back.bmp, 0, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:4: warning: #btn_stop1 without #btn_stop2: that picture is never drawn",
                        "p/layout.txt:4: warning: #btn_stop1 without #btn_stop4: that picture is never drawn"},
                       0},
        // Buttons subtract nothing from a negative place: -5 puts a 4-pixel
        // one flush with the edge, -1 just outside it.
        DiagnosticCase{"PartsOutsideTheWindow",
                       Sound({"#btn_exit1 back.bmp, 0, 0, 4, 4, -5, -5", "#btn_exit2 back.bmp, 0, 0, 4, 4, 0, 0",
                              "#btn_exit3 back.bmp, 0, 0, 4, 4, 0, 0", "#btn_exit4 back.bmp, 0, 0, 4, 4, 0, 0",
                              "#btn_stop1 back.bmp, 0, 0, 4, 4, -1, 0", "#btn_stop2 back.bmp, 0, 0, 4, 4, 0, 0",
                              "#btn_stop3 back.bmp, 0, 0, 4, 4, 0, 0", "#btn_stop4 back.bmp, 0, 0, 4, 4, 0, 0",
                              "#playtime1 back.bmp, 0, 0, 1, 4, 16, 0", "#clock3 back.bmp, 0, 0, 4, 4, 18, 8"}),
                       {"p/layout.txt:8: warning: #btn_stop1 at 20, 0 (4 x 4) reaches outside the 20 x 10 window: "
                        "what lies outside is not drawn",
                        "p/layout.txt:12: warning: #playtime1 at 16, 0 (5 x 4) reaches outside the 20 x 10 window: "
                        "what lies outside is not drawn",
                        "p/layout.txt:13: warning: #clock3 at 18, 8 (4 x 4) reaches outside the 20 x 10 window: "
                        "what lies outside is not drawn"},
                       0},
        DiagnosticCase{"ShapeOfAMissingPicture",
                       Sound({"#shape gone.bmp, 0, 0", "#shape back.bmp 0 0"}),
                       {"p/layout.txt:4: warning: gone.bmp does not exist: its parts draw nothing",
                        "p/layout.txt:5: error: #shape needs a file name followed by a comma"},
                       1},
        DiagnosticCase{"PartGivenTwice",
                       Sound({"#mousecursor back.bmp, 0, 0, 4, 4, 0, 0", "#mousecursor back.bmp, 4, 0, 4, 4, 0, 0"}),
                       {"p/layout.txt:5: note: #mousecursor is given again: this line replaces line 4"},
                       0},
        DiagnosticCase{"WindowLargerThanAnyPicture",
                       "#window 30000, 30000\r\n#movie 0, 0, 0, 0\r\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\r\n",
                       {"p/layout.txt:1: error: the window is 30000x30000, larger than 16384 pixels on a side: the "
                        "player refuses the layout"},
                       1},
        DiagnosticCase{"NoWindow",
                       "#movie 0, 0, 0, 0\r\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\r\n",
                       {"p/layout.txt: error: #window is missing: the player refuses a layout without it"},
                       1},
        DiagnosticCase{"LineTooLong",
                       Sound({"// " + std::string(252, 'x')}),
                       {"p/layout.txt:4: error: the line is longer than 254 bytes: the player stops reading here"},
                       1},
        DiagnosticCase{"LineFeedsAlone",
                       "#window 20, 10\n#movie 0, 0, 0, 0\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\n",
                       {"p/layout.txt: note: the lines end with LF alone: Bramble reads them, CR LF is the "
                        "classic form"},
                       0},
        DiagnosticCase{"MixedLineEnds",
                       "#window 20, 10\r\n#movie 0, 0, 0, 0\n#main_window back.bmp, 0, 0, 20, 10, 0, 0\r\n",
                       {"p/layout.txt:2: note: the line ends are mixed: this line ends with LF, the first with "
                        "CR LF"},
                       0}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a Japanese locale the tool speaks the program's Japanese, as the
// player does: a layout's problem and an import that finds no skin.
TEST(SkinTool, SaysItsProblemsInTheUsersLanguage) {
  SkinTestFolder folder;
  folder.Put("p/layout.txt", Sound({"#btn_puase1 back.bmp, 0, 0, 4, 4, 0, 0"}));
  WriteBmp(folder.Path("p/back.bmp"), TestPicture(20, 10, 0x123456));
  folder.Put("notes.txt", "not a skin\n");
  // The two commands name files differently: check repeats the path as given, while import reports
  // the full path even though it was given a relative one.
  const struct {
    const char* arguments;
    int exitCode;
    std::vector<std::string> said;
  } runs[] = {{"check p", 0, {"p/layout.txt:4: 警告: #btn_puase1: #btn_pause1 のことですか？"}},
              {"import notes.txt made/", 1,
               {"bramble-skin: " + folder.Path("notes.txt") + " はフォルダでも ZIP アーカイブでもありません"}}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.arguments);
    // The redirection is relative and takes effect after the cd, so said.txt lands in the test
    // folder; each run truncates it, and so only its own messages are read back.
    const std::string command = std::string(run.arguments) + " 2>said.txt";
    EXPECT_EQ(RunProgram("bramble-skin", command, folder.Path(""), kJapanese).exitCode, run.exitCode);
    CFile said;
    ASSERT_EQ(said.Read(folder.Path("said.txt")), 0);
    EXPECT_EQ(LinesOf(std::string(reinterpret_cast<const char*>(said.GetMemory()), said.GetSize())), run.said);
  }
}

// A sparse 3 GiB layout is refused unread.
TEST(SkinTool, CheckRefusesALayoutOver1MiB) {
  SkinTestFolder folder;
  folder.Put("p/layout.txt", Sound({}));
  // Extending with truncate leaves a hole, so almost no disk space is used. The shift is done in
  // off_t because 3 << 30 does not fit in a 32-bit int. The file still begins with a sound layout,
  // so its size alone can be the reason for the refusal.
  ASSERT_EQ(truncate(folder.Path("p/layout.txt").c_str(), off_t{3} << 30), 0);
  const ToolRun run = RunProgram("bramble-skin", "check p 2>" + folder.Path("said.txt"), folder.Path(""));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("{\"result\":-1}"), std::string::npos) << run.output;
  CFile said;
  ASSERT_EQ(said.Read(folder.Path("said.txt")), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(said.GetMemory()), said.GetSize()),
            "p/layout.txt: error: layout.txt is larger than 1 MiB: the player does not read it\n");
}

// The layout examples of the skin-authoring guide: the indented blocks
// made of keys and comments alone.
std::vector<std::string> GuideExamples() {
  // If the guide cannot be opened the loop reads nothing and the list is empty, which the caller's
  // minimum count turns into a failure.
  std::ifstream in(std::string(std::getenv("BRAMBLE_SOURCE_DIR")) + "/docs/skin-authoring.md");
  std::vector<std::string> examples;
  std::string block;
  bool layoutOnly = true;
  // Closes the current block, keeps it if it is all layout, and resets the state for the next.
  // Repeated calls between blocks do nothing, as an empty block is never kept.
  auto end = [&] {
    if (!block.empty() && layoutOnly) examples.push_back(block);
    block.clear();
    layoutOnly = true;
  };
  for (std::string line; std::getline(in, line);) {
    // An empty line has no indent either, so it ends a block: an example with a gap in it counts
    // as two.
    if (!line.starts_with("    ")) {
      end();
      continue;
    }
    const std::string text = line.substr(4);
    // One line of another kind, such as a shell command, rules out the whole block. So does a line
    // indented deeper than four spaces, since its text then starts with a space.
    layoutOnly = layoutOnly && (text.starts_with("#") || text.starts_with("//"));
    // CR LF, because a layout with LF alone draws a note from the check and the examples must draw
    // nothing.
    block += text + "\r\n";
  }
  // A block that runs to the end of the guide has no line after it to close it.
  end();
  return examples;
}

// Every example checks clean once its pictures exist: each key is known,
// every control has its parts and every part lies inside the window. An
// example without a window of its own goes into a 300 x 120 one.
TEST(SkinTool, TheGuidesExamplesCheckClean) {
  const std::vector<std::string> examples = GuideExamples();
  ASSERT_GE(examples.size(), 9u);  // the parser finds them
  for (const std::string& example : examples) {
    SkinTestFolder folder;
    // Decides both the layout written and the lines searched for pictures below: an example that
    // gets the ready-made window also needs that window's back.bmp.
    const bool ownWindow = example.find("#window") != std::string::npos;
    folder.Put("p/layout.txt",
               ownWindow ? example
                         : "#window 300, 120\r\n#movie 0, 0, 0, 0\r\n#main_window back.bmp, 0, 0, 300, 120, 0, 0\r\n" +
                               example);
    for (const std::string& line : LinesOf(ownWindow ? example : "#main_window back.bmp,\n" + example)) {
      // The file name lies between the first space and the first comma. In "#main_window back.bmp,
      // 0" the space is at 12 and the comma at 21, so 8 characters from 13 on are taken: back.bmp.
      const std::size_t name = line.find(' '), comma = line.find(',');
      // The size, 400 x 330, has to cover the source rectangles used in the guide; an example that
      // reaches beyond it would draw a warning and fail here.
      if (line.starts_with("#") && comma != std::string::npos && name < comma)
        WriteBmp(folder.Path("p/" + line.substr(name + 1, comma - name - 1)), TestPicture(400, 330, 0x336699));
    }
    const ToolRun run = RunProgram("bramble-skin", "check p 2>" + folder.Path("said.txt"), folder.Path(""));
    CFile said;
    ASSERT_EQ(said.Read(folder.Path("said.txt")), 0);
    EXPECT_EQ(run.exitCode, 0) << example;
    // The exit code is 0 even with warnings, so the empty standard error is what proves that an
    // example is clean.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(said.GetMemory()), said.GetSize()), "") << example;
  }
}

// A classic skin imported by the tool is a player that checks clean and
// renders as the classic window.
TEST(SkinTool, ImportMakesAPlayerThatChecksCleanAndRenders) {
  SkinTestFolder folder;
  ASSERT_TRUE(classic_fixture::WriteArchive(folder.Path("Blue Steel.wsz"), {.region = classic_fixture::kCornerRegion}));
  // The archive's name holds a space and needs the shell's quotes. The target is given relative
  // and with a trailing slash, yet the tool prints the full path without one.
  const ToolRun run = RunProgram("bramble-skin", "import 'Blue Steel.wsz' players/mine/ 2>said.txt", folder.Path(""));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, folder.Path("players/mine") + "\n");
  const ToolRun check = RunProgram("bramble-skin", "check players/mine 2>said.txt", folder.Path(""));
  EXPECT_EQ(check.exitCode, 0);
  // No name was given, so it comes from the archive's file name, with the space turned into '_'.
  EXPECT_NE(check.output.find("\"name\":\"Blue_Steel\",\"window\":[275,116]"), std::string::npos) << check.output;
  CFile said;
  ASSERT_EQ(said.Read(folder.Path("said.txt")), 0);
  // This is the check's standard error: its run wrote over the said.txt that the import had left.
  EXPECT_EQ(said.GetSize(), 0u) << said.GetMemory();

  ASSERT_EQ(Tool("render " + folder.Path("players/mine") + " " + folder.Path("frame.bmp")).exitCode, 0);
  const BmpImage image = ReadFrame(folder.Path("frame.bmp"));
  ASSERT_EQ(image.width, 275);
  ASSERT_EQ(image.height, 116);
  auto at = [&image](int x, int y) { return image.pixels[y * image.width + x] & 0xFFFFFF; };
  EXPECT_EQ(at(230, 40), classic_fixture::kMain);
  EXPECT_EQ(at(100, 5), classic_fixture::kTitleBar);
  EXPECT_EQ(at(268, 7), classic_fixture::kClose);
  EXPECT_EQ(at(146, 96), classic_fixture::kEject);
  EXPECT_EQ(at(274, 115), 0u);  // cut out of the shape
}

// The ZIP reader is a module: without it a .wsz cannot be imported, the
// tool and the log say why, and nothing is made; an unpacked skin still
// imports.
TEST(SkinTool, ImportWithoutTheZipModuleRefusesAnArchiveAndSaysWhy) {
  SkinTestFolder folder;
  ASSERT_TRUE(classic_fixture::WriteArchive(folder.Path("Blue.wsz")));
  classic_fixture::WriteFolder(folder.Path("Blue"));
  std::filesystem::create_directories(folder.Path("no-modules"));
  // Added to the English settings. Both paths are relative, so they are resolved in the test
  // folder the program runs in; no-modules is there but empty.
  const std::string without = std::string(kEnglish) + " BRAMBLE_MODULE_DIR=no-modules BRAMBLE_LOG=log.txt";
  // The same archive is first imported with the modules in place, so the refusal that follows can
  // come only from the missing module.
  EXPECT_EQ(RunProgram("bramble-skin", "import Blue.wsz players/a/ 2>/dev/null", folder.Path("")).exitCode, 0);
  // Here standard error is joined to the output, so comparing the output also shows that no
  // player's path was printed.
  const ToolRun noModule = RunProgram("bramble-skin", "import Blue.wsz players/b/ 2>&1", folder.Path(""), without);
  EXPECT_NE(noModule.exitCode, 0);
  EXPECT_EQ(noModule.output, "bramble-skin: " + folder.Path("Blue.wsz") +
                                 " cannot be read: the ZIP module (bramble-zip.so) is missing\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("players/b")));
  CFile log;
  ASSERT_EQ(log.Read(folder.Path("log.txt")), 0);
  EXPECT_NE(std::string(log.GetMemory(), log.GetMemory() + log.GetSize()).find("module: bramble-zip.so is missing"),
            std::string::npos);
  // Still without the module: a skin that is already unpacked does not need it.
  EXPECT_EQ(RunProgram("bramble-skin", "import Blue players/c/ 2>/dev/null", folder.Path(""), without).exitCode, 0);
  EXPECT_TRUE(CFile::Exists(folder.Path("players/c/layout.txt")));
}

// Without a folder named, a player goes beside the program when it has a
// player folder it may write and is not installed, else into the user's; a
// folder it did not make is never overwritten.
TEST(SkinTool, ImportChoosesThePlayerFolderOfTheProgramOrTheUser) {
  SkinTestFolder folder;
  ASSERT_TRUE(classic_fixture::WriteArchive(folder.Path("Blue.wsz")));
  std::filesystem::create_directories(folder.Path("program/player"));
  CopyTool(folder, "program");
  // Runs from the data folder, neither the program's nor the archive's, so the place chosen cannot
  // depend on the current folder. The folder is made just below, before the first call; without it
  // the cd would fail and the tool would not run.
  auto import = [&folder](const std::string& arguments) {
    return RunProgram("../program/bramble-skin", "import " + arguments + " 2>/dev/null", folder.Path("data"));
  };
  std::filesystem::create_directories(folder.Path("data"));
  EXPECT_EQ(import("../Blue.wsz").output, folder.Path("program/player/Blue") + "\n");
  EXPECT_TRUE(CFile::Exists(folder.Path("program/player/Blue/layout.txt")));
  EXPECT_EQ(import("../Blue.wsz Mine").output, folder.Path("program/player/Mine") + "\n");
  // With no player folder beside the program, the same import must go to the user's data folder,
  // which SkinTestFolder has set to "data".
  std::filesystem::remove_all(folder.Path("program/player"));
  EXPECT_EQ(import("../Blue.wsz").output, folder.Path("data/bramble/player/Blue") + "\n");
  // An installed copy's player folder is the package's, even for root.
  std::filesystem::create_directories(folder.Path("program/player"));
  // The file "installed" beside the program marks it as an installed copy; its player folder
  // exists again, so the mark alone sends the import to the user's folder.
  folder.Put("program/installed", "");
  EXPECT_EQ(import("../Blue.wsz Green").output, folder.Path("data/bramble/player/Green") + "\n");
  // A player with only a hand-written layout, not made by an import. The refusal must come before
  // any picture is written, so the absence of background.bmp shows that the folder was left alone.
  folder.Put("data/bramble/player/Own/layout.txt", "#name Own\r\n");
  const ToolRun refused = import("../Blue.wsz Own");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_FALSE(CFile::Exists(folder.Path("data/bramble/player/Own/background.bmp")));
}

// A NAME that names no folder of its own, or that the file layer would
// write elsewhere, is refused with the reason before anything is written;
// the players beside it stay as they were. (An import named "." once made
// the player folder itself a player, and the next one removed it whole.)
TEST(SkinTool, ImportRefusesANameThatIsNoFolderOfItsOwn) {
  SkinTestFolder folder;
  ASSERT_TRUE(classic_fixture::WriteArchive(folder.Path("program/Blue.wsz")));
  CopyTool(folder, "program");
  // The one player there before the runs; each run must leave it as the only entry.
  folder.Put("program/player/handmade/layout.txt", "#name Mine\r\n");
  // The names are in shell quoting, so the messages show what is left once the shell has read
  // them. The tool runs in "program", where "player/." is the folder of players itself and
  // "player/../" the program's own folder. The last name is an x and 256 zeros, 257 bytes, over
  // the limit of 255; its null message selects the looser comparison below.
  const struct {
    const char* name;  // as the shell passes it
    const char* says;
  } cases[] = {
      {"''", "\"\" cannot name a player: it is empty"},
      {".", ". cannot name a player: it names no folder of its own"},
      {"..", ".. cannot name a player: it names no folder of its own"},
      {"player/.", "player/. cannot name a player: it names no folder of its own"},
      {"player/../", "player/../ cannot name a player: it names no folder of its own"},
      {"\"$(printf 'a\\tb')\"", "a\tb cannot name a player: it holds a control character"},
      {"'my\\skin'", "my\\skin cannot name a player: it holds a '\\', which the player reads as a '/'"},
      {"x" "$(printf '%0256d' 0)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string arguments = std::string("import Blue.wsz ") + c.name + " 2>&1";
    const ToolRun run = RunProgram("../program/bramble-skin", arguments, folder.Path("program"));
    EXPECT_EQ(run.exitCode, 1);
    const std::string tooLong = "cannot name a player: it is longer than 255 bytes";
    if (c.says) {
      EXPECT_EQ(run.output, std::string("bramble-skin: ") + c.says + "\n");
    } else {
      // Looks for the reason only, so the long name need not be spelt out in the table.
      EXPECT_NE(run.output.find(tooLong), std::string::npos) << run.output;
    }
    // Counts the entries in the player folder: exactly one, so nothing new was made beside the
    // handmade player, not even an empty folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("program/player")),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(CFile::Exists(folder.Path("program/player/handmade/layout.txt")));
  }
}

// A name taken from the skin's file is made one the file layer writes as
// it is: a '\\' (or a control character) becomes '_'.
TEST(SkinTool, ImportMakesAFileNameSafeForItsFolder) {
  SkinTestFolder folder;
  // The file name really holds a backslash, and the single quotes in the command keep the shell
  // from removing it. Typed as NAME such a name is refused; taken from a file name it is changed
  // instead.
  ASSERT_TRUE(classic_fixture::WriteArchive(folder.Path("program/my\\skin.wsz")));
  CopyTool(folder, "program");
  // Without this folder the import would go to the user's data folder, and the path expected below
  // would be wrong.
  std::filesystem::create_directories(folder.Path("program/player"));
  const ToolRun run =
      RunProgram("../program/bramble-skin", "import 'my\\skin.wsz' 2>/dev/null", folder.Path("program"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, folder.Path("program/player/my_skin") + "\n");
  EXPECT_TRUE(CFile::Exists(folder.Path("program/player/my_skin/layout.txt")));
}

}  // namespace
