// The real program against faults from outside: a playlist of good and
// damaged files, a skin folder that vanishes, a file removed while it
// plays, no sound device, a playlist saved where nothing can be written.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "damaged_media.h"
#include "player_on_x.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Enabled items from the top with a sound open: Open..., Open folder...,
// Open location..., Recent files, Play, Stop, Change skin image...,
// Change player, Players..., Playlist, Minimize, Options.
constexpr int kToSkinImage = 7;
constexpr int kToPlaylist = 10;

std::string Visible(const XvfbSession& x, const std::string& pattern) {
  std::string id = x.Run("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null | head -1");
  while (!id.empty() && id.back() == '\n') id.pop_back();
  return id;
}

class Faults : public PlayerOnX {
 protected:
  // A file of the generated set by its damage, in a folder per format.
  std::string Damaged(const std::string& format, const std::string& damage) {
    const std::string folder = temp_.Path() + format;
    if (!fs::exists(folder)) {
      fs::create_directories(folder);
      sets_[format] = damaged::MakeSet(format, folder);
    }
    for (const auto& file : sets_[format])
      if (file.damage == damage) return file.path;
    ADD_FAILURE() << "no " << damage << " " << format;
    return "";
  }
  std::map<std::string, std::vector<damaged::MediaFile>> sets_;
};

