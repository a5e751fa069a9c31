// The playlist a user lives in: names from every way in (folders read off
// the UI thread), the playlist kept across runs, the recent files, and
// what the window's title and the list say of what plays.
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <thread>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"
#include "support/log_file.h"
#include "ui/playlist/kept_playlist.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/playlist_session.h"

namespace {

LogFile gLog;  // before any message

class SessionTest : public PlayerWndTest {
 protected:
  void SetUp() override {
    PlayerWndTest::SetUp();
    kept_ = temp_.Path("config/");
    for (const char* name : {"album/track10.ogg", "album/track2.ogg", "album/track1.ogg", "album/cover.jpg"})
      temp_.Put(name, "x");
  }
  CPlaylist& Playlist() { return wnd_->GetPlaylist(); }
  CPlaylistSession& Session() { return wnd_->GetSession(); }
  std::vector<std::string> Album() {
    return {temp_.Path("album/track1.ogg"), temp_.Path("album/track2.ogg"), temp_.Path("album/track10.ogg")};
  }
  // Delivers the worker's results until nothing is read any more.
  void WaitForReading() {
    for (int i = 0; i < 1000 && Session().IsReading(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      main_.DeliverPostedMessages();
    }
    main_.DeliverPostedMessages();
  }
  KeptPlaylist Kept() {
    Session().WaitForWrites();
    KeptPlaylist kept;
    RestorePlaylist(kept_ + kKeptPlaylistName, kept);
    return kept;
  }

  std::string kept_;
};

// An absolute path with blanks and quotes, then the bare name of a list
// beside the program: the file plays first, the list's entries follow.
TEST_F(SessionTest, CommandLineFillsTheListInOrderAndPlaysTheFirst) {
  const std::string song = temp_.Put("my music/song \"one\".mp3", "x");
  temp_.Put("next.mp3", "x");
  temp_.Put("list.m3u", "#EXTM3U\r\n#EXTINF:61,Band - Next\r\nnext.mp3\r\n");
  wnd_->StartSession(kept_, {song, "list.m3u"});
  EXPECT_EQ(ListItems(), (std::vector<std::string>{song, "next.mp3"}));
  EXPECT_EQ(ItemText(1), "Band - Next");
  EXPECT_EQ(player_->TakeLog(), "Open:" + song + " Stop Play");
  EXPECT_EQ(Session().GetRecent().Items(), (std::vector<std::string>{temp_.Path("list.m3u"), song}));
}

// The command line, a drop on the player or a second start, the open
// dialog and a drop on the list: a folder adds its playable files in
// natural order, read on the worker.
TEST_F(SessionTest, FoldersComeFromEveryWayIn) {
  const std::string album = temp_.Path("album");
  wnd_->StartSession(kept_, {album});
  WaitForReading();
  EXPECT_EQ(ListItems(), Album());
  EXPECT_EQ(player_->TakeLog(), "Open:" + Album()[0] + " Stop Play");

  Playlist().Clear();
  DropFiles drop{{album}};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  WaitForReading();
  EXPECT_EQ(ListItems(), Album());
  EXPECT_EQ(player_->TakeLog(), "Open:" + Album()[0] + " Stop Play");

  Playlist().Clear();
  dialogs_->answers = {album};
  EXPECT_EQ(Command(command::kOpenFolder), 1);
  WaitForReading();
  EXPECT_EQ(ListItems(), Album());
  EXPECT_EQ(dialogs_->asked.back().kind, "folder");

  ListWindow().GetDlgProc().OnDrop({album}, 1);
  WaitForReading();
  EXPECT_EQ(ListItems().size(), 6u);
  EXPECT_EQ(ListItems()[1], Album()[0]);
}

// A second start's long list comes in parts, a folder first: the parts
// added while the folder is still being read follow it, in order.
TEST_F(SessionTest, NamesAddedWhileAFolderIsReadFollowIt) {
  const std::string song = temp_.Put("song.mp3", "x");
  DropFiles first{{temp_.Path("album")}}, rest{{song}, true};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&first));
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&rest));
  WaitForReading();
  std::vector<std::string> expected = Album();
  expected.push_back(song);
  EXPECT_EQ(ListItems(), expected);
  EXPECT_EQ(player_->TakeLog(), "Open:" + Album()[0] + " Stop Play");
}

TEST_F(SessionTest, FolderWithoutPlayableFilesIsSaid) {
  temp_.Put("pictures/a.jpg", "x");
  wnd_->StartSession(kept_, {temp_.Path("pictures")});
  WaitForReading();
  EXPECT_TRUE(ListItems().empty());
  EXPECT_EQ(NoticeLine(), "フォルダ pictures には Bramble で再生できるファイルがありません。");
}

