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
#include "skin/layout_reader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace classic_fixture;

struct Picture {
  BmpImage image;
  std::uint32_t At(int x, int y) const { return image.pixels[y * image.width + x] & 0xFFFFFF; }
};

class ClassicImportTest : public ::testing::Test {
 protected:
  // Imports the fixture skin (as a .wsz, or as a folder) into "player".
  ImportResult Import(const Options& options = {}, bool asFolder = false) {
    const std::string skin = temp_.Path() + (asFolder ? "unpacked" : "skin.wsz");
    if (asFolder)
      WriteFolder(skin, options);
    else
      EXPECT_TRUE(WriteArchive(skin, options));
    return ImportClassicSkin(skin, Player(), "My Skin");
  }
  std::string Player() const { return temp_.Path() + "player"; }

  SkinDescription Layout() const {
    SkinDescription d;
    EXPECT_EQ(ReadLayoutFile(Player(), d).result, 0);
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
  EXPECT_EQ(background.At(20, 75), kPositionBar);               // the position bar
  EXPECT_EQ(background.At(110, 60), kFirstVolumeBar);           // the first volume bar
  EXPECT_EQ(background.At(kBlackLeft + 1, kBlackTop + 1), 0x010101u);  // black stays in the shape
  EXPECT_EQ(background.At(kBlackPixelX, kBlackPixelY), 0x010101u);
  EXPECT_EQ(background.At(274, 115), kMain);                    // no region.txt: rectangular

  EXPECT_EQ(ArtOf(d, "#btn_play1"), kPlay);
  EXPECT_EQ(ArtOf(d, "#btn_play2"), kPlay);  // mouse over looks normal
  EXPECT_EQ(ArtOf(d, "#btn_play3"), kPlayPressed);
  EXPECT_EQ(ArtOf(d, "#btn_pause3"), kPausePressed);
  EXPECT_EQ(ArtOf(d, "#btn_stop1"), kStop);
  EXPECT_EQ(ArtOf(d, "#btn_open4"), kEject);
  EXPECT_EQ(ArtOf(d, "#btn_open6"), kEjectPressed);
  EXPECT_EQ(ArtOf(d, "#btn_exit1"), kClose);
  EXPECT_EQ(ArtOf(d, "#btn_exit3"), kClosePressed);
  EXPECT_EQ(ArtOf(d, "#play_box1"), kPositionThumb);
  EXPECT_EQ(ArtOf(d, "#play_box2"), kPositionThumbPressed);
  EXPECT_EQ(ArtOf(d, "#volume_box1"), kVolumeThumb);
  EXPECT_EQ(ArtOf(d, "#volume_box2"), kVolumeThumbPressed);
  // Disabled is the normal picture dimmed: darker, still reddish.
  const std::uint32_t disabled = ArtOf(d, "#btn_play4");
  EXPECT_LT(disabled >> 16, kPlay >> 16);
  EXPECT_GT(disabled >> 16, disabled & 0xFF);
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

INSTANTIATE_TEST_SUITE_P(
    Classic, ClassicImportSources,
    ::testing::Values(SourceCase{"Archive", {}, false}, SourceCase{"Folder", {}, true},
                      SourceCase{"PngMainPicture", {.png = true}, false},
                      SourceCase{"MembersInASubfolder", {.inSubfolder = true}, false},
                      SourceCase{"NamesInCapitals", {.upperCase = true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassicImportTest, RegionTxtCutsTheShapeOutOfTheBackground) {
  ASSERT_TRUE(Import({.region = kCornerRegion}).imported);
  const Picture background = Read("background.bmp");
  EXPECT_EQ(background.At(274, 115), 0u);  // cut out: pure black
  EXPECT_EQ(background.At(274, 98), kMain);
  EXPECT_EQ(background.At(258, 115), kMain);
  EXPECT_EQ(background.At(259, 115), 0u);
  EXPECT_EQ(background.At(kBlackPixelX, kBlackPixelY), 0x010101u);
}

TEST_F(ClassicImportTest, AnUnusableRegionLeavesTheWindowRectangularAndSaysSo) {
  const ImportResult result = Import({.region = "[Normal]\r\nNumPoints=3\r\nPointList=1,2\r\n"});
  ASSERT_TRUE(result.imported);
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_NE(result.notes[0].find("region.txt"), std::string::npos) << result.notes[0];
  EXPECT_EQ(Read("background.bmp").At(274, 115), kMain);
}

TEST_F(ClassicImportTest, TheTimeBecomesAStripOfTwelveGlyphs) {
  ASSERT_TRUE(Import().imported);
  const SkinDescription d = Layout();
  const PartRecord& time = d.partTable[FindPart("#playtime1")];
  EXPECT_EQ(time.x, 48);
  EXPECT_EQ(time.y, 26);
  EXPECT_EQ(time.width, 10);
  EXPECT_EQ(time.height, 13);
  const Picture parts = Read(time.fileName);
  auto inkIn = [&](int glyph, int row) {
    int count = 0;
    for (int x = 1; x < 10; ++x) count += parts.At(time.srcX + glyph * 10 + x, time.srcY + row) == kInk;
    return count;
  };
  for (int k = 0; k < 10; ++k) EXPECT_EQ(inkIn(k, kDigitInkRow), k) << "digit " << k;
  EXPECT_EQ(inkIn(10, 3), 2);  // the colon's upper dot, in the digits' ink
  EXPECT_EQ(parts.At(time.srcX, time.srcY), 0xFF00FFu);  // each cell starts with a key column
  EXPECT_GT(inkIn(11, 1) + inkIn(11, 11), 0);  // the separator
}

struct MissingCase {
  const char* name;
  const char* file;
  const char* partLeftOut;  // null: nothing is imported at all
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class ClassicImportMissing : public ClassicImportTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ClassicImportMissing, APieceWithoutItsPictureIsLeftOutAndSaid) {
  const ImportResult result = Import({.leaveOut = GetParam().file});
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
                                           MissingCase{"Numbers", "numbers.bmp", "#playtime1"}),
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
