// Open, save, add to the playlist, the corner picture and dropped files:
// what the dialogs are asked, what the list shows and what plays.
#include "kit/window/commands.h"
#include "player_wnd_fixture.h"
#include "ui/dialog_filters.h"

namespace {

// Runs the commands and drops that bring files in or write them out, with prepared dialog answers
// in place of a user. Set-up writes two songs and a list naming them, and fills the playlist with
// two older entries, the second one current, so a test can tell replacing, appending and leaving
// alone apart. After a command the tests compare the playlist, the list window's items, the
// player's log and the notice line; the dialogs' recorded questions show which filters and options
// were asked for.
class FileCommandTest : public PlayerWndTest {
 protected:
  void SetUp() override {
    PlayerWndTest::SetUp();
    song_ = temp_.Put("songs/one.mp3", "x");
    temp_.Put("songs/two.wav", "x");
    // The list names three files but missing.mp3 is not written, so reading it must give two
    // entries.
    list_ = temp_.Put("songs/mix.m3u", "#EXTM3U\r\nmissing.mp3\r\none.mp3\r\ntwo.wav\r\n");
    // Something from before, which every replacing command must clear.
    wnd_->GetPlaylist().AddToPlaylist("old.mp3");
    wnd_->GetPlaylist().AddToPlaylist("older.mp3");
    // Brings the two old entries into the list window, which the tests of cancelled dialogs
    // compare with.
    ListWindow().SendMessage(WM_PLAYLIST_SHOW_NEW);
    // Index 1 and not 0, so a command that starts the list over is seen to move it.
    wnd_->GetPlaylist().SetCurrent(1);
  }
  // Builds the path only; tests also use it for files that do not exist.
  std::string InSongs(const std::string& name) { return temp_.Path() + "songs/" + name; }

  std::string song_;
  std::string list_;
};

TEST_F(FileCommandTest, OpenPlaylistShowsItsEntriesAndPlaysTheFirst) {
  dialogs_->answers = {list_};
  EXPECT_EQ(Command(command::kOpen), 1);
  // The names in the list are relative and come out resolved against the list's own folder, not
  // the working directory.
  const std::vector<std::string> expected{InSongs("one.mp3"), InSongs("two.wav")};
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), expected);
  EXPECT_EQ(ListItems(), expected);
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 0);
  EXPECT_EQ(player_->TakeLog(), "Open:" + InSongs("one.mp3") + " Stop Play");
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].kind, "open");
  EXPECT_EQ(dialogs_->asked[0].options.filters, dialog_filters::Media());
}

TEST_F(FileCommandTest, OpenMediaFileShowsThatFileAndPlaysIt) {
  dialogs_->answers = {song_};
  EXPECT_EQ(Command(command::kOpen), 1);
  // Only the chosen file is listed; its neighbour two.wav in the same folder is not pulled in.
  EXPECT_EQ(ListItems(), std::vector<std::string>{song_});
  EXPECT_EQ(player_->TakeLog(), "Open:" + song_ + " Stop Play");
}

TEST_F(FileCommandTest, PlaylistNamedInCapitalsIsReadAsAList) {
  // Were the extension compared by case, MIX.M3U itself would be listed as a song. This list also
  // lacks the #EXTM3U header and is read all the same.
  const std::string upper = temp_.Put("songs/MIX.M3U", "one.mp3\r\n");
  dialogs_->answers = {upper};
  EXPECT_EQ(Command(command::kOpen), 1);
  EXPECT_EQ(ListItems(), std::vector<std::string>{InSongs("one.mp3")});
  EXPECT_EQ(player_->TakeLog(), "Open:" + InSongs("one.mp3") + " Stop Play");
}

// Without a notification server, what went wrong is said under the list.
TEST_F(FileCommandTest, OpenThatCannotBePlayedStillListsTheFileAndSaysWhy) {
  player_->openFails = true;
  dialogs_->answers = {song_};
  EXPECT_EQ(Command(command::kOpen), 1);
  EXPECT_EQ(ListItems(), std::vector<std::string>{song_});
  // A failed Open ends the attempt, so no Stop and Play follow, while the entry stays listed.
  EXPECT_EQ(player_->TakeLog(), "Open:" + song_);
  EXPECT_EQ(NoticeLine(), "one.mp3 を再生できません（Bramble で再生できない形式です）。");  // the suite's locale
}

