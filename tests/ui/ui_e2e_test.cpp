// The player window on a real X server with the real program: the popup
// menu with its options, the command line filling the playlist, and the
// playlist window saving what it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <QImage>

#include "classic_skin_fixture.h"
#include "player_on_x.h"

namespace {

namespace fs = std::filesystem;

// Enabled items from the top with nothing open: Open..., Open folder...,
// Open location..., Recent files, Play, Stop, Change skin image...,
// Change player, Players..., Playlist, Minimize, Options.
constexpr int kToGallery = 9;
constexpr int kToPlaylist = 10;
constexpr int kToOptions = 12;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The paths of a saved extended list, after its "#EXTM3U" line; every
// line ends with CR LF.
std::vector<std::string> SavedPaths(const fs::path& file) {
  const std::string text = ReadFile(file);
  EXPECT_EQ(text.rfind("#EXTM3U\r\n", 0), 0u) << text;
  std::vector<std::string> paths;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    if (text[start] != '#') paths.push_back(text.substr(start, end - start));
  return paths;
}

class PlayerWindowOnX : public PlayerOnX {
 protected:
  void OpenPopupMenu() { ASSERT_TRUE(MenuOpens(true)) << "the popup menu did not open"; }
  void Screenshot(const std::string& name) { ::Screenshot(*x_, ShotFolder() + "/" + name); }

  // The popup menu's "Playlist"; the list window's id.
  std::string ShowPlaylistWindow() {
    EXPECT_TRUE(MenuOpens(true)) << "the popup menu did not open";
    Keys(Down(kToPlaylist) + " key Return");
    const std::string list = x_->WaitForWindow("playlist");
    SleepMs(300);
    return list;
  }

  // The list window's "File" -> "Save", then the save dialog takes a name.
  void SavePlaylist(const std::string& list, const std::string& path, const std::string& shot = "") {
    const Geometry g = ClientArea(list);
    x_->Run("xdotool mousemove " + std::to_string(g.x + 20) + " " + std::to_string(g.y + 10) +
            " sleep 0.1 click 1 sleep 0.4 key Down sleep 0.1 key Down sleep 0.1 key Return sleep 1");
    if (!shot.empty()) Screenshot(shot);
    std::string dialog = x_->Run("xdotool search --onlyvisible --name '保存|Save' | head -1");
    while (!dialog.empty() && dialog.back() == '\n') dialog.pop_back();
    ASSERT_FALSE(dialog.empty()) << "the save dialog did not appear";
    EXPECT_EQ(TransientFor(*x_, dialog), window_) << "the save dialog is not transient for the player";
    x_->Run("xdotool windowactivate --sync " + dialog + " sleep 0.3");
    x_->Run("xdotool type --delay 20 '" + path + "'");
    x_->Run("xdotool sleep 0.2 key Return sleep 0.8");
  }

