// A user's session with the playlist, on a private X display and a private
// session bus: a folder of 30 tagged files plays in natural order, the
// list and the window's title show what plays, gdbus sees the 30 tracks
// through the media controls' track list, Shuffle plays each once, the
// list is back after Alt+F4 and after SIGTERM, a PLS file written by
// another player loads, and a saved list loads back.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "player_on_x.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTracks = 30;
const std::string kBus = "--dest org.mpris.MediaPlayer2.bramble --object-path /org/mpris/MediaPlayer2";

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// How often a text stands in another.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class PlaylistSession : public PlayerOnX {
 protected:
  void SetUp() override {
    PlayerOnX::SetUp();
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "the suite runs under dbus-run-session";
  }

  // track1 .. track30, tagged "Song N" by "Artist", two seconds each.
  std::string Album() {
    const std::string album = temp_.Path("album");
    fs::create_directories(album);
    std::string commands;
    for (int n = 1; n <= kTracks; ++n)
      commands += "ffmpeg -nostdin -v error -y -f lavfi -i sine=f=" + std::to_string(300 + 10 * n) +
                  ":d=2 -metadata title='Song " + std::to_string(n) + "' -metadata artist=Artist '" + album +
                  "/track" + std::to_string(n) + ".mp3' && ";
    EXPECT_EQ(std::system((commands + "true").c_str()), 0);
    return album;
  }
  std::string Track(int n) const { return temp_.Path("album/track" + std::to_string(n) + ".mp3"); }

  void Start(const std::vector<std::string>& files) { Launch(files, {"LC_ALL=C.UTF-8", "LANGUAGE=en"}); }
  std::string Ctl(const std::string& arguments) const {
    return Trimmed(x_->Run("playerctl -p bramble " + arguments + " 2>&1"));
  }
  bool Answers(const std::string& arguments, const std::string& answer, int timeoutMs = 5000) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Ctl(arguments) != answer) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      SleepMs(100);
    }
    return true;
  }
  // The track list's Tracks, as gdbus prints them.
  std::string Tracks() const {
    return x_->Run("gdbus call --session " + kBus +
                   " --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.TrackList Tracks");
  }
  bool HasTracks(int count, int timeoutMs = 5000) const {
    for (int waited = 0; Count(Tracks(), "/bramble/entry/") != count; waited += 100) {
      if (waited > timeoutMs) return false;
      SleepMs(100);
    }
    return true;
  }
  // The urls of the tracks the track list names, in its order.
  std::vector<std::string> TrackUrls() const {
    const std::string tracks = Tracks();
    const std::size_t open = tracks.find('['), close = tracks.find(']');
    if (open == std::string::npos || close == std::string::npos) return {};
    const std::string metadata = x_->Run("gdbus call --session " + kBus +
                                         " --method org.mpris.MediaPlayer2.TrackList.GetTracksMetadata \"" +
                                         tracks.substr(open, close - open + 1) + "\"");
    std::vector<std::string> urls;
    const std::string key = "'xesam:url': <'file://";
    for (std::size_t at = metadata.find(key); at != std::string::npos; at = metadata.find(key, at + 1)) {
      const std::size_t start = at + key.size();
      urls.push_back(metadata.substr(start, metadata.find('\'', start) - start));
    }
    return urls;
  }
  std::string Title() const { return Trimmed(x_->Run("xdotool getwindowname " + window_)); }
  std::string Kept() const { return temp_.Get("program/kept-playlist.m3u"); }
  void Shot(const std::string& name) const { Screenshot(*x_, ShotFolder() + "/" + name); }
};

