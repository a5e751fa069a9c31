// Importing a classic skin: the player folder it becomes, piece by piece.
#include "skin/classic/classic_import.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "classic_skin_fixture.h"
#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"
#include "skin/classic/skin_colours.h"
#include "skin/layout_reader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace classic_fixture;

// Pixels are stored row after row, so (x, y) is found at y * width + x, and both must lie inside
// the picture. The top byte is masked off so that a result compares equal to the 24-bit colours of
// the fixture.
struct Picture {
  BmpImage image;
  std::uint32_t At(int x, int y) const { return image.pixels[y * image.width + x] & 0xFFFFFF; }
};

class ClassicImportTest : public ::testing::Test {
 protected:
  // Imports the fixture skin (as a .wsz, or as a folder) into "player".
  ImportResult Import(const Options& options = {}, bool asFolder = false) {
    const std::string skin = temp_.Path() + (asFolder ? "unpacked" : "skin.wsz");
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one.
    if (asFolder)
      WriteFolder(skin, options);
    else
      EXPECT_TRUE(WriteArchive(skin, options));
    return ImportClassicSkin(skin, Player(), "My Skin");
  }
  std::string Player() const { return temp_.Path() + "player"; }

  SkinDescription Layout(const std::string& file = kLayoutFileName) const {
    SkinDescription d;
    EXPECT_EQ(ReadLayoutFile(Player(), d, file).result, 0) << file;
    return d;
  }
  Picture Read(const std::string& name) const {
    CFile file;
    Picture picture;
    EXPECT_EQ(file.Read(Player() + "/" + name), 0) << name;
    EXPECT_TRUE(DecodeBmp(file.GetMemory(), file.GetSize(), picture.image)) << name;
    return picture;
  }
  // The colour inside the art of a part (clear of its key-coloured frame).
  std::uint32_t ArtOf(const SkinDescription& d, const char* part) const {
    const PartRecord& p = d.partTable[FindPart(part)];
    EXPECT_TRUE(p.defined) << part;
    return Read(p.fileName).At(p.srcX + 1 + p.width / 2, p.srcY + 1 + p.height / 2);
  }

  TempFolder temp_;
};

struct SourceCase {
  const char* name;
  Options options;
  bool asFolder;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of SourceCase. Without it
// GoogleTest would print a failing case as raw bytes.
void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }

class ClassicImportSources : public ClassicImportTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(ClassicImportSources, TheMainWindowBecomesAPlayer) {
  const ImportResult result = Import(GetParam().options, GetParam().asFolder);
  ASSERT_TRUE(result.imported) << result.error;
  EXPECT_TRUE(result.notes.empty()) << result.notes.front();
  const SkinDescription d = Layout();
  EXPECT_EQ(d.playerName, "My_Skin");
  EXPECT_EQ(d.windowRect, (RECT{0, 0, 275, 116}));
  EXPECT_EQ(d.movieRect, (RECT{0, 0, 0, 0}));

  const Picture background = Read("background.bmp");
  EXPECT_EQ(background.At(230, 40), kMain);
  EXPECT_EQ(background.At(100, 5), kTitleBar);                  // the focused title bar
  EXPECT_EQ(background.At(20, 75), kMain);  // the position bar is #play_bar: hidden while stopped
  EXPECT_EQ(background.At(kBlackLeft + 1, kBlackTop + 1), 0u);  // black art stays black
  EXPECT_EQ(background.At(kBlackPixelX, kBlackPixelY), 0u);
  // ... and inside the window: the shape is a picture of its own, whole
  // without region.txt.
  EXPECT_EQ(d.shapeFileName, "shape.bmp");
  const Picture shape = Read("shape.bmp");
  EXPECT_EQ(shape.At(kBlackPixelX, kBlackPixelY), 0xFFFFFFu);
  EXPECT_EQ(shape.At(274, 115), 0xFFFFFFu);

  EXPECT_EQ(ArtOf(d, "#btn_play1"), kPlay);
  EXPECT_EQ(ArtOf(d, "#btn_play2"), kPlay);  // mouse over looks normal
  EXPECT_EQ(ArtOf(d, "#btn_play3"), kPlayPressed);
  EXPECT_EQ(ArtOf(d, "#btn_pause3"), kPausePressed);
  EXPECT_EQ(ArtOf(d, "#btn_stop1"), kStop);
  EXPECT_EQ(ArtOf(d, "#btn_prev1"), kPrevious);
  // Toggles: on at rest, over, held; off the same.
  const std::uint32_t repeat[] = {kRepeatOn, kRepeatOn, kRepeatOnPressed, kRepeatOff, kRepeatOff, kRepeatOffPressed};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(ArtOf(d, ("#btn_repeat" + std::to_string(i + 1)).c_str()), repeat[i]) << i;
  EXPECT_EQ(ArtOf(d, "#btn_editor1"), kPlaylistOn);  // the skin has its playlist editor
  EXPECT_EQ(ArtOf(d, "#btn_editor4"), kPlaylistOff);
  EXPECT_EQ(ArtOf(d, "#btn_next1"), kNext);
  EXPECT_EQ(d.partTable[FindPart("#btn_next1")].x, 107);
  EXPECT_EQ(ArtOf(d, "#btn_open4"), kEject);
  EXPECT_EQ(ArtOf(d, "#btn_open6"), kEjectPressed);
  EXPECT_EQ(ArtOf(d, "#btn_exit1"), kClose);
  EXPECT_EQ(ArtOf(d, "#btn_exit3"), kClosePressed);
  EXPECT_EQ(ArtOf(d, "#play_box1"), kPositionThumb);
  EXPECT_EQ(ArtOf(d, "#play_box2"), kPositionThumbPressed);
  EXPECT_EQ(ArtOf(d, "#volume_box1"), kVolumeThumb);
  EXPECT_EQ(ArtOf(d, "#volume_box2"), kVolumeThumbPressed);
  EXPECT_EQ(ArtOf(d, "#btn_play4"), kPlay);  // the classic format draws disabled as normal
  // The pieces sit where the classic window has them, one pixel up and
  // left for the key-coloured frame.
  const PartRecord& play = d.partTable[FindPart("#btn_play1")];
  EXPECT_EQ(play.x, 38);
  EXPECT_EQ(play.y, 87);
  EXPECT_EQ(play.width, 24);
  const PartRecord& exit = d.partTable[FindPart("#btn_exit1")];
  EXPECT_EQ(exit.x, 263);
  EXPECT_EQ(exit.y, 2);
}