// Where nothing plays streams (no graph), a station is listed and the
// reason said.
TEST_F(FileCommandTest, WithoutTheGraphAStreamIsListedAndWhyItCannotPlayIsSaid) {
  // The failing open takes the place of a player without the graph; the reason given then depends
  // on the entry being a stream.
  player_->openFails = true;
  dialogs_->answers = {"http://radio.example.invalid/live"};
  EXPECT_EQ(Command(command::kOpenLocation), 1);
  EXPECT_EQ(ListItems(), std::vector<std::string>{"http://radio.example.invalid/live"});
  EXPECT_EQ(NoticeLine(),
            "radio.example.invalid/live を再生できません（Bramble がネットワークのストリームを再生するには GStreamer "
            "が必要ですが、使えません）。");
}

TEST_F(FileCommandTest, APlaylistThatNamesNothingIsSaid) {
  // The absolute path does not exist, and neither does the plain name below it. The old entries
  // are cleared even so, and nothing is opened.
  const std::string empty = temp_.Put("songs/gone.pls", "[playlist]\nFile1=/nowhere.mp3\nmissing.mp3\n");
  dialogs_->answers = {empty};
  EXPECT_EQ(Command(command::kOpen), 1);
  EXPECT_TRUE(ListItems().empty());
  EXPECT_EQ(player_->TakeLog(), "");
  EXPECT_EQ(NoticeLine(), "プレイリスト gone.pls には見つかるファイルがありません。");
}

// "Open location..." takes what the one-line dialog is given as any other
// way in does: a station plays, another scheme is said and changes nothing.
TEST_F(FileCommandTest, OpenLocationPlaysAStreamAndRefusesOtherSchemes) {
  // Each dialog takes the next answer: the refused address first, then the station.
  dialogs_->answers = {"ftp://example.invalid/a.mp3", "HTTP://Radio.Example.invalid/live"};
  // A refused scheme still returns 1, as the dialog was answered; only a cancelled one returns 0.
  EXPECT_EQ(Command(command::kOpenLocation), 1);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"old.mp3", "older.mp3"}));
  EXPECT_EQ(player_->TakeLog(), "");
  EXPECT_NE(NoticeLine().find("ftp:"), std::string::npos) << NoticeLine();
  EXPECT_EQ(Command(command::kOpenLocation), 1);
  EXPECT_EQ(ListItems(), std::vector<std::string>{"http://radio.example.invalid/live"});
  EXPECT_EQ(player_->TakeLog(), "Open:http://radio.example.invalid/live Stop Play");
  EXPECT_EQ(dialogs_->asked.back().kind, "location");
}

TEST_F(FileCommandTest, CancelledOpenChangesNothing) {
  // One empty answer for each of the two dialogs; empty means cancelled.
  dialogs_->answers = {"", ""};
  EXPECT_EQ(Command(command::kOpen), 0);
  EXPECT_EQ(Command(command::kOpenLocation), 0);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"old.mp3", "older.mp3"}));
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 1);
  EXPECT_EQ(player_->TakeLog(), "");
}

TEST_F(FileCommandTest, DialogsRunInsideTheBracketAndAreNotOpenedTwice) {
  // Starts at -1, so the 0 expected below shows both that the callback ran and that all four inner
  // commands were refused.
  int nested = -1;
  bool bracketed = false;
  bool inDialog = false;
  dialogs_->onDialog = [&] {
    // If an inner command did open its dialog, the callback would be called again; this stops it
    // from recursing, and the count of questions below then reveals the second dialog.
    if (inDialog) return;
    inDialog = true;
    // Menu mode, cursor and the dialog flag must all be on at the same moment, while the dialog is
    // up.
    bracketed = app_.IsMenuMode() && main_.IsCursorShown() && wnd_->IsDialogOpen();
    nested = Command(command::kOpen) + Command(command::kSavePlaylist) + Command(command::kAddToPlaylist) +
             Command(command::kOpenLocation);
  };
  dialogs_->answers = {""};
  EXPECT_EQ(Command(command::kOpen), 0);
  EXPECT_TRUE(bracketed);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_FALSE(wnd_->IsDialogOpen());
  EXPECT_FALSE(app_.IsMenuMode());
}

