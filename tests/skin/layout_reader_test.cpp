// The layout grammar: keys, tokens, limits, results and the error log.
#include "skin/layout_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "skin/layout_writer.h"
#include "support/log_file.h"

namespace {

// Namespace scope has the log object constructed before the tests run. ErrorsNameTheirLineInTheLog
// reads it back with Text().
const LogFile kLog;

// The text goes in as bytes with an explicit length, so no closing zero is relied on. "/p" is the
// folder put before image names, so b.bmp becomes /p/b.bmp. The description is both input and
// output: a second read into the same object starts from what the first one left there, which the
// persistence test below depends on.
LayoutReadResult Read(const std::string& text, SkinDescription& description) {
  return ReadLayoutText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "/p", description);
}

// Each line gets a CR LF, the last one too. Cases about a bare LF, a lone CR or an unfinished last
// line spell out their text instead of calling this.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// FindPart's result is used as an index without a check, so the name has to be one the part table
// knows. The reference points into d and lasts no longer than d does.
const PartRecord& Part(const SkinDescription& d, const char* name) { return d.partTable[FindPart(name)]; }

// One layout text and what reading it must give. The results used here are 0 for success, -1 for a
// line that breaks the grammar and 2 for a line that is too long.
struct GrammarCase {
  // Also serves as the test's name suffix, so it has to be unique within the suite and made of
  // letters, digits or underscores, as GoogleTest requires.
  const char* name;
  std::string text;
  int result;
  // Counts from 1, with comment and blank lines included, and is 0 when the read succeeds.
  // FiveNumbers fails on 3 because a comment and a good part come before it.
  int line;
  // May be null when result and line say enough. It also runs after a failed read, so a case can
  // show that parts read before the bad line are kept.
  std::function<void(const SkinDescription&)> check;
};

class Grammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(Grammar, ReadsAsWritten) {
  // A fresh description for each case, because some values survive from one read to the next.
  SkinDescription description;
  const LayoutReadResult read = Read(GetParam().text, description);
  EXPECT_EQ(read.result, GetParam().result);
  EXPECT_EQ(read.line, GetParam().line);
  // Calling an empty std::function throws, hence the test before the call.
  if (GetParam().check) GetParam().check(description);
}

// After the file name come source x, y, width and height, then the x and y position in the window.
const std::string kPlay = "#btn_play1 b.bmp, 1, 2, 3, 4, -50, -30";