// The pieces Bramble builds no control for are drawn in their resting
// look where a classic player shows them stopped with nothing open.
TEST_F(ClassicImportTest, TheBackgroundShowsEveryOtherPieceAtRest) {
  ASSERT_TRUE(Import().imported);
  const Picture background = Read("background.bmp");
  const struct {
    const char* piece;
    int x, y;
    std::uint32_t colour;
  } pieces[] = {
      {"menu button", 6, 3, kMenu},          {"minimise button", 248, 7, kMinimise},
      {"shade button", 258, 7, kShade},      {"small buttons", 12, 40, kClutterBar},
      {"visualiser box", 25, 43, kVisBox},   {"visualiser dot", 24, 44, kVisDots},
      {"between the dots", 25, 44, kVisBox},
  };
  for (const auto& p : pieces) EXPECT_EQ(background.At(p.x, p.y), p.colour) << p.piece;
  // The volume's and the balance's bars, the play state, mono, stereo and the equalizer's and shuffle's
  // toggles are controls.
  for (const POINT control : {POINT{128, 64}, POINT{30, 32}, POINT{180, 60}, POINT{220, 45}, POINT{245, 45},
                              POINT{222, 62}, POINT{170, 95}})
    EXPECT_EQ(background.At(control.x, control.y), kMain) << control.x << ", " << control.y;
}

// The balance as the volume (its bars from balance.bmp, the centre
// first); the stream's figures: the bit rate and sample rate boxes in
// text.bmp's font, mono and stereo dark and lit.
TEST_F(ClassicImportTest, TheBalanceAndTheStreamsFiguresBecomeTheirParts) {
  ASSERT_TRUE(Import().imported);
  const SkinDescription d = Layout();
  const PartRecord& bars = d.partTable[FindPart("#balance_bars")];
  EXPECT_EQ(std::pair(bars.x, bars.y), std::pair(176, 56));
  const Picture column = Read(bars.fileName);
  EXPECT_EQ(column.image.height, 28 * 14);
  EXPECT_EQ(column.At(20, 6), kBalanceCentre);
  EXPECT_EQ(column.At(20, 5 * 14 + 6), kOtherBalanceBars);
  EXPECT_EQ(ArtOf(d, "#balance_box1"), kBalanceThumb);
  EXPECT_TRUE(d.partTable[FindPart("#balance_slider")].defined);
  EXPECT_EQ(ArtOf(d, "#mono1"), kMonoOff);
  EXPECT_EQ(ArtOf(d, "#mono2"), kMonoStereoOther);  // lit, above the dark one
  EXPECT_EQ(ArtOf(d, "#stereo1"), kStereoOff);
  EXPECT_EQ(std::pair(d.partTable[FindPart("#stereo1")].x, d.partTable[FindPart("#stereo1")].y), std::pair(238, 40));
  const struct {
    const char* part;
    int x, width;
  } texts[] = {{"#bitrate1", 111, 15}, {"#samplerate1", 156, 10}};
  for (const auto& t : texts) {
    const PartRecord& box = d.partTable[FindPart(t.part)];
    EXPECT_EQ(box.fileName, "background.bmp") << t.part;
    EXPECT_EQ(std::pair(box.x, box.y), std::pair(t.x, 43)) << t.part;
    EXPECT_EQ(std::pair(box.width, box.height), std::pair(t.width, 6)) << t.part;
  }
  EXPECT_EQ(d.partTable[FindPart("#bitrate2")].srcRect, d.partTable[FindPart("#title2")].srcRect);  // one font
  EXPECT_FALSE(d.partTable[FindPart("#stream_info1")].defined);  // only when the hints ask for it
}

// Hints that hide the figures and ask for the line in words instead (as
// skins for the peers' own format do), moved by the info bar's hint.
TEST_F(ClassicImportTest, HintsTradeTheStreamsFiguresForALineInWords) {
  ASSERT_TRUE(Import({.hints = "[skin]\r\nmainwinStreaminfoVisible=0\r\nmainwinOthertextVisible=1\r\n"
                               "mainwinInfobarX=200\r\nmainwinInfobarY=44\r\n"})
                  .imported);
  const SkinDescription d = Layout();
  for (const char* part : {"#bitrate1", "#samplerate1", "#mono1", "#stereo1"})
    EXPECT_FALSE(d.partTable[FindPart(part)].defined) << part;
  const PartRecord& line = d.partTable[FindPart("#stream_info1")];
  EXPECT_EQ(std::pair(line.x, line.y), std::pair(200, 44));
  EXPECT_EQ(line.width, 75);  // as wide as the title, up to the window's edge
}