// Each track that ends hands over to the next entry; the entry that cannot
// be opened stops playback there, and the one after it is never opened.
TEST_F(Faults, PlaylistGoesOnThroughDamagedFilesAndStopsAtOneThatCannotOpen) {
  const std::vector<std::string> playable = {Damaged("wav", "good"), Damaged("mp3", "cut-50"),
                                             Damaged("wav", "flipped"), Damaged("avi", "cut-90"),
                                             Damaged("wav", "cut-1")};
  const std::string refused = Damaged("wav", "zeroed");
  const std::string after = Damaged("wav", "cut-90");
  std::vector<std::string> entries = playable;
  entries.push_back(refused);
  entries.push_back(after);
  WritePlaylist(temp_.Path() + "list.m3u", entries);
  Launch({temp_.Path() + "list.m3u"});

  std::vector<std::string> expected;
  for (const std::string& file : playable) expected.push_back("opened " + file);
  expected.push_back("cannot open " + refused);
  EXPECT_TRUE(WaitForOpens(expected.size(), 20000));
  SleepMs(2000);  // time enough for the next entry, were it played
  EXPECT_EQ(Opens(), expected) << Log();
  EXPECT_TRUE(program_->IsRunning());
  EXPECT_TRUE(MenuOpens());
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// The player's own folder (its layout and pictures) and the skin images
// vanish while the player runs; a skin change then applies the layout
// again from the missing folder. The player stays drawn and its menu works.
TEST_F(Faults, SkinFolderRemovedThenSkinChange) {
  const std::string tone = MakeTone(temp_.Path() + "tone.wav", 1);
  fs::create_directories(temp_.Path() + "spare");
  fs::copy(folder_ / "skin" / "berry.bmp", temp_.Path() + "spare/berry.bmp");
  Launch({tone});
  fs::remove_all(folder_ / "skin");
  fs::remove_all(folder_ / "player" / "default");
  ASSERT_TRUE(MenuOpens(true));
  Keys(Down(kToSkinImage) + " key Return sleep 1");
  const std::string dialog = Visible(*x_, "開く|Open");
  ASSERT_FALSE(dialog.empty()) << "the skin dialog did not appear";
  x_->Run("xdotool windowactivate --sync " + dialog + " sleep 0.3");
  x_->Run("xdotool type --delay 20 '" + temp_.Path() + "spare/berry.bmp'");
  x_->Run("xdotool sleep 0.2 key Return sleep 1.5");
  EXPECT_TRUE(Visible(*x_, "開く|Open").empty()) << "the dialog did not take the image";
  EXPECT_TRUE(program_->IsRunning());
  EXPECT_TRUE(ShotShowsPlayer("faults-skin-gone.png"));
  EXPECT_TRUE(MenuOpens());
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// A file deleted while it plays: the open file keeps playing to its end
// and the next entry follows, or the player stops; either way it answers.
TEST_F(Faults, MediaFileRemovedWhileItPlays) {
  const std::string doomed = MakeTone(temp_.Path() + "doomed.wav", 2);
  const std::string next = MakeTone(temp_.Path() + "next.mp3", 1);
  WritePlaylist(temp_.Path() + "list.m3u", {doomed, next});
  Launch({temp_.Path() + "list.m3u"});
  ASSERT_TRUE(WaitForOpens(1, 5000));
  SleepMs(400);
  fs::remove(doomed);
  const bool wentOn = WaitForOpens(2, 8000);
  std::printf("removed while playing: %s\n", wentOn ? "the next entry followed" : "playback stopped");
  const std::vector<std::string> opens = Opens();
  ASSERT_GE(opens.size(), 1u);
  EXPECT_EQ(opens[0], "opened " + doomed);
  if (wentOn) {
    EXPECT_EQ(opens[1], "opened " + next);
  }
  EXPECT_TRUE(program_->IsRunning());
  EXPECT_TRUE(MenuOpens());
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// No audio driver and no audio sink, through the graph and through the
// stream sound it falls back to: the tracks still play one after the
// other in real time, silently, and the log says why there is no sound.
struct NoSound {
  const char* noGraph;
  const char* logged;
};

class MissingSound : public Faults, public testing::WithParamInterface<NoSound> {};

TEST_P(MissingSound, PlaysSilentlyInRealTime) {
  const std::string first = MakeTone(temp_.Path() + "first.wav", 1);
  const std::string second = MakeTone(temp_.Path() + "second.mp3", 1);
  const std::string third = MakeTone(temp_.Path() + "third.wav", 1);
  WritePlaylist(temp_.Path() + "list.m3u", {first, second, third});
  Launch({temp_.Path() + "list.m3u"}, {"SDL_AUDIODRIVER=nosuchdriver", "BRAMBLE_AUDIO_SINK=nosuchsink",
                                       std::string("BRAMBLE_NO_GRAPH=") + GetParam().noGraph});
  ASSERT_TRUE(WaitForOpens(1, 5000)) << Log();
  const auto start = Clock::now();
  ASSERT_TRUE(WaitForOpens(3, 10000)) << Log();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  EXPECT_GE(ms, 1500) << "two one-second tracks passed in " << ms << " ms";
  EXPECT_EQ(Opens(), (std::vector<std::string>{"opened " + first, "opened " + second, "opened " + third}))
      << Log();
  EXPECT_NE(Log().find(GetParam().logged), std::string::npos) << Log();
  EXPECT_TRUE(MenuOpens());
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, MissingSound,
                         testing::Values(NoSound{"0", "BRAMBLE_AUDIO_SINK \"nosuchsink\""},
                                         NoSound{"1", "nosuchdriver"}),
                         [](const auto& info) { return std::string(*info.param.noGraph == '1' ? "Fallback" : "Graph"); });

// A read-only folder for the playlist: the save fails without a word, and
// the settings written at exit are all there.
TEST_F(Faults, PlaylistSavedWhereNothingCanBeWritten) {
  const std::string ro = temp_.Path() + "ro";
  fs::create_directories(ro);
  if (mount(ro.c_str(), ro.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, ro.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    umount(ro.c_str());
    GTEST_SKIP() << "no read-only bind mount here";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { umount(path.c_str()); }
  } unmount{ro};
  ASSERT_NE(std::ofstream(ro + "/probe").good(), true) << "the mount still takes writes";

  const std::string tone = MakeTone(temp_.Path() + "tone.wav", 1);
  Launch({tone});
  ASSERT_TRUE(MenuOpens(true));
  Keys(Down(kToPlaylist) + " key Return");
  const std::string list = x_->WaitForWindow("playlist");
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  SleepMs(300);
  const Geometry g = ClientArea(list);
  x_->Run("xdotool mousemove " + std::to_string(g.x + 20) + " " + std::to_string(g.y + 10) +
          " sleep 0.1 click 1 sleep 0.4 key Down sleep 0.1 key Down sleep 0.1 key Return sleep 1");
  Screenshot(*x_, ShotFolder() + "/faults-save-dialog.png");
  const std::string dialog = Visible(*x_, "保存|Save");
  ASSERT_FALSE(dialog.empty()) << "the save dialog did not appear";
  x_->Run("xdotool windowactivate --sync " + dialog + " sleep 0.3");
  x_->Run("xdotool type --delay 20 '" + ro + "/list.m3u'");
  x_->Run("xdotool sleep 0.2 key Return sleep 1.5");
  Screenshot(*x_, ShotFolder() + "/faults-save-refused.png");

  EXPECT_FALSE(fs::exists(ro + "/list.m3u"));
  EXPECT_TRUE(Visible(*x_, "保存|Save|エラー|Error|Warning").empty()) << "something was reported";
  EXPECT_TRUE(program_->IsRunning());
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.4");
  EXPECT_EQ(ExitFromTheMenu(), 0);
  std::ifstream in(folder_ / "setting.ini");
  const std::string settings{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const char* key : {"skin=", "player=", "x=", "y=", "loop=", "resize=", "aspect=", "repeat="})
    EXPECT_NE(settings.find(key), std::string::npos) << key << " missing from\n" << settings;
}

}  // namespace