// Limits are tried from both sides. A window side of 16384 reads and 16385 does not. "#name " is 6
// bytes, so 248 letters make a line of 254 that reads, and 249 make 255, which gives result 2. The
// line ending is not counted, so the limit is the same for LF and CR LF.
INSTANTIATE_TEST_SUITE_P(
    Layout, Grammar,
    ::testing::Values(
        GrammarCase{"FullPartLine", Lines({kPlay}), 0, 0,
                    [](const SkinDescription& d) {
                      const PartRecord& p = Part(d, "#btn_play1");
                      EXPECT_TRUE(p.defined);
                      EXPECT_EQ(p.imagePath, "/p/b.bmp");
                      // The layout gives a size, the rectangle holds edges: right is 1 + 3 = 4 and
                      // bottom is 2 + 4 = 6.
                      EXPECT_EQ(p.srcRect, (RECT{1, 2, 4, 6}));
                      EXPECT_EQ(p.x, -50);
                      EXPECT_EQ(p.y, -30);
                    }},
        GrammarCase{"CapitalKey", Lines({"#BTN_Play1 b.bmp, 1, 2, 3, 4, 5, 6"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_TRUE(Part(d, "#btn_play1").defined); }},
        GrammarCase{"IndentedLineIsIgnored", Lines({" " + kPlay, "\t#window 1, 2"}), 0, 0,
                    [](const SkinDescription& d) {
                      // A key counts only at the very start of a line. A blank or tab before it
                      // makes the line ignored text, not an error, so the result stays 0.
                      EXPECT_FALSE(Part(d, "#btn_play1").defined);
                      EXPECT_FALSE(d.windowDefined);
                    }},
        GrammarCase{"BlanksOnly", Lines({"#window 320 120"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.windowRect, (RECT{0, 0, 320, 120})); }},
        GrammarCase{"CommasOnly", Lines({"#window,320,,120"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.windowRect, (RECT{0, 0, 320, 120})); }},
        GrammarCase{"MixedSeparatorsAndSigns", Lines({"#movie\t, +8 ,\t-8,, 200 , 104 trailing text"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.movieRect, (RECT{8, -8, 200, 104})); }},
        GrammarCase{"BlanksBeforeTheCommaBelongToTheName", Lines({"#btn_stop1  my pic.bmp  , 0,0,1,1,0,0"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(Part(d, "#btn_stop1").fileName, "my pic.bmp  "); }},
        GrammarCase{"SubFolderInTheName", Lines({"#btn_stop1 img\\Stop.bmp, 0,0,1,1,0,0"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(Part(d, "#btn_stop1").imagePath, "/p/img\\Stop.bmp"); }},
        GrammarCase{"FiveNumbers", Lines({"// comment", kPlay, "#btn_play2 b.bmp, 1, 2, 3, 4, 5"}), -1, 3,
                    [](const SkinDescription& d) { EXPECT_TRUE(Part(d, "#btn_play1").defined); }},
        GrammarCase{"PartFifteenFollowedByZero", Lines({"#btn_play10.bmp, 0, 0, 8, 8, 0, 0"}), 0, 0,
                    [](const SkinDescription& d) {
                      // The key matches as a prefix and needs no separator after it: "#btn_play1"
                      // is taken off and the rest, "0.bmp", is the file name.
                      EXPECT_EQ(Part(d, "#btn_play1").fileName, "0.bmp");
                      // The layout has a single line, so this also ties #btn_play1 to index 15 of
                      // the table.
                      EXPECT_TRUE(d.partTable[15].defined);
                    }},
        GrammarCase{"NoComma", Lines({"#btn_play1 b.bmp 1 2 3 4 5 6"}), -1, 1, nullptr},
        GrammarCase{"EmptyFileName", Lines({"#btn_play1 , 1, 2, 3, 4, 5, 6"}), -1, 1, nullptr},
        GrammarCase{"SignWithoutDigits", Lines({"#window -, 5"}), -1, 1, nullptr},
        GrammarCase{"LettersForANumber", Lines({"", "#dummyskin 1, x"}), -1, 2, nullptr},
        GrammarCase{"WindowWithOneNumber", Lines({"#window 320"}), -1, 1, nullptr},
        GrammarCase{"WindowOfTheLargestSides", Lines({"#window 16384, 16384"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.windowRect, (RECT{0, 0, 16384, 16384})); }},
        GrammarCase{"WindowWiderThanAnyPicture", Lines({"#name x", "#window 16385, 10"}), -1, 2,
                    [](const SkinDescription& d) { EXPECT_FALSE(d.windowDefined); }},
        GrammarCase{"WindowTallerThanAnyPicture", Lines({"#window 65535, 65535"}), -1, 1, nullptr},
        GrammarCase{"NameTakesTheFirstWord", Lines({"#name Sample Player"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.playerName, "Sample"); }},
        GrammarCase{"NameAlone", Lines({"#name"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.playerName, "NoName"); }},
        GrammarCase{"NameKeepsACarriageReturn", "#name A\rB", 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.playerName, "A\rB"); }},
        GrammarCase{"ShapeNamesAPictureAndItsPlace", Lines({kPlay, "#shape s.bmp, 2, -3"}), 0, 0,
                    [](const SkinDescription& d) {
                      EXPECT_EQ(d.shapeFileName, "s.bmp");
                      // The shape shares the numbering of the part images. The play line comes
                      // first and its b.bmp takes 0, so s.bmp gets 1.
                      EXPECT_EQ(d.shapeImage, 1);
                      EXPECT_EQ(d.imageList[1], "/p/s.bmp");
                      EXPECT_EQ(d.shapePlace.x, 2);
                      EXPECT_EQ(d.shapePlace.y, -3);
                    }},
        GrammarCase{"ShapeWithoutItsPlace", Lines({"#shape s.bmp, 2"}), -1, 1, nullptr},
        GrammarCase{"AuthorAndUnknownKeysAreIgnored", Lines({"#author X", "#colour 1", "garbage"}), 0, 0, nullptr},
        GrammarCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBF" + Lines({"#name Marked"}), 0, 0,
                    [](const SkinDescription& d) { EXPECT_EQ(d.playerName, "Marked"); }},
        GrammarCase{"LineOf254BytesReads", Lines({"#name " + std::string(248, 'a')}), 0, 0, nullptr},
        GrammarCase{"LineOf255BytesDoesNot", Lines({"#name a", "#name " + std::string(249, 'a')}), 2, 2, nullptr},
        GrammarCase{"LfEndsLinesAsCrLfDoes", "#window 7, 8\n#name Unix\r\n#movie 1, 2, 3, 4\n", 0, 0,
                    [](const SkinDescription& d) {
                      EXPECT_EQ(d.windowRect.right, 7);
                      // The CR before an LF belongs to the line ending. Were it left in the line,
                      // the name would be "Unix\r", since a lone CR counts as part of a word.
                      EXPECT_EQ(d.playerName, "Unix");
                      // Unlike a part's numbers, the four of #movie are edges already, so the last
                      // one is the bottom itself and not a height.
                      EXPECT_EQ(d.movieRect.bottom, 4);
                    }},
        GrammarCase{"LfLineOf255BytesDoesNotRead", "#name a\n#name " + std::string(249, 'a') + "\n", 2, 2, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, OneImageNumberPerDistinctPathCaseSensitive) {
  SkinDescription d;
  ASSERT_EQ(Read(Lines({"#btn_play1 a.bmp, 0,0,1,1,0,0", "#btn_play2 b.bmp, 0,0,1,1,0,0",
                        "#btn_play3 a.bmp, 0,0,1,1,0,0", "#btn_play4 A.bmp, 0,0,1,1,0,0"}),
                 d)
                .result,
            0);
  // Four lines give three images: the second a.bmp finds the first one's entry, while A.bmp
  // differs in case and gets its own.
  EXPECT_EQ(d.imageList, (std::vector<std::string>{"/p/a.bmp", "/p/b.bmp", "/p/A.bmp"}));
  EXPECT_EQ(Part(d, "#btn_play1").imageNumber, 0);
  EXPECT_EQ(Part(d, "#btn_play2").imageNumber, 1);
  EXPECT_EQ(Part(d, "#btn_play3").imageNumber, 0);
  EXPECT_EQ(Part(d, "#btn_play4").imageNumber, 2);
}

// One part given again and again, each time with a new image, numbers
// 100 000 images in the order of their first use.
TEST(Layout, ManyImagesAreNumberedInOrder) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "#btn_exit1 image" + std::to_string(i) + ".bmp, 0,0,1,1,0,0\r\n";
  // image5.bmp is already listed, so this line must find number 5 again and not add image 100 000.
  text += "#btn_exit2 image5.bmp, 0,0,1,1,0,0\r\n";
  SkinDescription d;
  ASSERT_EQ(Read(text, d).result, 0);
  ASSERT_EQ(d.imageList.size(), 100000u);
  EXPECT_EQ(d.imageList[99999], "/p/image99999.bmp");
  // Every line of the loop overwrote the same record, so the part ends with the last image.
  EXPECT_EQ(Part(d, "#btn_exit1").imageNumber, 99999);
  EXPECT_EQ(Part(d, "#btn_exit2").imageNumber, 5);
}

// The second line replaces the part's record, but the image the first line brought in keeps its
// place in the list. That leaves two images, with the part pointing at number 1.
TEST(Layout, APartGivenTwiceKeepsTheLastLineAndTheFirstImage) {
  SkinDescription d;
  ASSERT_EQ(Read(Lines({"#btn_exit1 first.bmp, 0,0,1,1,0,0", "#btn_exit1 second.bmp, 5,0,1,1,0,0"}), d).result, 0);
  EXPECT_EQ(d.imageList.size(), 2u);
  EXPECT_EQ(Part(d, "#btn_exit1").srcX, 5);
  EXPECT_EQ(Part(d, "#btn_exit1").imageNumber, 1);
}

TEST(Layout, WindowMovieAndNamePersistFromThePreviousLayoutButPartsDoNot) {
  SkinDescription d;
  ASSERT_EQ(Read(Lines({"#name First", "#window 320, 120", "#movie 1, 2, 3, 4", kPlay, "#shape q.bmp, 0, 0"}), d).result,
            0);
  // The second layout has no name, window, movie or shape line, so whatever is found of them
  // afterwards comes from the first read.
  ASSERT_EQ(Read(Lines({"#btn_stop1 s.bmp, 0,0,1,1,0,0"}), d).result, 0);
  // -1 stands for no shape. The shape is reset with the parts, unlike the window, movie and name.
  EXPECT_EQ(d.shapeImage, -1);
  EXPECT_EQ(d.windowRect, (RECT{0, 0, 320, 120}));
  EXPECT_EQ(d.movieRect, (RECT{1, 2, 3, 4}));
  EXPECT_EQ(d.playerName, "First");
  EXPECT_FALSE(Part(d, "#btn_play1").defined);
  // The image list starts over as well: b.bmp and q.bmp are gone and s.bmp is number 0.
  EXPECT_EQ(d.imageList, (std::vector<std::string>{"/p/s.bmp"}));
}

// The return values are left aside here; the log text is what counts. The three reads fail in
// three ways: a missing number, a line of 300 bytes and a window that is too large.
TEST(Layout, ErrorsNameTheirLineInTheLog) {
  SkinDescription d;
  Read(Lines({"#name x", "#window 1"}), d);
  Read(Lines({"#name x", "#name y", std::string(300, 'z')}), d);
  Read(Lines({"#window 30000, 30000"}), d);
  const std::string log = kLog.Text();
  EXPECT_NE(log.find("the window 30000x30000 is larger than 16384 pixels on a side\n"), std::string::npos) << log;
  // The wording differs by kind of error: a line that breaks the grammar has で before its number,
  // a line that is too long does not.
  EXPECT_NE(log.find("CPlayer::ReadPlayerLayoutで2行目でエラー\n"), std::string::npos) << log;
  EXPECT_NE(log.find("CPlayer::ReadPlayerLayout3行目でエラー\n"), std::string::npos) << log;
}

// What the writer makes reads back as the description it was made from,
// blanks in file names and negative positions included.
TEST(Layout, WrittenLayoutsReadBackAsTheyWere) {
  SkinDescription written;
  written.playerName = "Made";
  SetRect(written.windowRect, 0, 0, 275, 116);
  SetRect(written.movieRect, 1, 2, 3, 4);
  const struct {
    const char* part;
    const char* file;
    // In the order of a layout line: source x, source y, width, height, x, y.
    int numbers[6];
  } parts[] = {{"#main_window", "back ground.bmp", {0, 0, 275, 116, 0, 0}},
               {"#btn_exit3", "sub/parts.bmp", {0, 215, 10, 10, -12, -3}},
               {"#playtime1", "sub/parts.bmp", {5, 6, 10, 13, 48, 26}}};
  for (const auto& p : parts) {
    PartRecord& r = written.partTable[FindPart(p.part)];
    r.fileName = p.file;
    r.srcX = p.numbers[0], r.srcY = p.numbers[1], r.width = p.numbers[2], r.height = p.numbers[3];
    r.x = p.numbers[4], r.y = p.numbers[5];
    // Only the fields given in a layout line are filled in. Image paths, image numbers and source
    // rectangles are left to the reader to work out.
    r.defined = true;
  }
  written.shapeFileName = "shape.bmp";
  written.shapePlace = {0, 0};
  const std::string text = WriteLayoutText(written, "made by a test");
  EXPECT_TRUE(text.starts_with("// made by a test\r\n")) << text;
  SkinDescription read;
  ASSERT_EQ(Read(text, read).result, 0) << text;
  EXPECT_EQ(read.playerName, "Made");
  EXPECT_EQ(read.windowRect, written.windowRect);
  EXPECT_EQ(read.movieRect, written.movieRect);
  // Images are numbered as their lines come, so this shows that the writer puts the shape ahead of
  // the parts. sub/parts.bmp serves two parts and is listed once.
  EXPECT_EQ(read.imageList, (std::vector<std::string>{"/p/shape.bmp", "/p/back ground.bmp", "/p/sub/parts.bmp"}));
  EXPECT_EQ(read.shapeImage, 0);
  // Goes through the whole table, not just the three parts set above, so a part the writer added
  // by mistake would show up too.
  for (int i = 0; i < kPartCount; ++i) {
    const PartRecord& a = written.partTable[i];
    const PartRecord& b = read.partTable[i];
    ASSERT_EQ(a.defined, b.defined) << PartNames()[i];
    if (!a.defined) continue;
    EXPECT_EQ(b.fileName, a.fileName);
    // The written record has no rectangle to compare with, so it is built from position and size.
    // For #btn_exit3, 0, 215, 10, 10 gives {0, 215, 10, 225}.
    EXPECT_EQ(b.srcRect, (RECT{a.srcX, a.srcY, a.srcX + a.width, a.srcY + a.height})) << PartNames()[i];
    EXPECT_EQ(b.x, a.x);
    EXPECT_EQ(b.y, a.y);
  }
}

}  // namespace