// The volume's 28 bars, framed in a column of their own, the first the
// quietest; the play state's marks, stopped without the flowing column.
TEST_F(ClassicImportTest, TheVolumeBarsAndThePlayStateBecomeTheirParts) {
  ASSERT_TRUE(Import().imported);
  const SkinDescription d = Layout();
  const PartRecord& bars = d.partTable[FindPart("#volume_bars")];
  EXPECT_EQ(bars.fileName, "volume_bars.bmp");
  EXPECT_EQ(std::pair(bars.x, bars.y), std::pair(106, 56));
  EXPECT_EQ(std::pair(bars.width, bars.height), std::pair(69, 14));
  const Picture column = Read("volume_bars.bmp");
  EXPECT_EQ(column.image.height, 28 * 14);
  EXPECT_EQ(column.At(0, 0), 0xFF00FFu);
  EXPECT_EQ(column.At(30, 6), kFirstVolumeBar);
  EXPECT_EQ(column.At(30, 27 * 14 + 6), kLoudestVolumeBar);
  EXPECT_EQ(column.At(30, 5 * 14 + 6), kOtherVolumeBars);
  const PartRecord& bar = d.partTable[FindPart("#play_bar1")];
  EXPECT_EQ(std::pair(bar.x, bar.y), std::pair(15, 71));
  const PartRecord& noBar = d.partTable[FindPart("#play_bar3")];
  const Picture sheet = Read(bar.fileName);
  EXPECT_EQ(sheet.At(bar.srcX + 5, bar.srcY + 5), kPositionBar);
  EXPECT_EQ(sheet.At(noBar.srcX + 5, noBar.srcY + 5), 0xFF00FFu);
  const PartRecord& box = d.partTable[FindPart("#title1")];
  EXPECT_EQ(box.fileName, "background.bmp");
  EXPECT_EQ(std::pair(box.x, box.y), std::pair(111, 27));
  EXPECT_EQ(std::pair(box.width, box.height), std::pair(154, 6));
  const PartRecord& font = d.partTable[FindPart("#title2")];
  EXPECT_EQ(std::pair(font.width, font.height), std::pair(155, 18));
  EXPECT_EQ(sheet.At(font.srcX + 77, font.srcY + 9), kText);
  const PartRecord& vis = d.partTable[FindPart("#visualiser1")];
  EXPECT_EQ(vis.fileName, "background.bmp");
  EXPECT_EQ(std::pair(vis.x, vis.y), std::pair(24, 43));
  EXPECT_EQ(std::pair(vis.width, vis.height), std::pair(76, 16));
  const PartRecord& colours = d.partTable[FindPart("#visualiser2")];
  EXPECT_EQ(std::pair(colours.width, colours.height), std::pair(24, 1));
  EXPECT_EQ(sheet.At(colours.srcX, colours.srcY), kVisBox);
  EXPECT_EQ(sheet.At(colours.srcX + 1, colours.srcY), kVisDots);
  EXPECT_EQ(sheet.At(colours.srcX + 23, colours.srcY), DefaultVisColours()[23]);
  // The sliders' tracks draw nothing over the pictures of their bars.
  const PartRecord& track = d.partTable[FindPart("#volume_slider")];
  EXPECT_EQ(sheet.At(track.srcX + 3, track.srcY + 3), 0xFF00FFu);

  const PartRecord& playing = d.partTable[FindPart("#playstate1")];
  EXPECT_EQ(std::pair(playing.x, playing.y), std::pair(23, 27));
  const Picture parts = Read(playing.fileName);
  const auto art = [&](const char* part, int x) {
    const PartRecord& p = d.partTable[FindPart(part)];
    return parts.At(p.srcX + 1 + x, p.srcY + 5);
  };
  EXPECT_EQ(art("#playstate1", 0), kPlayingColumn);
  EXPECT_EQ(art("#playstate1", 2), kPlayingColumn);  // over the first column of the mark
  EXPECT_EQ(art("#playstate1", 5), kPlayMark);
  EXPECT_EQ(art("#playstate2", 0), kPlayStatusOther);  // paused and stopped: the idle column left of the mark
  EXPECT_EQ(art("#playstate2", 5), kPauseMark);
  EXPECT_EQ(art("#playstate3", 0), kPlayStatusOther);
  EXPECT_EQ(art("#playstate3", 5), kStopMark);
}