TEST_F(FileCommandTest, AddOneFileReplacesTheListAndPlaysIt) {
  // The outer list holds one answer per dialog, the inner one the files chosen together in it.
  dialogs_->manyAnswers = {{song_}};
  EXPECT_EQ(Command(command::kAddToPlaylist), 1);
  // Despite the command's name the old entries are gone: what is added starts a new list.
  EXPECT_EQ(ListItems(), std::vector<std::string>{song_});
  EXPECT_EQ(player_->TakeLog(), "Open:" + song_ + " Stop Play");
  const FileDialogOptions& options = dialogs_->asked.at(0).options;
  EXPECT_TRUE(options.multipleSelection);
  EXPECT_EQ(options.filters, dialog_filters::Media());
  // The filters are the same as for opening, but the playlist filter is the one preselected. at()
  // throws if the index lies outside the filters.
  EXPECT_EQ(options.filters.at(options.selectedFilter).description, "プレイリストファイル");
}

// As every way in takes it: the list itself is the entry, and why it does
// not play is said.
TEST_F(FileCommandTest, AddOneUnreadablePlaylistSaysWhyItDoesNotPlay) {
  player_->openFails = true;
  dialogs_->manyAnswers = {{InSongs("gone.m3u")}};
  EXPECT_EQ(Command(command::kAddToPlaylist), 1);
  EXPECT_EQ(ListItems(), std::vector<std::string>{InSongs("gone.m3u")});
  // The player fails in the same way as for one.mp3 above, yet the reason differs: that file
  // exists and is blamed on its format, this one does not.
  EXPECT_EQ(NoticeLine(), "gone.m3u を再生できません（ファイルがありません）。");
}

TEST_F(FileCommandTest, AddSeveralKeepsTheDialogsOrderAndListsAnUnreadablePlaylist) {
  // The middle file is a readable list and is replaced in place by its two songs; gone.m3u cannot
  // be read and stays as an entry itself.
  dialogs_->manyAnswers = {{song_, list_, InSongs("gone.m3u")}};
  EXPECT_EQ(Command(command::kAddToPlaylist), 1);
  // one.mp3 appears twice, once chosen and once from the list: duplicates are kept.
  EXPECT_EQ(ListItems(),
            (std::vector<std::string>{song_, InSongs("one.mp3"), InSongs("two.wav"), InSongs("gone.m3u")}));
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 0);
  EXPECT_EQ(player_->TakeLog(), "Open:" + song_ + " Stop Play");
}

TEST_F(FileCommandTest, SaveWritesAnExtendedList) {
  wnd_->GetPlaylist().AddToPlaylist("b.wav");
  const std::string saved = InSongs("saved.m3u");
  dialogs_->answers = {saved};
  EXPECT_EQ(Command(command::kSavePlaylist), 1);
  // Lines end in CR LF, -1 stands for a length that is not known, and the title is the file name
  // without its extension.
  EXPECT_EQ(temp_.Get("songs/saved.m3u"),
            "#EXTM3U\r\n#EXTINF:-1,old\r\nold.mp3\r\n#EXTINF:-1,older\r\nolder.mp3\r\n#EXTINF:-1,b\r\nb.wav\r\n");
  const FileDialogOptions& options = dialogs_->asked.at(0).options;
  EXPECT_EQ(dialogs_->asked[0].kind, "save");
  EXPECT_EQ(options.defaultSuffix, "m3u");
  // The filter chosen in the dialog decides the suffix, with m3u as the default.
  EXPECT_TRUE(options.suffixFromFilter);
  EXPECT_EQ(options.filters, dialog_filters::Playlist());
}

TEST_F(FileCommandTest, CancelledSaveWritesNothing) {
  dialogs_->answers = {""};
  EXPECT_EQ(Command(command::kSavePlaylist), 0);
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), (std::vector<std::string>{"old.mp3", "older.mp3"}));
}

TEST_F(FileCommandTest, SkinImageStartsInTheSkinFolder) {
  dialogs_->answers = {temp_.Path() + "skin/corner.bmp"};
  EXPECT_EQ(Command(command::kSkinImage), 1);
  EXPECT_EQ(player_->TakeLog(), "SetSkinImage:" + temp_.Path() + "skin/corner.bmp ApplyLayout");
  const FileDialogOptions& options = dialogs_->asked.at(0).options;
  // The dialog starts in the folder of the skin, not in that of the last song.
  EXPECT_EQ(options.startFolder, temp_.Path() + "skin");
  EXPECT_EQ(options.filters, dialog_filters::SkinImage());
  dialogs_->answers = {""};
  EXPECT_EQ(Command(command::kSkinImage), 0);
  // A cancelled dialog neither sets a picture nor lays the player out again.
  EXPECT_EQ(player_->TakeLog(), "");
}

