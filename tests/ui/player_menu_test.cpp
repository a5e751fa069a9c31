// The popup menu: its items in order, the player submenu, the check marks
// of the options and the states the display modes give the items.
#include <QMenu>

#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "ui/gallery/gallery_model.h"
#include "ui/gallery/player_gallery.h"
#include "player_wnd_fixture.h"

namespace {

// "text=id" for an item, "text>" for a submenu, "-" for a separator.
std::vector<std::string> Describe(const QMenu* menu) {
  std::vector<std::string> lines;
  for (const QAction* action : menu->actions()) {
    // The order of the tests matters: a separator has to be caught before its text is used, and a
    // submenu before the last branch, which would print it as an item with an id. Data that was
    // never set reads as 0 there.
    if (action->isSeparator())
      lines.push_back("-");
    else if (action->menu() != nullptr)
      lines.push_back(action->text().toStdString() + ">");
    else
      lines.push_back(action->text().toStdString() + "=" + std::to_string(action->data().toInt()));
  }
  return lines;
}

TEST_F(PlayerWndTest, PopupMenuHoldsEveryItemInOrder) {
  // The ids are written out as numbers and not as command names, so a changed constant fails here
  // instead of passing unnoticed.
  EXPECT_EQ(Describe(Menu().GetPopupMenu()), (std::vector<std::string>{"開く...=10203",
                                                                       "フォルダを開く...=10206",
                                                                       "場所を開く...=10207",
                                                                       "最近使ったファイル>",
                                                                       "-",
                                                                       "再生=10201",
                                                                       "停止=10202",
                                                                       "-",
                                                                       "スキン変更=20000",
                                                                       "プレイヤー変更>",
                                                                       "プレイヤー一覧...=20010",
                                                                       "プレイリスト=10400",
                                                                       "-",
                                                                       "ウィンドウモード=10301",
                                                                       "フルスクリーン>",
                                                                       "全画面化=10302",
                                                                       "最小化=10303",
                                                                       "-",
                                                                       "オプション>",
                                                                       "イコライザ...=10713",
                                                                       "リプレイゲイン>",
                                                                       "音声の出力先>",
                                                                       "-",
                                                                       "VXA形式を作成=40000",
                                                                       "-",
                                                                       "バージョン=10001",
                                                                       "-",
                                                                       "終了=10002"}));
  EXPECT_EQ(Describe(Menu().GetFullScreenMenu()),
            (std::vector<std::string>{"320x240=10310", "640x480=10311", "800x600=10312"}));
  // The order on screen is not that of the ids: repeat and shuffle, 10504 and 10505, stand before
  // 10502 and 10503.
  EXPECT_EQ(Describe(Menu().GetOptionMenu()),
            (std::vector<std::string>{"繰り返し再生=10501", "リピート（プレイリスト）=10504", "シャッフル=10505",
                                      "サイズをウィンドウにあわせる=10502", "アスペクト比を保持する=10503",
                                      "起動時に再生を再開する=10506"}));
  // With no recent files the menu still holds its separator and the item that clears it.
  EXPECT_EQ(Describe(Menu().GetMenu(MenuId::kRecent)), (std::vector<std::string>{"-", "クリア=10810"}));
}

TEST_F(PlayerWndTest, NewMenuGraysTheModeItemsUntilTheFirstUpdate) {
  // These states come from building the menu alone, before any call to UpdateMenu; minimizing is
  // possible from the start.
  EXPECT_FALSE(Menu().FindItem(command::kWindowMode)->isEnabled());
  EXPECT_FALSE(Menu().GetFullScreenMenu()->menuAction()->isEnabled());
  EXPECT_FALSE(Menu().FindItem(command::kDesktopMode)->isEnabled());
  EXPECT_TRUE(Menu().FindItem(command::kMinimize)->isEnabled());
}

// Sets two flags through the fixture's hook, so that they are in place when the menu is built and
// its first check marks are taken from them.
class PlayerWndWithOptionsTest : public PlayerWndTest {
  void ConfigurePlayer(RecordingPlayer& player) override {
    player.options[0] = true;  // loop
    player.options[3] = true;  // repeat the list
  }
};

TEST_F(PlayerWndWithOptionsTest, OptionChecksStartFromTheFlags) {
  EXPECT_TRUE(Menu().IsChecked(command::kOptionLoop));
  // The two flags left alone stay unticked, so the marks are read one by one and not set together.
  EXPECT_FALSE(Menu().IsChecked(command::kOptionResize));
  EXPECT_FALSE(Menu().IsChecked(command::kOptionAspect));
  EXPECT_TRUE(Menu().IsChecked(command::kOptionRepeat));
}

TEST_F(PlayerWndTest, EachOptionTogglesItsFlagAndCheckMark) {
  // Relies on the four ids being consecutive, 10501 to 10504. Shuffle, 10505, lies outside the
  // range.
  for (int id = command::kOptionLoop; id <= command::kOptionRepeat; ++id) {
    // Points at the player's own flag, so the checks after each command see the change without
    // asking again.
    bool* flag = player_->GetOption(id);
    EXPECT_EQ(Command(id), 1);
    EXPECT_TRUE(*flag) << id;
    EXPECT_TRUE(Menu().IsChecked(id)) << id;
    EXPECT_EQ(Command(id), 1);
    EXPECT_FALSE(*flag) << id;
    EXPECT_FALSE(Menu().IsChecked(id)) << id;
    // Each toggle applies the options once, so on and off together give two entries.
    EXPECT_EQ(player_->TakeLog(), "ApplyMovieOptions ApplyMovieOptions");
  }
}

// Choosing the item in the menu toggles once: the command, not the menu,
// moves the check mark.
TEST_F(PlayerWndTest, ChoosingAnOptionItemTogglesItOnce) {
  Menu().FindItem(command::kOptionLoop)->trigger();
  EXPECT_FALSE(Menu().IsChecked(command::kOptionLoop));  // nothing until the command arrives
  // Exactly one message was posted: a menu that also sent its own would toggle the flag twice and
  // leave it as it was.
  EXPECT_EQ(main_.DeliverPostedMessages(), 1);
  EXPECT_TRUE(player_->options[0]);
  EXPECT_TRUE(Menu().IsChecked(command::kOptionLoop));
  EXPECT_EQ(recorder_.commands, std::vector<int>{command::kOptionLoop});
}

TEST_F(PlayerWndTest, RightClickShowsThePlayerListAndTheMenuBracket) {
  // The names change after the window and its menu were made, so the third player can only appear
  // if the right click refills the submenu.
  player_->names = {"Basic", "Wide", "Tiny"};
  main_.ShowCursorState(false);
  app_.GetMouse().Poll();
  app_.GetMouse().Poll();  // the start-up guard has run out
  main_.SendMessage(WM_RBUTTONDOWN);
  QMenu* popup = Menu().GetPopupMenu();
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(app_.IsMenuMode());
  EXPECT_TRUE(main_.IsCursorShown());
  EXPECT_EQ(Describe(Menu().GetPlayerMenu()),
            (std::vector<std::string>{"Basic=30000", "Wide=30001", "Tiny=30002"}));
  // An item's id is 30000 plus its place in the list; the current player, at index 0, is the one
  // ticked.
  EXPECT_TRUE(Menu().IsChecked(30000));
  EXPECT_FALSE(Menu().IsChecked(30001));

  // The click that closes the menu must not reach the skin.
  app_.GetMouse().OnButton(CMouseEx::kLeft, true);
  app_.GetMouse().Poll();
  // Makes sure the press has really been registered. Otherwise the check after closing would pass
  // with nothing to swallow.
  ASSERT_TRUE(app_.GetMouse().IsPushLButton());
  // Hiding the popup is what ends the menu mode: the cursor goes back to hidden, the pending press
  // is dropped and the mouse guard starts.
  popup->hide();
  EXPECT_FALSE(app_.IsMenuMode());
  EXPECT_FALSE(main_.IsCursorShown());
  EXPECT_FALSE(app_.GetMouse().IsPushLButton());
  EXPECT_TRUE(app_.GetMouse().IsGuardTime());
  // The guard is counted in polls: it still holds after the first and the second and is over after
  // the third.
  app_.GetMouse().Poll();
  EXPECT_TRUE(app_.GetMouse().IsGuardTime());
  app_.GetMouse().Poll();
  EXPECT_TRUE(app_.GetMouse().IsGuardTime());
  app_.GetMouse().Poll();
  EXPECT_FALSE(app_.GetMouse().IsGuardTime());
  EXPECT_TRUE(recorder_.commands.empty());  // nothing chosen, nothing done
}

TEST_F(PlayerWndTest, PlayerMenuIsRefilledAfterAPlayerChange) {
  // Opens and closes the menu once, so that a submenu already filled with the first player ticked
  // is what the change has to overcome.
  main_.SendMessage(WM_RBUTTONDOWN);
  Menu().GetPopupMenu()->hide();
  // 30001 is the second player, whose folder is "wide" and whose name is "Wide".
  EXPECT_EQ(Command(30001), 1);
  EXPECT_EQ(player_->TakeLog(), "SetPlayerFolder:wide ApplyLayout");
  EXPECT_EQ(wnd_->GetCurrentPlayerName(), "Wide");
  // The tick moves on the next opening; one kept from the first filling would still sit at 30000.
  main_.SendMessage(WM_RBUTTONDOWN);
  EXPECT_FALSE(Menu().IsChecked(30000));
  EXPECT_TRUE(Menu().IsChecked(30001));
  Menu().GetPopupMenu()->hide();
}

// "プレイヤー一覧..." opens the gallery of the player menu's players; the
// previews are the user's cache's, here a test folder's.
TEST_F(PlayerWndTest, PlayersOpensTheGalleryOfThePlayerMenusPlayers) {
  // Both variables must be set before the command, so that the gallery uses the test's folders
  // from the start.
  ScopedEnvironment data("XDG_DATA_HOME", temp_.Path("data"));
  ScopedEnvironment cache("XDG_CACHE_HOME", temp_.Path("cache"));
  EXPECT_EQ(Command(command::kPlayerGallery), 1);
  ASSERT_NE(wnd_->GetGallery(), nullptr);
  EXPECT_TRUE(wnd_->GetGallery()->isVisible());
  const CGalleryModel& players = *wnd_->GetGallery()->GetModel();
  // An assertion, because the checks that follow reach for row 1.
  ASSERT_EQ(players.rowCount(), 2);
  EXPECT_EQ(players.index(0).data().toString(), "Basic");
  // The current player is marked through a role of the model, not through its text.
  EXPECT_TRUE(players.index(0).data(CGalleryModel::kCurrentRole).toBool());
  EXPECT_EQ(players.index(1).data().toString(), "Wide");
  player_->displayMode = 2;  // full screen: as the player menu, the gallery is out of reach
  // Setting the display mode alone does nothing to the gallery; the menu update is what hides it.
  wnd_->UpdateMenu();
  EXPECT_FALSE(wnd_->GetGallery()->isVisible());
}

// A player that cannot be loaded is not taken: the current one stays
// ticked and stays the one the settings name.
TEST_F(PlayerWndTest, APlayerThatFailsToLoadIsNotTaken) {
  player_->layoutFails = true;
  EXPECT_EQ(Command(30001), 1);
  // The new folder is set, its layout fails, and the old folder is named again. The command
  // returns 1 even so.
  EXPECT_EQ(player_->TakeLog(), "SetPlayerFolder:wide ApplyLayout SetPlayerFolder:basic");
  EXPECT_EQ(player_->GetPlayerFolder(), "basic");
  EXPECT_EQ(wnd_->GetCurrentPlayerName(), "Basic");
  // The submenu is filled on opening, so the tick can be checked only after a right click.
  main_.SendMessage(WM_RBUTTONDOWN);
  EXPECT_TRUE(Menu().IsChecked(30000));
  EXPECT_FALSE(Menu().IsChecked(30001));
  Menu().GetPopupMenu()->hide();
}

// One row of the table: the mode and whether there is video go in, and the states after UpdateMenu
// are expected out.
struct ModeCase {
  int mode;
  bool video;
  // Enabled (E) or grayed (G): 10301, "フルスクリーン", 10302, 10303, 20000,
  // "プレイヤー変更", 20010, 10400, 40000.
  const char* states;
  // 10310 to 10312: e enabled, c checked and grayed.
  const char* fullScreenItems;
  // Whether the update has hidden the list window, which the test shows beforehand.
  bool playlistHidden;
};

// The helpers write the menu's states as short strings, so one comparison covers a whole row and a
// failure shows by its position which item is wrong.
class UpdateMenuTest : public PlayerWndTest, public testing::WithParamInterface<ModeCase> {
 protected:
  std::string States() {
    std::string states;
    auto mark = [&](const QAction* item) { states += item->isEnabled() ? 'E' : 'G'; };
    // The order of these calls is the order of the letters in the table; an item put in between
    // shifts all that follow.
    mark(Menu().FindItem(command::kWindowMode));
    mark(Menu().GetFullScreenMenu()->menuAction());
    mark(Menu().FindItem(command::kDesktopMode));
    mark(Menu().FindItem(command::kMinimize));
    mark(Menu().FindItem(command::kSkinImage));
    mark(Menu().GetPlayerMenu()->menuAction());
    mark(Menu().FindItem(command::kPlayerGallery));
    mark(Menu().FindItem(command::kPlaylistWindow));
    mark(Menu().FindItem(command::kVxaTool));
    return states;
  }
  std::string FullScreenItems() {
    std::string items;
    for (int id = command::kFullScreen320; id <= command::kFullScreen800; ++id) {
      const QAction* item = Menu().FindItem(id);
      // The two mixed states, ticked but enabled and grayed but unticked, give '?', which no row
      // contains, so either one fails the test.
      items += item->isChecked() && !item->isEnabled()   ? 'c'
               : item->isEnabled() && !item->isChecked() ? 'e'
                                                         : '?';
    }
    return items;
  }
};

TEST_P(UpdateMenuTest, ItemsFollowTheDisplayMode) {
  const ModeCase& c = GetParam();
  // Start from the opposite corner of the table, so every item must move.
  player_->displayMode = 3;
  player_->video = !c.video;
  wnd_->UpdateMenu();
  // Shown only now, because the update for mode 3 hides the list window. Done earlier, the modes
  // that leave it alone would seem to have hidden it.
  ListWindow().ShowWindow(SW_SHOWNA);
  player_->displayMode = c.mode;
  player_->video = c.video;
  wnd_->UpdateMenu();
  EXPECT_EQ(States(), c.states);
  EXPECT_EQ(FullScreenItems(), c.fullScreenItems);
  EXPECT_EQ(!ListWindow().IsVisible(), c.playlistHidden);
}

// In every row the second letter follows the video flag: without video there is no full-screen
// menu. Mode 0 with video is "GEEEEEEEE", only its own item grayed. Mode 1 also grays the skin and
// player items and the gallery, and without video the window item too. Modes 2 to 4 leave window
// mode, and with video the full-screen menu, and hide the list window; their size is the 'c', as
// in "cee" for mode 2.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateMenuTest,
    testing::Values(ModeCase{0, false, "GGGEEEEEE", "eee", false}, ModeCase{0, true, "GEEEEEEEE", "eee", false},
                    ModeCase{1, false, "GGGEGGGEE", "eee", false}, ModeCase{1, true, "EEGEGGGEE", "eee", false},
                    ModeCase{2, true, "EEGGGGGGG", "cee", true}, ModeCase{3, false, "EGGGGGGGG", "ece", true},
                    ModeCase{4, true, "EEGGGGGGG", "eec", true}));

TEST_F(PlayerWndTest, ModeAboveFourChangesNothing) {
  // 7 is outside the modes the table covers. Had it been treated as a full-screen mode, the window
  // item would be enabled and the VXA item grayed; both keep the states of a new menu.
  player_->displayMode = 7;
  wnd_->UpdateMenu();
  EXPECT_FALSE(Menu().FindItem(command::kWindowMode)->isEnabled());
  EXPECT_TRUE(Menu().FindItem(command::kVxaTool)->isEnabled());
}

}  // namespace