// The last argument turns the case name into the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Classic, ClassicImportSources,
    ::testing::Values(SourceCase{"Archive", {}, false}, SourceCase{"Folder", {}, true},
                      SourceCase{"PngMainPicture", {.png = true}, false},
                      SourceCase{"MembersInASubfolder", {.inSubfolder = true}, false},
                      SourceCase{"NamesInCapitals", {.upperCase = true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A skin of its own size, 425 x 100 as Debian's wide skins, whose
// skin.hints places its pieces: every piece goes where its hint says, and
// those its hints leave at a 275 x 116 place that the window cannot hold
// are left out and said.
TEST_F(ClassicImportTest, ASkinOfItsOwnSizeHasItsPiecesWhereItsHintsPutThem) {
  const ImportResult result = Import(
      {.hints = "[skin]\r\nmainwinWidth=425\r\nmainwinHeight=100\r\nmainwinPlayX=33\r\nmainwinPlayY=48\r\n"
                "mainwinPauseX=33\r\nmainwinPauseY=70\r\nmainwinStopX=0\r\nmainwinStopY=26\r\n"
                "mainwinCloseX=413\r\nmainwinCloseY=3\r\nmainwinVolumeX=126\r\nmainwinVolumeY=22\r\n"
                "mainwinPreviousX=5\r\nmainwinPreviousY=48\r\nmainwinNextX=61\r\nmainwinNextY=48\r\n"
                "mainwinNumber1X=105\r\nmainwinNumber1Y=57\r\nmainwinRepeatX=395\r\nmainwinRepeatY=20\r\n"
                "mainwinPositionX=130\r\nmainwinPositionY=80\r\nmainwinVisVisible=0\r\n"
                "mainwinStreaminfoVisible=0\r\nmainwinMenurowVisible=0\r\n",
       .mainWidth = 425,
       .mainHeight = 100});
  ASSERT_TRUE(result.imported) << result.error;
  // Eject at 136, 89 would reach row 105, Shuffle at 164, 89 row 104.
  ASSERT_EQ(result.notes.size(), 2u);
  EXPECT_NE(result.notes[0].find("136, 89"), std::string::npos) << result.notes[0];
  EXPECT_NE(result.notes[1].find("164, 89"), std::string::npos) << result.notes[1];
  const SkinDescription d = Layout();
  EXPECT_EQ(d.windowRect, (RECT{0, 0, 425, 100}));
  EXPECT_FALSE(d.partTable[FindPart("#btn_open1")].defined);
  const auto place = [&d](const char* part) {
    const PartRecord& p = d.partTable[FindPart(part)];
    EXPECT_TRUE(p.defined) << part;
    return std::pair(p.x, p.y);
  };
  EXPECT_EQ(place("#btn_play1"), std::pair(32, 47));  // one up and left: the key-coloured frame
  EXPECT_EQ(place("#btn_pause1"), std::pair(32, 69));
  EXPECT_EQ(place("#btn_prev1"), std::pair(4, 47));
  EXPECT_EQ(place("#btn_next1"), std::pair(60, 47));
  EXPECT_EQ(place("#btn_repeat1"), std::pair(394, 19));
  EXPECT_EQ(place("#btn_stop1"), std::pair(0, 26));  // at the edge: unframed, never negative
  EXPECT_EQ(place("#btn_exit1"), std::pair(412, 2));
  EXPECT_EQ(place("#clock2"), std::pair(104, 57));
  EXPECT_EQ(d.partTable[FindPart("#volume_slider")].y, 22);
  EXPECT_EQ(d.partTable[FindPart("#play_slider")].y, 80);
  for (int i = 0; i < kPartCount; ++i) {
    const PartRecord& p = d.partTable[i];
    if (!p.defined || i == FindPart("#mousecursor") || std::string(PartNames()[i]).find("_box") != std::string::npos)
      continue;
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= 425 && p.y + p.height <= 100) << PartNames()[i];
  }
  // The stop button's own corner pixel gives way to the key; the rest is art.
  const Picture parts = Read("parts.bmp");
  const PartRecord& stop = d.partTable[FindPart("#btn_stop1")];
  EXPECT_EQ(parts.At(stop.srcX, stop.srcY), 0xFF00FFu);
  EXPECT_EQ(parts.At(stop.srcX + 1, stop.srcY), kStop);

  const Picture background = Read("background.bmp");
  EXPECT_EQ(background.At(420, 95), kMain);  // the whole picture, at its size
  EXPECT_EQ(d.partTable[FindPart("#volume_bars")].y, 21);
  EXPECT_EQ(background.At(25, 43), kMain);   // no visualiser
  EXPECT_EQ(background.At(220, 45), kMain);  // no mono and stereo
  EXPECT_EQ(background.At(12, 40), kMain);   // no small buttons
}

TEST_F(ClassicImportTest, AWindowSizeHintThatIsNotPositiveKeepsThePicturesSize) {
  ASSERT_TRUE(Import({.hints = "[skin]\r\nmainwinWidth=0\r\nmainwinHeight=-5\r\n"}).imported);
  EXPECT_EQ(Layout().windowRect, (RECT{0, 0, 275, 116}));
}

// eqmain.bmp becomes a layout of its own that the main layout names: the
// window with its focused title bar and the curve's box, the buttons in
// their states, eleven sliders whose track is the first of a column of the
// 28 pictures, and the curve's colours and preamp line.
TEST_F(ClassicImportTest, TheEqualizerWindowBecomesALayoutOfItsOwn) {
  ASSERT_TRUE(Import().imported);
  EXPECT_EQ(Layout().equalizerLayout, "equalizer.txt");
  const SkinDescription d = Layout("equalizer.txt");
  EXPECT_EQ(d.windowRect, (RECT{0, 0, 275, 116}));
  const Picture background = Read("eq_background.bmp");
  EXPECT_EQ(background.At(100, 5), kEqTitleBar);
  EXPECT_EQ(background.At(100, 80), kEqMain);
  EXPECT_EQ(background.At(90, 20), kEqGraph);  // the curve's box
  const std::pair<const char*, std::uint32_t> arts[] = {
      {"#eq_on1", kEqOnOn},   {"#eq_on4", kEqOnOff}, {"#eq_auto1", kEqAutoOn}, {"#eq_auto4", kEqAutoOff},
      {"#eq_presets1", kEqPresets}, {"#eq_close1", kEqClose}, {"#eq_preamp_box1", kEqThumb}};
  for (const auto& [part, colour] : arts) EXPECT_EQ(ArtOf(d, part), colour) << part;
  const PartRecord& track = d.partTable[FindPart("#eq_60_slider")];
  EXPECT_EQ(std::pair(track.x, track.y), std::pair(77, 37));
  EXPECT_EQ(d.partTable[FindPart("#eq_16k_slider")].x, 78 + 9 * 18 - 1);
  EXPECT_EQ(d.partTable[FindPart("#eq_preamp_slider")].x, 20);
  const PartRecord& box1 = d.partTable[FindPart("#eq_60_box1")];
  EXPECT_EQ(std::pair(box1.x, box1.y), std::pair(7, 6));  // the thumb's centre at the top
  EXPECT_EQ(d.partTable[FindPart("#eq_60_box2")].x, 50);  // and how far it runs
  const Picture bars = Read(track.fileName);
  EXPECT_EQ(bars.image.height, 28 * track.height);
  EXPECT_EQ(bars.At(7, 30), kEqBarFirst);
  EXPECT_EQ(bars.At(7, 13 * track.height + 30), kEqBarMiddle);
  EXPECT_EQ(bars.At(7, 27 * track.height + 30), kEqBarLast);
  const PartRecord& colours = d.partTable[FindPart("#eq_curve2")];
  const Picture parts = Read(colours.fileName);
  EXPECT_EQ(std::pair(colours.width, colours.height), std::pair(1, 19));
  EXPECT_EQ(parts.At(colours.srcX, colours.srcY + 18), kEqCurveRow0 + 18);
  const PartRecord& line = d.partTable[FindPart("#eq_curve3")];
  EXPECT_EQ(parts.At(line.srcX, line.srcY), kEqPreampLine);
}

// The playlist editor: pledit.bmp's frame round the list's box in
// pledit.txt's background, the entries' two colours, Close held.
TEST_F(ClassicImportTest, ThePlaylistEditorBecomesALayoutOfItsOwn) {
  ASSERT_TRUE(Import().imported);
  EXPECT_EQ(Layout().playlistLayout, "playlist.txt");
  const SkinDescription d = Layout("playlist.txt");
  EXPECT_EQ(d.windowRect, (RECT{0, 0, 275, 232}));
  const Picture background = Read("pl_background.bmp");
  const struct {
    const char* piece;
    int x, y;
    std::uint32_t colour;
  } pieces[] = {
      {"top-left corner", 3, 3, kPlTopLeft},      {"title, centred", 137, 10, kPlTitle},
      {"top edge", 30, 10, kPlTopTile},           {"top edge right of the title", 190, 10, kPlTopTile},
      {"top-right corner", 252, 18, kPlTopRight}, {"left edge", 5, 100, kPlLeftTile},
      {"right edge", 258, 190, kPlRightTile},     {"bottom-left corner", 10, 200, kPlBottomLeft},
      {"bottom-right corner", 270, 230, kPlBottomRight}, {"scroll thumb", 262, 25, kPlThumb},
      {"the list's box", 100, 100, kPlBackground}, {"the box's last pixel", 254, 193, kPlBackground},
  };
  for (const auto& p : pieces) EXPECT_EQ(background.At(p.x, p.y), p.colour) << p.piece;
  // Its black box is inside the window.
  EXPECT_EQ(Read(d.shapeFileName).At(100, 100), 0xFFFFFFu);
  const PartRecord& box = d.partTable[FindPart("#pl_rows1")];
  EXPECT_EQ((RECT{box.x, box.y, box.x + box.width, box.y + box.height}), (RECT{12, 20, 255, 194}));
  const PartRecord& colours = d.partTable[FindPart("#pl_rows2")];
  const Picture parts = Read(colours.fileName);
  EXPECT_EQ(parts.At(colours.srcX, colours.srcY), kPlNormal);
  EXPECT_EQ(parts.At(colours.srcX + 1, colours.srcY), kPlCurrent);
  EXPECT_EQ(parts.At(colours.srcX + 2, colours.srcY), kPlSelected);
  EXPECT_EQ(ArtOf(d, "#pl_close3"), kPlClosePressed);
  EXPECT_EQ(d.partTable[FindPart("#pl_close1")].x, 263);
  // The buttons on the bottom corners: their corner's art at rest, Add and
  // List their menu's bottom item while held (each framed: one pixel up
  // and left of its place).
  const struct {
    const char* part;
    int x, y;
    std::uint32_t art;
  } buttons[] = {
      {"#pl_add1", 13, 201, kPlBottomLeft},   {"#pl_add3", 13, 201, kPlAddHeld},
      {"#pl_list1", 230, 201, kPlBottomRight}, {"#pl_list3", 230, 201, kPlListHeld},
      {"#pl_prev3", 130, 215, kPlBottomRight}, {"#pl_eject1", 174, 215, kPlBottomRight},
  };
  for (const auto& b : buttons) {
    const PartRecord& part = d.partTable[FindPart(b.part)];
    EXPECT_EQ(std::pair(part.x, part.y), std::pair(b.x, b.y)) << b.part;
    EXPECT_EQ(ArtOf(d, b.part), b.art) << b.part;
  }
}

// The shaded form: titlebar.bmp's shaded bar with its buttons; the whole
// window's Shade button becomes a control.
TEST_F(ClassicImportTest, TheShadedFormBecomesALayoutOfItsOwn) {
  ASSERT_TRUE(Import().imported);
  const SkinDescription main = Layout();
  EXPECT_EQ(main.shadedLayout, "shaded.txt");
  EXPECT_EQ(ArtOf(main, "#btn_shade1"), kShade);
  const SkinDescription d = Layout("shaded.txt");
  EXPECT_EQ(d.windowRect, (RECT{0, 0, 275, 14}));
  const Picture background = Read("sh_background.bmp");
  EXPECT_EQ(background.At(100, 7), kShadedBar);
  EXPECT_EQ(background.At(8, 5), kMenu);
  EXPECT_EQ(ArtOf(d, "#btn_shade1"), kUnshade);
  EXPECT_EQ(ArtOf(d, "#btn_shade3"), kUnshadePressed);
  EXPECT_EQ(ArtOf(d, "#btn_exit3"), kClosePressed);
}

TEST_F(ClassicImportTest, WithoutEqmainBmpThereIsNoEqualizerWindow) {
  ASSERT_TRUE(Import({.leaveOut = "eqmain.bmp"}).imported);
  EXPECT_EQ(Layout().equalizerLayout, "");
  EXPECT_FALSE(std::filesystem::exists(Player() + "/equalizer.txt"));
}

TEST_F(ClassicImportTest, WithoutBalanceBmpTheBalanceComesFromVolumeBmp) {
  ASSERT_TRUE(Import({.leaveOut = "balance.bmp"}).imported);
  const SkinDescription d = Layout();
  EXPECT_EQ(ArtOf(d, "#balance_bars"), kFirstVolumeBar);  // the first bar, from its tenth column
  EXPECT_EQ(ArtOf(d, "#balance_box1"), kVolumeThumb);
}

// A volume picture of 28 bars and no thumb (as Debian's own skin has):
// the bar shows full volume and still drags, with an invisible thumb.
TEST_F(ClassicImportTest, AVolumeWithoutThumbStillDrags) {
  const ImportResult result = Import({.volumeWithoutThumb = true});
  ASSERT_TRUE(result.imported);
  EXPECT_TRUE(result.notes.empty()) << result.notes.front();
  const SkinDescription d = Layout();
  EXPECT_TRUE(d.partTable[FindPart("#volume_slider")].defined);
  EXPECT_EQ(ArtOf(d, "#volume_box1"), 0xFF00FFu);  // nothing but key colour
  EXPECT_TRUE(d.partTable[FindPart("#volume_bars")].defined);
}

// The skin's normal.cur is the player's pointer, its see-through pixels
// in the key colour; without one the player has an arrow of its own.
TEST_F(ClassicImportTest, TheSkinsCursorIsThePointer) {
  ASSERT_TRUE(Import({.pointer = true}).imported);
  const SkinDescription d = Layout();
  const PartRecord& pointer = d.partTable[FindPart("#mousecursor")];
  EXPECT_EQ(pointer.width, 5);  // framed
  EXPECT_EQ(pointer.height, 5);
  const Picture parts = Read(pointer.fileName);
  EXPECT_EQ(parts.At(pointer.srcX + 1, pointer.srcY + 1), 0xFF00FFu);  // the see-through top row
  EXPECT_EQ(parts.At(pointer.srcX + 4, pointer.srcY + 1), 0xFF00FFu);
  EXPECT_EQ(parts.At(pointer.srcX + 1, pointer.srcY + 2), kPointer);
  EXPECT_EQ(parts.At(pointer.srcX + 4, pointer.srcY + 4), kPointer);
  ASSERT_TRUE(Import().imported);
  EXPECT_EQ(Layout().partTable[FindPart("#mousecursor")].width, 12);  // the arrow, 11 wide
}

TEST_F(ClassicImportTest, RegionTxtCutsTheShape) {
  ASSERT_TRUE(Import({.region = kCornerRegion}).imported);
  const Picture shape = Read("shape.bmp");
  EXPECT_EQ(shape.At(274, 115), 0u);  // cut out: pure black
  EXPECT_EQ(shape.At(274, 98), 0xFFFFFFu);
  EXPECT_EQ(shape.At(258, 115), 0xFFFFFFu);
  EXPECT_EQ(shape.At(259, 115), 0u);
  EXPECT_EQ(shape.At(kBlackPixelX, kBlackPixelY), 0xFFFFFFu);
  EXPECT_EQ(Read("background.bmp").At(274, 115), kMain);  // the art is left as it is
}

// A skin without black art and without region.txt needs no shape.
TEST_F(ClassicImportTest, ASkinWithoutBlackNeedsNoShape) {
  ASSERT_TRUE(Import({.mainWithoutBlack = true}).imported);
  EXPECT_TRUE(Layout().shapeFileName.empty());
  EXPECT_FALSE(fs::exists(Player() + "/shape.bmp"));
}

TEST_F(ClassicImportTest, AnUnusableRegionLeavesTheWindowRectangularAndSaysSo) {
  const ImportResult result = Import({.region = "[Normal]\r\nNumPoints=3\r\nPointList=1,2\r\n"});
  ASSERT_TRUE(result.imported);
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_NE(result.notes[0].find("region.txt"), std::string::npos) << result.notes[0];
  EXPECT_EQ(Read("shape.bmp").At(274, 115), 0xFFFFFFu);
}

// The time: nums_ex.bmp's minus sign and a strip of ten digits, drawn at
// the classic window's five places (one left for the key column).
TEST_F(ClassicImportTest, TheTimeBecomesAMinusSignAndFourDigits) {
  ASSERT_TRUE(Import({.extendedNumbers = true}).imported);
  const SkinDescription d = Layout();
  const std::pair<int, int> places[] = {{35, 25}, {47, 26}, {59, 26}, {77, 26}, {89, 26}};
  for (int i = 0; i < 5; ++i) {
    const PartRecord& part = d.partTable[FindPart("#clock" + std::to_string(i + 1))];
    EXPECT_EQ(std::pair(part.x, part.y), places[i]) << i;
  }
  const PartRecord& digit = d.partTable[FindPart("#clock2")];
  EXPECT_EQ(std::pair(digit.width, digit.height), std::pair(10, 13));
  const Picture parts = Read(digit.fileName);
  auto inkIn = [&](int x0, int y) {
    int count = 0;
    for (int x = 0; x < 9; ++x) count += parts.At(x0 + x, y) == kInk;
    return count;
  };
  for (int k = 0; k < 10; ++k) EXPECT_EQ(inkIn(digit.srcX + 1 + k * 10, digit.srcY + kDigitInkRow), k) << k;
  EXPECT_EQ(parts.At(digit.srcX + 30, digit.srcY), 0xFF00FFu);  // each cell starts with a key column
  const PartRecord& minus = d.partTable[FindPart("#clock1")];
  EXPECT_EQ(inkIn(minus.srcX + 1, minus.srcY + 1 + kDigitInkRow), 9);
  // numbers.bmp has no minus sign: the first part is blank.
  ASSERT_TRUE(Import().imported);
  const SkinDescription withoutMinus = Layout();
  const PartRecord& blank = withoutMinus.partTable[FindPart("#clock1")];
  EXPECT_EQ(Read(blank.fileName).At(blank.srcX + 5, blank.srcY + 5), 0xFF00FFu);
  EXPECT_FALSE(withoutMinus.partTable[FindPart("#playtime1")].defined);
}

struct MissingCase {
  const char* name;
  const char* file;
  const char* partLeftOut;  // null: nothing is imported at all
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class ClassicImportMissing : public ClassicImportTest, public ::testing::WithParamInterface<MissingCase> {};

// Only the main picture is essential: without it the import fails and creates no folder. Any other
// missing picture costs its own part and leaves a note naming the file.
TEST_P(ClassicImportMissing, APieceWithoutItsPictureIsLeftOutAndSaid) {
  const ImportResult result = Import({.leaveOut = GetParam().file});
  // At least one of the two must speak, a note or the error, before the text is picked below.
  ASSERT_FALSE(result.notes.empty() && result.error.empty());
  const std::string said = result.imported ? result.notes.front() : result.error;
  EXPECT_NE(said.find(GetParam().file), std::string::npos) << said;
  if (!GetParam().partLeftOut) {
    EXPECT_FALSE(result.imported);
    EXPECT_FALSE(fs::exists(Player()));
    return;
  }
  ASSERT_TRUE(result.imported) << result.error;
  const SkinDescription d = Layout();
  EXPECT_FALSE(d.partTable[FindPart(GetParam().partLeftOut)].defined);
  EXPECT_TRUE(d.partTable[FindPart("#main_window")].defined);
}

INSTANTIATE_TEST_SUITE_P(Classic, ClassicImportMissing,
                         ::testing::Values(MissingCase{"Main", "main.bmp", nullptr},
                                           MissingCase{"Buttons", "cbuttons.bmp", "#btn_play1"},
                                           MissingCase{"TitleBar", "titlebar.bmp", "#btn_exit1"},
                                           MissingCase{"PositionBar", "posbar.bmp", "#play_slider"},
                                           MissingCase{"Volume", "volume.bmp", "#volume_slider"},
                                           MissingCase{"Numbers", "numbers.bmp", "#clock1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassicImportTest, AFolderIsReplacedOnlyWhenAnImportMadeIt) {
  ASSERT_TRUE(Import().imported);
  EXPECT_TRUE(Import({.png = true}).imported);  // an import again: replaced
  EXPECT_FALSE(fs::exists(Player() + "/layout.txt.tmp"));
  fs::remove(Player() + "/import.txt");
  temp_.Put("player/mine.txt", "an author's own file");
  const ImportResult refused = Import();
  EXPECT_FALSE(refused.imported);
  EXPECT_NE(refused.error.find("not made by an import"), std::string::npos) << refused.error;
  EXPECT_EQ(temp_.Get("player/mine.txt"), "an author's own file");
  // Nothing but the player is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_.Path()), fs::directory_iterator()), 2);
}

// An import never removes a folder it did not make: one that holds a
// folder is not replaced, nor is the folder an import goes into.
TEST_F(ClassicImportTest, AFolderHoldingAFolderIsNeverReplaced) {
  ASSERT_TRUE(Import().imported);
  temp_.Put("player/handmade/layout.txt", "#name Mine\r\n");
  const ImportResult refused = Import();
  EXPECT_FALSE(refused.imported);
  EXPECT_NE(refused.error.find("not made by an import"), std::string::npos) << refused.error;
  EXPECT_EQ(temp_.Get("player/handmade/layout.txt"), "#name Mine\r\n");
  for (const char* own : {"/.", "/..", "/./"}) {
    const ImportResult result = ImportClassicSkin(temp_.Path() + "skin.wsz", Player() + own, "x");
    EXPECT_FALSE(result.imported) << own;
    EXPECT_NE(result.error.find("names no folder of its own"), std::string::npos) << result.error;
  }
  EXPECT_EQ(temp_.Get("player/handmade/layout.txt"), "#name Mine\r\n");
}

// main.bmp is there but cannot be had: the reason says which of the
// archive's claims it broke, not that the skin has none.
TEST_F(ClassicImportTest, AMainPictureThatCannotBeReadIsSaidWhy) {
  // Edits the 32-bit field at `field` of main.bmp's entry in the archive's
  // directory (and, for its size, of its local header too).
  auto edited = [this](std::size_t field, std::int64_t by) {
    std::string zip = temp_.Get("skin.wsz");
    std::size_t at = zip.find("PK\x01\x02");
    while (at != std::string::npos && zip.compare(at + 46, 8, "main.bmp") != 0) at = zip.find("PK\x01\x02", at + 4);
    auto add = [&zip](std::size_t offset, std::int64_t delta) {
      std::uint32_t value;
      std::memcpy(&value, zip.data() + offset, 4);
      value = static_cast<std::uint32_t>(value + delta);
      std::memcpy(zip.data() + offset, &value, 4);
    };
    std::uint32_t local;
    std::memcpy(&local, zip.data() + at + 42, 4);
    add(at + field, by);
    if (field == 24) add(local + 22, by);  // the uncompressed size in both places
    temp_.Put("skin.wsz", zip);
  };
  const struct {
    const char* what;
    Options options;
    std::size_t field;
    std::int64_t by;
    const char* says;
  } cases[] = {
      {"over the size cap", {.mainBytes = (8u << 20) + 1}, 0, 0,
       "main.bmp is larger than 8 MiB, more than a skin's picture: nothing to import"},
      {"a size that lies", {}, 24, -10, "main.bmp unpacks to another size than the archive says: nothing to import"},
      {"a bad offset", {}, 42, 7, "main.bmp is not where the archive says it is: nothing to import"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteArchive(temp_.Path() + "skin.wsz", c.options));
    if (c.field) edited(c.field, c.by);
    const ImportResult result = ImportClassicSkin(temp_.Path() + "skin.wsz", Player(), "x");
    EXPECT_FALSE(result.imported) << c.what;
    EXPECT_EQ(result.error, c.says) << c.what;
  }
}

// An archive of the skin's files under other names, main.bmp perhaps a
// link (its content the link's target) or given as other bytes.
struct Member {
  std::string name;
  std::string content;
  bool link = false;
};
bool WriteMembers(const std::string& file, const std::vector<Member>& members) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const Member& m : members) {
    zip_source_t* source = zip_source_buffer(archive, m.content.data(), m.content.size(), 0);
    const zip_int64_t at = source ? zip_file_add(archive, m.name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
    if (at < 0) return false;
    if (m.link) zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  return zip_close(archive) == 0;
}

// What a hostile archive may try: members named to climb out of the
// player folder, a link, a bomb that unpacks to far more than it says.
// Nothing is written outside the player's folder, no link is followed,
// and nothing unpacks past what the archive claims.
TEST_F(ClassicImportTest, HostileArchivesWriteNothingOutsideThePlayer) {
  WriteFolder(temp_.Path() + "files");
  std::vector<Member> skin;
  for (const auto& entry : fs::directory_iterator(temp_.Path() + "files"))
    skin.push_back({entry.path().filename().string(), temp_.Get("files/" + entry.path().filename().string())});
  fs::remove_all(temp_.Path() + "files");
  auto with = [&](const std::function<void(Member&)>& change, const std::string& prefix = "") {
    std::vector<Member> members = skin;
    for (Member& m : members) {
      if (m.name == "main.bmp") change(m);
      m.name = prefix + m.name;
    }
    return members;
  };
  const struct {
    const char* what;
    std::vector<Member> members;
    bool imported;
    const char* says;
  } cases[] = {
      {"members that climb out", with([](Member&) {}, "../../escape/"), true, ""},
      {"main.bmp a link", with([](Member& m) { m.content = "/dev/zero", m.link = true; }), false,
       "main.bmp cannot be read: nothing to import"},
      {"main.bmp a bomb", with([](Member& m) { m.content.assign(20u << 20, '\0'); }), false,
       "main.bmp unpacks to another size than the archive says: nothing to import"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteMembers(temp_.Path() + "skin.wsz", c.members));
    if (std::string(c.what) == "main.bmp a bomb") {  // it claims a thousand bytes
      std::string zip = temp_.Get("skin.wsz");
      for (std::size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4)) {
        if (zip.compare(at + 46, 8, "main.bmp") != 0) continue;
        std::uint32_t local, claim = 1000;
        std::memcpy(&local, zip.data() + at + 42, 4);
        std::memcpy(zip.data() + at + 24, &claim, 4);
        std::memcpy(zip.data() + local + 22, &claim, 4);
      }
      temp_.Put("skin.wsz", zip);
    }
    const ImportResult result = ImportClassicSkin(temp_.Path() + "skin.wsz", Player(), "x");
    EXPECT_EQ(result.imported, c.imported);
    EXPECT_EQ(result.error, c.says);
    EXPECT_FALSE(fs::exists(temp_.Path() + "../escape")) << "written outside";
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.Path()), fs::directory_iterator()), c.imported ? 2 : 1);
    fs::remove_all(Player());
  }
}

// A ZIP archive of `count` empty stored members, in the ZIP64 form that
// more than 65535 members need.
std::string ArchiveOfEmptyMembers(std::size_t count) {
  std::string zip, directory;
  auto put = [](std::string& to, std::uint64_t value, int bytes) {  // little-endian; past 8 bytes zeros
    for (int i = 0; i < bytes; ++i) to += static_cast<char>(i < 8 ? value >> (8 * i) : 0);
  };
  for (std::size_t i = 0; i < count; ++i) {
    char name[24];
    const int length = std::snprintf(name, sizeof name, "f%zu", i);
    const std::size_t offset = zip.size();
    // Local header: version, then flags, method, time, date, crc and sizes all 0.
    put(zip, 0x04034b50, 4), put(zip, 20, 2), put(zip, 0, 2 + 2 + 4 + 4 + 4 + 4), put(zip, length, 2);
    put(zip, 0, 2), zip.append(name, length);
    // Directory entry: the same, then no extra field, comment or attributes.
    put(directory, 0x02014b50, 4), put(directory, 20, 2), put(directory, 20, 2);
    put(directory, 0, 2 + 2 + 4 + 4 + 4 + 4), put(directory, length, 2), put(directory, 0, 2 + 2 + 2 + 2 + 4);
    put(directory, offset, 4), directory.append(name, length);
  }
  const std::size_t directoryAt = zip.size(), end64At = directoryAt + directory.size();
  zip += directory;
  put(zip, 0x06064b50, 4), put(zip, 44, 8), put(zip, 45, 2), put(zip, 45, 2), put(zip, 0, 4 + 4);
  put(zip, count, 8), put(zip, count, 8), put(zip, directory.size(), 8), put(zip, directoryAt, 8);
  put(zip, 0x07064b50, 4), put(zip, 0, 4), put(zip, end64At, 8), put(zip, 1, 4);
  put(zip, 0x06054b50, 4), put(zip, 0, 2 + 2), put(zip, 0xFFFF, 2 + 2), put(zip, 0xFFFFFFFF, 4 + 4), put(zip, 0, 2);
  return zip;
}

// 600000 members: the importer looks at a skin's few thousand at most and
// refuses it in bounded memory (libzip itself holds the whole directory).
TEST_F(ClassicImportTest, AnArchiveOfManyMembersIsRefusedInBoundedMemory) {
  temp_.Put("many.wsz", ArchiveOfEmptyMembers(600000));
  const ImportResult result = ImportClassicSkin(temp_.Path() + "many.wsz", Player(), "x");
  EXPECT_FALSE(result.imported);
  EXPECT_EQ(result.error, "the skin has no main.bmp: nothing to import");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss / 1024, 1024) << "MiB at the peak";
}