TEST_F(FileCommandTest, DropOntoThePlayerReplacesTheListAndPlaysTheFirst) {
  DropFiles drop{{InSongs("two.wav"), list_, song_}};
  // The message carries a pointer to the local object. That works because SendMessage returns only
  // after the handler has finished with it.
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  // The list in the middle is expanded where it stood, so both songs appear twice, and playing
  // starts with the first dropped file.
  const std::vector<std::string> expected{InSongs("two.wav"), InSongs("one.mp3"), InSongs("two.wav"), song_};
  EXPECT_EQ(ListItems(), expected);
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), expected);
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 0);
  EXPECT_EQ(player_->TakeLog(), "Open:" + InSongs("two.wav") + " Stop Play");
}

// The later parts of a long hand-over from a second start are added to the
// list, as files dropped onto it are: what plays keeps playing.
TEST_F(FileCommandTest, FilesToAppendGoToTheEndOfTheListAndNothingElseChanges) {
  // Copied before the drop, so the expectation is the two old entries followed by the new ones.
  std::vector<std::string> expected = wnd_->GetPlaylist().Entries();
  expected.insert(expected.end(), {song_, InSongs("one.mp3"), InSongs("two.wav")});
  // The second member asks for appending. Without it the same drop would replace the list and
  // start playing.
  DropFiles drop{{song_, list_}, true};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), expected);
  EXPECT_EQ(ListItems(), expected);
  // No Open and no Stop: the player is not touched at all.
  EXPECT_EQ(player_->TakeLog(), "");
}

// A classic skin dropped with songs becomes the player; the songs play.
TEST_F(FileCommandTest, DroppedClassicSkinsAreInstalledAndTheFirstBecomesThePlayer) {
  // The player's own name differs from the folder "Blue Steel.WSZ", so the last check can tell
  // which of the two the window reports.
  player_->playerName = "Blue_Steel";
  // All three skins are tried in turn and the capital extension counts as well. The first is
  // refused, so the second, the first one installed, becomes the player. The song is no skin and
  // goes to the playlist.
  DropFiles drop{{InSongs("broken.wsz"), "/skins/Blue Steel.WSZ", song_, "/skins/other.wsz"}};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  // The order matters: all installs first, then the switch of player, and the song is opened only
  // after the new layout.
  EXPECT_EQ(player_->TakeLog(), "InstallPlayer:" + InSongs("broken.wsz") +
                                    " InstallPlayer:/skins/Blue Steel.WSZ InstallPlayer:/skins/other.wsz"
                                    " SetPlayerFolder:Blue Steel.WSZ ApplyLayout Open:" + song_ + " Stop Play");
  EXPECT_EQ(ListItems(), std::vector<std::string>{song_});
  EXPECT_EQ(wnd_->GetCurrentPlayerName(), "Blue_Steel");  // the menu ticks it
}

// Skins alone leave the playlist as it was.
TEST_F(FileCommandTest, ASkinDroppedAloneKeepsThePlaylist) {
  DropFiles drop{{"/skins/only.wsz"}};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  // No Open, Stop or Play: with no song in the drop the playback is left alone.
  EXPECT_EQ(player_->TakeLog(), "InstallPlayer:/skins/only.wsz SetPlayerFolder:only.wsz ApplyLayout");
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), (std::vector<std::string>{"old.mp3", "older.mp3"}));
  DropFiles broken{{"/skins/broken.wsz"}};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&broken));
  EXPECT_EQ(player_->TakeLog(), "InstallPlayer:/skins/broken.wsz");  // nothing to switch to
}

// An installed skin that then fails to load is not taken: the settings
// keep naming the player shown.
TEST_F(FileCommandTest, ADroppedSkinThatCannotBeLoadedIsNotTaken) {
  // The skin installs, but its layout then fails.
  player_->layoutFails = true;
  DropFiles drop{{"/skins/only.wsz"}};
  main_.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  // The folder is set back to "basic" after the failure, and no second ApplyLayout follows.
  EXPECT_EQ(player_->TakeLog(), "InstallPlayer:/skins/only.wsz SetPlayerFolder:only.wsz ApplyLayout SetPlayerFolder:basic");
  EXPECT_EQ(player_->GetPlayerFolder(), "basic");
  EXPECT_EQ(wnd_->GetCurrentPlayerName(), "Basic");
}

}  // namespace