// What was kept comes back at a start without files: the entries with
// their titles, the current entry opened but stopped, the selection; the
// kept position is where it plays from once it starts.
TEST_F(SessionTest, KeptAtTheEndAndRestoredStoppedAtItsPosition) {
  wnd_->StartSession(kept_, Album());
  Playlist().Info().FromList(Album()[1], "Band - Two", 62000);
  Playlist().PlayEntry(1);
  player_->playback.position = 30500;
  ListWindow().SelectRows({0, 2});
  wnd_->KeepSession();
  EXPECT_EQ(Kept(), (KeptPlaylist{{{Album()[0]}, {Album()[1], "Band - Two", 62000}, {Album()[2]}}, 1, 30500, {0, 2}}));

  SetUp();  // a new run
  player_->TakeLog();
  wnd_->StartSession(kept_, {});
  EXPECT_EQ(ListItems(), Album());
  EXPECT_EQ(ItemText(1), "Band - Two");
  EXPECT_EQ(Playlist().CurrentIndex(), 1);
  EXPECT_EQ(ListWindow().GetSelectedRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(player_->TakeLog(), "Open:" + Album()[1]);  // stopped
  wnd_->OnFrameDrawn();
  EXPECT_EQ(main_.GetCaption(), "Band - Two - Bramble");
  EXPECT_EQ(ItemText(1), "\u25B6 Band - Two");
  Command(command::kPlayOrResume);
  wnd_->OnFrameDrawn();
  EXPECT_EQ(player_->TakeLog(), "Play Seek:30500");
}

TEST_F(SessionTest, ResumePlaybackAtStartPlaysOnFromThePosition) {
  KeepPlaylist(kept_ + kKeptPlaylistName, {{{Album()[0]}, {Album()[1]}}, 1, 45000, {}});
  player_->options[command::kOptionResume - command::kOptionLoop] = true;
  wnd_->StartSession(kept_, {});
  EXPECT_EQ(player_->TakeLog(), "Open:" + Album()[1] + " Stop Play Seek:45000");
}

// A start with files replaces what was kept; one without finds nothing
// when the kept file is absent, damaged or another program's, which is set
// aside with a line in the log.
TEST_F(SessionTest, DamagedOrForeignKeptFilesAreSetAside) {
  for (const char* content : {"", "#EXTM3U\r\n#BRAMBLE:kept-playlist 1\r\n#BRAMBLE-CURRENT:7\r\n", "#EXTM3U\r\na.mp3\r\n"}) {
    SCOPED_TRACE(content);
    SetUp();
    if (*content) temp_.Put("config/kept-playlist.m3u", content);
    wnd_->StartSession(kept_, {});
    EXPECT_TRUE(ListItems().empty());
    EXPECT_EQ(player_->TakeLog(), "");
    EXPECT_EQ(std::filesystem::exists(kept_ + "kept-playlist.m3u.unreadable"), *content != '\0');
    std::filesystem::remove(kept_ + "kept-playlist.m3u.unreadable");
  }
  EXPECT_NE(gLog.Text().find("not the player's kept-playlist"), std::string::npos);
  EXPECT_NE(gLog.Text().find("damaged kept-playlist"), std::string::npos);
}

// A change is written a second later without waiting for the end.
TEST_F(SessionTest, ChangesAreKeptASecondLater) {
  wnd_->StartSession(kept_, {});
  Playlist().AddToPlaylist(Album()[0]);
  wnd_->OnFrameDrawn();
  EXPECT_FALSE(std::filesystem::exists(kept_ + kKeptPlaylistName));
  QTest::qWait(CPlaylistSession::kKeepAfterMs + 500);
  EXPECT_EQ(Kept().entries, std::vector<ListFileEntry>{{Album()[0]}});
}

// The last ten opened, kept; a missing one greyed, a station by its
// address; "Clear".
TEST_F(SessionTest, RecentFilesInTheMenu) {
  const std::string station = "http://radio.example.invalid/live?a=1&b=2";
  wnd_->StartSession(kept_, {Album()[0], temp_.Path("album"), temp_.Path("gone.ogg"), station});
  WaitForReading();
  wnd_->ShowPopupMenu({0, 0});
  QMenu* recent = Menu().GetMenu(MenuId::kRecent);
  ASSERT_EQ(recent->actions().size(), 6);
  EXPECT_EQ(recent->actions()[0]->text().toStdString(), "http://radio.example.invalid/live?a=1&&b=2");
  EXPECT_TRUE(recent->actions()[0]->isEnabled());
  EXPECT_EQ(recent->actions()[1]->text().toStdString(), temp_.Path("gone.ogg"));
  EXPECT_FALSE(recent->actions()[1]->isEnabled());
  EXPECT_EQ(recent->actions()[2]->text().toStdString(), temp_.Path("album/"));
  EXPECT_TRUE(recent->actions()[3]->isEnabled());
  Menu().GetPopupMenu()->hide();

  player_->TakeLog();
  Command(command::kRecentFile);
  EXPECT_EQ(ListItems(), std::vector<std::string>{station});
  EXPECT_EQ(player_->TakeLog(), "Open:" + station + " Stop Play");
  Command(command::kRecentFile + 3);
  EXPECT_EQ(ListItems(), std::vector<std::string>{Album()[0]});
  EXPECT_EQ(player_->TakeLog(), "Open:" + Album()[0] + " Stop Play");

  SetUp();  // kept for the next run
  wnd_->StartSession(kept_, {});
  EXPECT_EQ(Session().GetRecent().Items().size(), 4u);
  Command(command::kClearRecentFiles);
  SetUp();
  wnd_->StartSession(kept_, {});
  EXPECT_TRUE(Session().GetRecent().Items().empty());
}

// The title names what is open; a length nothing else gave is the one the
// player measured.
TEST_F(SessionTest, TheTitleNamesWhatIsOpen) {
  wnd_->OnFrameDrawn();
  EXPECT_EQ(main_.GetCaption(), "Bramble");
  wnd_->StartSession(kept_, {Album()[2]});
  player_->playback.length = 125000;
  wnd_->OnFrameDrawn();
  EXPECT_EQ(main_.GetCaption(), "track10 - Bramble");
  EXPECT_EQ(ItemText(0, 1), "2:05");
}

}  // namespace