// A skin folder whose main.bmp is a pipe nobody writes, or a link to a
// device: refused at once, never waited on or read without end.
TEST_F(ClassicImportTest, PipesAndDevicesInASkinFolderAreNotRead) {
  WriteFolder(temp_.Path() + "unpacked");
  fs::remove(temp_.Path() + "unpacked/main.bmp");
  ASSERT_EQ(mkfifo((temp_.Path() + "unpacked/main.bmp").c_str(), 0600), 0);
  EXPECT_FALSE(ImportClassicSkin(temp_.Path() + "unpacked", Player(), "x").imported);
  fs::remove(temp_.Path() + "unpacked/main.bmp");
  fs::create_symlink("/dev/zero", temp_.Path() + "unpacked/main.bmp");
  EXPECT_FALSE(ImportClassicSkin(temp_.Path() + "unpacked", Player(), "x").imported);
  EXPECT_FALSE(fs::exists(Player()));
}

// Covers both kinds of source: a file that is no archive, and a folder that exists but holds no
// main picture. Neither may leave a player folder behind.
TEST_F(ClassicImportTest, WhatIsNoSkinIsRefused) {
  const std::string text = temp_.Put("notes.wsz", "not a zip at all");
  const ImportResult result = ImportClassicSkin(text, Player(), "x");
  EXPECT_FALSE(result.imported);
  EXPECT_NE(result.error.find("neither a folder nor a ZIP"), std::string::npos) << result.error;
  fs::create_directories(temp_.Path() + "empty");
  EXPECT_FALSE(ImportClassicSkin(temp_.Path() + "empty", Player(), "x").imported);  // no main.bmp
  EXPECT_FALSE(fs::exists(Player()));
}

}  // namespace