TEST_F(PlaylistSession, AUsersSessionWithTheList) {
  const std::string album = Album();
  Start({album});
  ASSERT_TRUE(WaitForOpens(1, 10000)) << Log();
  EXPECT_EQ(Opens().front(), "opened " + Track(1));
  ASSERT_TRUE(HasTracks(kTracks)) << Tracks();
  const std::vector<std::string> urls = TrackUrls();
  ASSERT_EQ(urls.size(), static_cast<std::size_t>(kTracks));
  for (int n = 1; n <= kTracks; ++n) EXPECT_EQ(urls[n - 1], Track(n)) << "natural order";
  EXPECT_TRUE(Answers("status", "Playing"));
  // The title names the track by its tags once they are read.
  for (int waited = 0; Title() != "Artist - Song 1 - Bramble" && waited < 5000; waited += 100) SleepMs(100);
  EXPECT_EQ(Title(), "Artist - Song 1 - Bramble");
  const std::string tenth = x_->Run("gdbus call --session " + kBus +
                                    " --method org.mpris.MediaPlayer2.TrackList.GetTracksMetadata "
                                    "\"[objectpath '/bramble/entry/10']\"");
  EXPECT_NE(tenth.find("'xesam:title': <'Song 10'>"), std::string::npos) << tenth;
  EXPECT_NE(tenth.find("'xesam:artist': <['Artist']>"), std::string::npos) << tenth;
  EXPECT_NE(tenth.find("'mpris:length': <int64 2"), std::string::npos) << tenth;

  // The list window, the playing entry marked.
  x_->Run("xdotool windowactivate --sync " + window_ + " sleep 0.3 key ctrl+l sleep 1");
  const std::string list = x_->WaitForWindow("Playlist");
  ASSERT_FALSE(list.empty()) << "the playlist window did not appear";
  Shot("playlist-session.png");

  // Shuffle: every entry once.
  Ctl("shuffle On");
  EXPECT_TRUE(Answers("shuffle", "On"));
  std::set<std::string> played = {Ctl("metadata xesam:url")};
  for (int n = 1; n < kTracks; ++n) {
    const std::string before = Ctl("metadata xesam:url");
    Ctl("next");
    for (int waited = 0; Ctl("metadata xesam:url") == before && waited < 3000; waited += 50) SleepMs(50);
    played.insert(Ctl("metadata xesam:url"));
  }
  EXPECT_EQ(played.size(), static_cast<std::size_t>(kTracks));
  const std::string current = Ctl("metadata xesam:url");

  // A saved list: a name without extension gets ".m3u".
  const Geometry g = ClientArea(list);
  x_->Run("xdotool mousemove " + std::to_string(g.x + 20) + " " + std::to_string(g.y + 10) +
          " sleep 0.1 click 1 sleep 0.4 key Down sleep 0.1 key Down sleep 0.1 key Return sleep 1");
  std::string dialog = Trimmed(x_->Run("xdotool search --onlyvisible --name 'Save' | head -1"));
  ASSERT_FALSE(dialog.empty()) << "the save dialog did not appear";
  x_->Run("xdotool windowactivate --sync " + dialog + " sleep 0.3 type --delay 20 '" + temp_.Path("mine") + "'");
  x_->Run("xdotool sleep 0.2 key Return sleep 0.8");
  EXPECT_TRUE(fs::exists(temp_.Path("mine.m3u")));

  // Alt+F4 keeps the list; a start without files brings it back.
  x_->Run("xdotool windowactivate --sync " + window_ + " sleep 0.3 key alt+F4");
  EXPECT_EQ(program_->Wait(10000), 0);
  EXPECT_EQ(Count(Kept(), "#EXTINF"), kTracks);
  Start({});
  ASSERT_TRUE(HasTracks(kTracks)) << Tracks();
  EXPECT_TRUE(Answers("status", "Stopped"));
  EXPECT_EQ(Ctl("metadata xesam:url"), current);

  // So does SIGTERM.
  kill(program_->Pid(), SIGTERM);
  EXPECT_EQ(program_->Wait(10000), 0);
  Start({});
  ASSERT_TRUE(HasTracks(kTracks)) << Tracks();
  kill(program_->Pid(), SIGTERM);
  program_->Wait(10000);

  // A PLS file as another player writes it.
  std::ofstream(temp_.Path("other.pls"), std::ios::binary)
      << "[playlist]\nNumberOfEntries=3\nFile1=file://" << Track(3) << "\nTitle1=Artist - Song 3\nLength1=2\n"
      << "File2=" << Track(1) << "\nTitle2=Artist - Song 1\nLength2=2\nFile3=album/track2.mp3\nLength3=-1\nVersion=2\n";
  Start({temp_.Path("other.pls")});
  ASSERT_TRUE(HasTracks(3)) << Tracks();
  EXPECT_EQ(TrackUrls(), (std::vector<std::string>{Track(3), Track(1), Track(2)}));
  kill(program_->Pid(), SIGTERM);
  program_->Wait(10000);

  // The saved list loads back, in the order it was saved.
  Start({temp_.Path("mine.m3u")});
  ASSERT_TRUE(HasTracks(kTracks)) << Tracks();
  EXPECT_EQ(TrackUrls(), urls);
  Shot("playlist-saved-list.png");
  kill(program_->Pid(), SIGTERM);
  program_->Wait(10000);
}

}  // namespace
