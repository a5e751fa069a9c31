// A player folder holding, by the name of a vxa picture the start makes
// from its black and white pair, something meant to be written through:
// the start writes nothing outside the folder and never waits, the picture
// is made only in place of nothing or of an empty file, and the player
// runs either way.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/temp_folder.h"
#include "player_fixture.h"

namespace {

using namespace fixture;

struct EntryCase {
  const char* name;
  // back.vxa of the player folder as it is found, made beside outside.
  std::function<void(const std::string& back, const TempFolder& outside)> make;
  bool made;  // the picture is made and drawn
};

const EntryCase kEntries[] = {
    {"Missing", [](const std::string&, const TempFolder&) {}, true},
    {"EmptyFileAFullDiskLeft", [](const std::string& back, const TempFolder&) { std::ofstream{back}; }, true},
    {"DanglingLinkOutOfTheFolder",
     [](const std::string& back, const TempFolder& outside) {
       ASSERT_EQ(symlink((outside.Path() + "planted.vxa").c_str(), back.c_str()), 0);
     },
     false},
    {"PipeWithoutAWriter", [](const std::string& back, const TempFolder&) { ASSERT_EQ(mkfifo(back.c_str(), 0600), 0); },
     false},
    {"LinkToADevice",
     [](const std::string& back, const TempFolder&) { ASSERT_EQ(symlink("/dev/null", back.c_str()), 0); }, false},
};

class HostileVxaEntry : public PlayerTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  void SetUp() override {
    std::string layout = Layout();
    layout.replace(layout.find("back.bmp"), 8, "back.vxa");
    WritePlayer(folder, "default", layout);
    const std::string base = folder.Path("player/default/back");
    std::filesystem::rename(base + ".bmp", base + "_b.bmp");
    std::filesystem::copy_file(base + "_b.bmp", base + "_w.bmp");
    GetParam().make(base + ".vxa", outside);
  }
  TempFolder outside;
};

TEST_P(HostileVxaEntry, IsMadeOnlyInPlaceOfNothingAndThePlayerRuns) {
  const std::string back = folder.Path("player/default/back.vxa");
  // Whatever reached the pipe would wait here, and no start would hang.
  const int pipeReader = std::filesystem::is_fifo(back) ? open(back.c_str(), O_RDONLY | O_NONBLOCK) : -1;
  ASSERT_TRUE(Start());
  Frame();
  Frame();  // a button shows its state one frame late
  EXPECT_EQ(Pixel(1, 1), GetParam().made ? kBackground : 0u);
  EXPECT_EQ(Pixel(kPlayX + 4, kButtonY + 4), kState[3]) << "the play button is drawn, disabled";
  EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
  struct stat entry;
  ASSERT_EQ(lstat(back.c_str(), &entry), 0);
  EXPECT_EQ(S_ISREG(entry.st_mode), GetParam().made);
  if (pipeReader >= 0) {
    char byte;
    EXPECT_LE(read(pipeReader, &byte, 1), 0) << "the pipe was written";
    close(pipeReader);
  }
  for (const auto& file : std::filesystem::directory_iterator(folder.Path("player/default")))
    EXPECT_EQ(file.path().filename().string().find(".tmp-"), std::string::npos) << file.path();
}

INSTANTIATE_TEST_SUITE_P(Player, HostileVxaEntry, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