  // Drags the files from the helper window and drops them at a point.
  void DropFiles(const std::vector<std::string>& files, int x, int y) {
    const char* build = std::getenv("BRAMBLE_BUILD_DIR");
    std::vector<std::string> arguments{std::string(build ? build : ".") + "/tests/bramble_drag_source"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    ChildProcess source(arguments, {"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb"});
    const std::string window = x_->WaitForWindow("drag-source");
    ASSERT_FALSE(window.empty()) << "the drag source did not appear";
    SleepMs(300);
    const Geometry g = ClientArea(window);
    DragAndDrop(*x_, g.x + 40, g.y + 40, x, y);
  }
};

TEST_F(PlayerWindowOnX, LoopOptionFromTheMenuIsCheckedAndSavedAtExit) {
  Launch();
  OpenPopupMenu();
  Screenshot("ui-menu.png");
  Keys(Down(kToOptions) + " key Right sleep 0.2 key Return");
  OpenPopupMenu();
  Keys(Down(kToOptions) + " key Right");
  Screenshot("ui-menu-options.png");
  Keys("key Escape sleep 0.1 key Escape");
  EXPECT_EQ(ExitFromTheMenu(), 0);
  const std::string settings = ReadFile(folder_ / "setting.ini");
  EXPECT_NE(settings.find("loop=1"), std::string::npos) << settings;
  EXPECT_NE(settings.find("repeat=0"), std::string::npos) << settings;
}

// A quoted path with a blank, then the bare name of a list beside the
// program: the list window shows the file, then the list's entries, and
// saves them in that order; a name typed without extension gets ".m3u".
TEST_F(PlayerWindowOnX, CommandLineFillsThePlaylistInOrder) {
  fs::create_directories(temp_.Path() + "my music");
  const std::string song = MakeTone(temp_.Path() + "my music/first song.mp3");
  MakeTone((folder_ / "next.wav").string());
  MakeTone((folder_ / "last.wav").string());
  std::ofstream(folder_ / "list.m3u", std::ios::binary) << "#EXTM3U\r\nnext.wav\r\nlast.wav\r\n";
  Launch({song, "list.m3u"});

  const std::string list = ShowPlaylistWindow();
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  EXPECT_EQ(TransientFor(*x_, list), window_) << "the playlist window is not transient for the player";
  Screenshot("ui-playlist.png");
  SavePlaylist(list, temp_.Path() + "saved", "ui-save-dialog.png");
  EXPECT_EQ(SavedPaths(temp_.Path() + "saved.m3u"), (std::vector<std::string>{song, "next.wav", "last.wav"}));

  // Esc hides the list window; the player's menu is reachable again.
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.4");
  EXPECT_TRUE(x_->Run("xdotool search --onlyvisible --name '^playlist$'").empty());
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// With a movie open, the desktop mode is on the menu; from there the window
// mode comes back. Enabled items with a movie in the window: Open...,
// Play, Stop, Change skin image..., Change player, Players..., Playlist,
// Full screen, Cover the desktop; on the desktop: Open..., Play, Stop,
// Playlist, Window mode.
TEST_F(PlayerWindowOnX, MovieEnablesTheDesktopModeAndTheWindowModeReturns) {
  const std::string movie = temp_.Path() + "movie.avi";
  ASSERT_EQ(std::system(("ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=5:size=160x120:rate=10 "
                         "-c:v mjpeg '" +
                         movie + "'")
                            .c_str()),
            0);
  Launch({movie});
  SleepMs(500);
  const Geometry window = ClientArea(window_);
  OpenPopupMenu();
  Screenshot("ui-menu-movie.png");
  Keys(Down(12) + " key Return sleep 1");
  const Geometry desktop = ClientArea(window_);
  EXPECT_EQ(desktop.width, 1024);
  EXPECT_EQ(desktop.height, 768);

  OpenPopupMenu();
  Screenshot("ui-menu-desktop.png");
  Keys(Down(8) + " key Return sleep 1");
  const Geometry back = ClientArea(window_);
  EXPECT_EQ(back.width, window.width);
  EXPECT_EQ(back.height, window.height);
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// "Change player" lists the installed players; choosing one that is not the
// current one gives the window that player's size at once, and the choice
// is saved at exit. Of its first two entries at least one is not current.
TEST_F(PlayerWindowOnX, ChoosingAnotherPlayerReadsItsSkinAtOnce) {
  Launch();
  const Geometry first = ClientArea(window_);
  OpenPopupMenu();
  Keys(Down(8) + " key Right sleep 0.3");
  Screenshot("ui-menu-players.png");
  Keys("key Return sleep 1");
  Geometry now = ClientArea(window_);
  if (now.width == first.width && now.height == first.height) {
    OpenPopupMenu();
    Keys(Down(8) + " key Right sleep 0.3 key Down sleep 0.1 key Return sleep 1");
    now = ClientArea(window_);
  }
  EXPECT_TRUE(now.width != first.width || now.height != first.height);
  EXPECT_EQ(ExitFromTheMenu(), 0);
  EXPECT_EQ(ReadFile(folder_ / "setting.ini").find("player=default"), std::string::npos);
}

// "Players..." opens the gallery over the player, whose tiles fill in with
// the players' pictures (a window of tiles still to come has hardly any
// colours); Home or End and Enter choose a player, as the player menu
// does, and close the gallery.
TEST_F(PlayerWindowOnX, ThePlayersItemOpensTheGalleryAndTheKeysChooseFromIt) {
  Launch();
  const Geometry first = ClientArea(window_);
  auto openGallery = [&] {
    OpenPopupMenu();
    Keys(Down(kToGallery) + " key Return");
    return x_->WaitForWindow("Players");
  };
  const std::string gallery = openGallery();
  ASSERT_FALSE(gallery.empty()) << "the gallery did not open";
  EXPECT_EQ(TransientFor(*x_, gallery), window_) << "the gallery is not transient for the player";
  SleepMs(1500);
  Screenshot("ui-gallery.png");
  const QImage shot(QString::fromStdString(ShotFolder() + "/ui-gallery.png"));
  const Geometry area = ClientArea(gallery);
  std::set<QRgb> colours;
  for (int y = area.y; y < area.y + area.height; y += 2)
    for (int x = area.x; x < area.x + area.width; x += 2) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 500u) << "no previews in the gallery";

  Keys("key Home sleep 0.2 key Return sleep 1");
  EXPECT_TRUE(x_->Run("xdotool search --onlyvisible --name '^Players$'").empty()) << "Enter did not close it";
  Geometry now = ClientArea(window_);
  if (now.width == first.width && now.height == first.height) {  // the first was the player shown
    ASSERT_FALSE(openGallery().empty());
    Keys("key End sleep 0.2 key Return sleep 1");
    now = ClientArea(window_);
  }
  EXPECT_TRUE(now.width != first.width || now.height != first.height);
  EXPECT_EQ(ExitFromTheMenu(), 0);
  EXPECT_EQ(ReadFile(folder_ / "setting.ini").find("player=default"), std::string::npos);
}

// Files dropped on the player replace the list; files dropped on the list
// window are appended to it.
TEST_F(PlayerWindowOnX, DropsReplaceOrExtendThePlaylist) {
  const std::string a = MakeTone(temp_.Path() + "a.wav");
  const std::string b = MakeTone(temp_.Path() + "b.wav");
  const std::string c = MakeTone(temp_.Path() + "c.wav");
  MakeTone((folder_ / "old.wav").string());
  Launch({"old.wav"});

  const Geometry player = ClientArea(window_);
  DropFiles({a, b}, player.x + player.width / 2, player.y + player.height / 2);
  const std::string list = ShowPlaylistWindow();
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  const Geometry shown = ClientArea(list);
  DropFiles({c}, shown.x + shown.width / 2, shown.y + shown.height / 2);
  Screenshot("ui-playlist-dropped.png");

  const std::string saved = temp_.Path() + "dropped.m3u";
  SavePlaylist(list, saved);
  EXPECT_EQ(SavedPaths(saved), (std::vector<std::string>{a, b, c}));
  x_->Run("xdotool windowactivate --sync " + list + " sleep 0.2 key Escape sleep 0.4");
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

// A classic skin dropped onto the playing player becomes the player at
// once: the window takes its size and picture, its time display counts,
// and the choice is remembered.
TEST_F(PlayerWindowOnX, ADroppedClassicSkinBecomesThePlayerAndPlays) {
  using namespace classic_fixture;
  const std::string skin = temp_.Path() + "Blue.wsz";
  ASSERT_TRUE(WriteArchive(skin, {.region = kCornerRegion}));
  Launch({MakeTone(temp_.Path() + "long.wav", 8)});
  const Geometry before = ClientArea(window_);
  DropFiles({skin}, before.x + before.width / 2, before.y + before.height / 2);
  SleepMs(500);
  const Geometry g = ClientArea(window_);
  EXPECT_EQ(g.width, 275);
  EXPECT_EQ(g.height, 116);

  // The seconds' last digit: the number of ink pixels in its glyph's row.
  auto shot = [&](const std::string& name) {
    Screenshot(name);
    return QImage(QString::fromStdString(ShotFolder() + "/" + name));
  };
  auto secondsDigit = [&g](const QImage& image) {
    int ink = 0;
    for (int x = 1; x < 10; ++x) ink += (image.pixel(g.x + 88 + x, g.y + 26 + kDigitInkRow) & 0xFFFFFF) == kInk;
    return ink;
  };
  const QImage first = shot("ui-classic-skin.png");
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.pixel(g.x + 230, g.y + 40) & 0xFFFFFF, kMain);
  EXPECT_EQ(first.pixel(g.x + 100, g.y + 5) & 0xFFFFFF, kTitleBar);
  EXPECT_NE(first.pixel(g.x + 274, g.y + 115) & 0xFFFFFF, kMain);  // cut out: the desktop shows
  SleepMs(1300);
  const QImage later = shot("ui-classic-skin-later.png");
  EXPECT_NE(secondsDigit(later), secondsDigit(first)) << "the time display does not count";

  EXPECT_EQ(ExitFromTheMenu(), 0);
  EXPECT_NE(ReadFile(folder_ / "setting.ini").find("player=Blue.wsz"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder_ / "player" / "Blue.wsz"));  // installed where the menu finds it
}

}  // namespace
