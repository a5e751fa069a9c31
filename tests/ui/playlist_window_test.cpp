// The playlist window as the user meets it: its title, list, menus, keys,
// mouse and dropped files.
#include <QDropEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"

namespace {

// Runs the real Qt playlist window of a player window, with three entries, and acts on it as a
// user would. Keys, clicks and drops are sent to the list or its viewport, and menu entries are
// triggered directly. Results are read from three sides: the playlist itself, the rows and texts
// the Qt view shows, and the log of the player or the commands recorded. The helpers turn row
// numbers into viewport positions, so they need the window laid out on screen, which SetUp waits
// for.
class PlaylistWindowTest : public PlayerWndTest {
 protected:
  // The base class goes first, since it supplies wnd_. The entries reach the view only with the
  // message, and the wait is needed because row rectangles mean nothing until the window has been
  // laid out.
  void SetUp() override {
    PlayerWndTest::SetUp();
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) wnd_->GetPlaylist().AddToPlaylist(name);
    ListWindow().SendMessage(WM_PLAYLIST_SHOW_NEW);
    ListWindow().ShowWindow(SW_SHOWNA);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ListWindow()));
  }
  void TearDown() override {
    // A test may end with the popup still open, and an open popup takes mouse and keyboard input.
    // It is closed before the base class takes the windows down.
    ListWindow().GetContextMenu()->hide();
    PlayerWndTest::TearDown();
  }

  QTreeView* List() { return ListWindow().GetListView(); }
  // A Qt scroll area gets its mouse and drop events on the viewport, and visualRect uses the same
  // coordinates. Events at these positions must go here, not to List().
  QWidget* Viewport() { return List()->viewport(); }
  QRect RowRect(int row) { return List()->visualRect(List()->model()->index(row, 0)); }
  QPoint RowCentre(int row) { return RowRect(row).center(); }
  void Select(int row) { ListWindow().SelectRows({row}); }
  std::vector<int> SelectedRows() { return ListWindow().GetSelectedRows(); }
  // Sends the enter event before the drop, as a real drag does, and requires both to be accepted.
  // Move and copy are both offered, so the final check shows that the window itself settles for
  // copy. The events only borrow data, which stays with the caller.
  void Drop(QMimeData& data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // the drag's source removes nothing
  }
  // Only the press is sent, so the menu has to open on press without waiting for a release.
  void RightClick(QPoint at) { QTest::mousePress(Viewport(), Qt::RightButton, {}, at); }
  std::vector<std::string> MenuTexts(const QMenu* menu) {
    std::vector<std::string> texts;
    // Writes each action as text=number, the number being the command id stored as its data.
    // Actions without data, such as separators and submenus, read as 0, so a separator appears as
    // "=0".
    for (const QAction* action : menu->actions())
      texts.push_back(action->text().toStdString() + "=" + std::to_string(action->data().toInt()));
    return texts;
  }
};

TEST_F(PlaylistWindowTest, WindowLooksAsExpected) {
  EXPECT_EQ(ListWindow().windowTitle().toStdString(), "playlist");
  // A window of fixed size has equal minimum and maximum sizes.
  EXPECT_NE(ListWindow().minimumSize(), ListWindow().maximumSize());  // resizable
  const QAbstractItemModel* model = List()->model();
  EXPECT_EQ(model->columnCount(), 2);
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString().toStdString(), "タイトル");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString().toStdString(), "長さ");
  EXPECT_EQ(MenuTexts(ListWindow().GetFileMenu()), (std::vector<std::string>{"開く=10203", "保存=10204"}));
  EXPECT_EQ(ListWindow().GetFileMenu()->title().toStdString(), "ファイル");
  EXPECT_EQ(MenuTexts(ListWindow().GetContextMenu()),
            (std::vector<std::string>{"再生=10201", "リストから削除=1211", "=0", "存在しないファイルを削除=1212",
                                      "並べ替え=0"}));
  EXPECT_EQ(MenuTexts(ListWindow().GetEditMenu()),
            (std::vector<std::string>{"検索...=0", "存在しないファイルを削除=1212", "並べ替え=0"}));
  // Index 2 is the sort submenu, the last entry of the edit menu. Inserting an entry before it
  // shifts this index.
  EXPECT_EQ(MenuTexts(ListWindow().GetEditMenu()->actions().at(2)->menu()),
            (std::vector<std::string>{"タイトル順=1213", "アーティスト順=1214", "ファイル名順=1215", "長さ順=1216",
                                      "=0", "逆順=1217"}));
}

// "Artist - Title" and the length from what lists said, else the file
// name without folder and extension; the playing entry marked; totals.
TEST_F(PlaylistWindowTest, RowsShowTitlesLengthsThePlayingEntryAndTheTotals) {
  CPlaylist& playlist = wnd_->GetPlaylist();
  // A list's title is shown as given, while tags are joined as artist and title, so b.mp3 becomes
  // "Band - Second". 215000 ms is 3:35 and 3600000 ms is 1:00:00. Together they make 3815 seconds,
  // or 1:03:35. c.mp3 has no known length: it counts among the three entries but adds no time.
  playlist.Info().FromList("a.mp3", "Artist - First", 215000);
  playlist.Info().FromTags("b.mp3", {"Second", "Band", "Album", 3600000});
  // No list message is sent after the titles changed, so OnFrame has to bring the rows up to date
  // as well as mark row 1. The later call with -1 means no playing entry and takes the mark off
  // again.
  ListWindow().OnFrame(1);
  EXPECT_EQ(ItemText(0), "Artist - First");
  EXPECT_EQ(ItemText(0, 1), "3:35");
  EXPECT_EQ(ItemText(1), "\u25B6 Band - Second");
  EXPECT_EQ(ItemText(1, 1), "1:00:00");
  EXPECT_EQ(ItemText(2), "c");
  EXPECT_EQ(ItemText(2, 1), "");
  EXPECT_EQ(List()->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(List()->model()->index(2, 0).data(Qt::ToolTipRole).toString().toStdString(), "c.mp3");
  EXPECT_EQ(ListWindow().GetTotalsLine()->text().toStdString(), "3 件, 1:03:35");
  ListWindow().OnFrame(-1);
  EXPECT_EQ(ItemText(1), "Band - Second");
}

// Until it is first shown the window makes no list; what was selected
// meanwhile (rows that exist, a new list forgets them) and the mark on the
// playing entry show when it is.
TEST_F(PlaylistWindowTest, HiddenUntilAskedForAndMadeWhenFirstShown) {
  // A second window on the same playlist, since the fixture's own has already been shown and so
  // can't stand for one that has not.
  CPlaylistWindow fresh(&wnd_->GetPlaylist(), &main_, nullptr);
  EXPECT_FALSE(fresh.IsVisible());
  fresh.SelectRows({1});
  // Refresh stands for a new list, so the selection of row 1 made before it must be gone.
  fresh.Refresh();
  EXPECT_TRUE(fresh.GetSelectedRows().empty());
  // Row 7 does not exist among three entries and is dropped; the others come back in ascending
  // order. The focus is on 2, not on the lowest selected row, and both have to survive the making
  // of the list below.
  fresh.SelectRows({2, 0, 7});
  fresh.OnFrame(1);
  EXPECT_FALSE(fresh.HasContents());
  EXPECT_EQ(fresh.GetSelectedRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(fresh.GetFocusedRow(), 2);
  fresh.ShowWindow(SW_SHOWNA);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  EXPECT_TRUE(fresh.HasContents());
  EXPECT_EQ(fresh.GetSelectedRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(fresh.GetFocusedRow(), 2);
  EXPECT_EQ(fresh.GetListView()->model()->index(1, 0).data().toString().toStdString(), "\u25B6 b");
  EXPECT_EQ(fresh.GetTotalsLine()->text().toStdString(), "3 件");
}

TEST_F(PlaylistWindowTest, NamesInCp932ShowAsText) {
  wnd_->GetPlaylist().AddToPlaylist("\x8B\xC8.mp3");
  ListWindow().SendMessage(WM_PLAYLIST_SHOW_NEW);
  EXPECT_EQ(ItemText(3), "\xE6\x9B\xB2");  // "曲"
  // Conversion happens for display only. The entry keeps its original bytes, as they are what
  // names the file.
  EXPECT_EQ(wnd_->GetPlaylist().Entries().back(), "\x8B\xC8.mp3");
}

TEST_F(PlaylistWindowTest, RightClickOnARowOpensTheMenuWithoutSelecting) {
  Select(0);
  // The click moves Qt's current index to row 2 but leaves the selection on row 0. The play
  // command goes by the selection, so a.mp3 is opened.
  RightClick(RowCentre(2));
  EXPECT_TRUE(ListWindow().GetContextMenu()->isVisible());
  EXPECT_EQ(SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(List()->currentIndex().row(), 2);  // the selection mark
  // "再生" plays the selected entry, not the clicked one.
  ListWindow().GetContextMenu()->actions().at(0)->trigger();
  EXPECT_EQ(player_->TakeLog(), "Open:a.mp3 Stop Play");
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 0);
}

TEST_F(PlaylistWindowTest, RightClickBelowTheLastRowOpensNoMenu) {
  const QPoint below(RowCentre(2).x(), RowRect(2).bottom() + 10);
  // Makes sure the point still lies inside the viewport. If the rows filled it, the click would
  // miss the empty area and the test would prove nothing.
  ASSERT_LT(below.y(), Viewport()->height());
  RightClick(below);
  EXPECT_FALSE(ListWindow().GetContextMenu()->isVisible());
}

TEST_F(PlaylistWindowTest, RemoveFromTheContextMenuDropsTheSelectedEntries) {
  // Selects one row and right-clicks another, so the result shows which of them counts: b.mp3 is
  // removed and the clicked a.mp3 stays.
  Select(1);
  RightClick(RowCentre(0));
  ListWindow().GetContextMenu()->actions().at(1)->trigger();
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), (std::vector<std::string>{"a.mp3", "c.mp3"}));
  EXPECT_EQ(ListItems(), wnd_->GetPlaylist().Entries());
}

TEST_F(PlaylistWindowTest, SpacePlaysEnterPlaysTheFocusedAndDeleteRemoves) {
  List()->setFocus();
  // Selecting row 2 also focuses it, which is why the Up key further down lands on row 1.
  Select(2);
  QTest::keyClick(List(), Qt::Key_Space);
  EXPECT_EQ(player_->TakeLog(), "Open:c.mp3 Stop Play");
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 2);
  QTest::keyClick(List(), Qt::Key_Up);  // the focus moves to b.mp3
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(player_->TakeLog(), "Open:b.mp3 Stop Play");
  // Removes an entry ahead of the playing one: b.mp3 slides from 1 to 0 and the current index must
  // follow.
  Select(0);
  QTest::keyClick(List(), Qt::Key_Delete);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"b.mp3", "c.mp3"}));
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 0);  // still b.mp3
}

TEST_F(PlaylistWindowTest, ShiftCtrlAndCtrlASelectSeveral) {
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowCentre(0));
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(1));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1}));
  // Ctrl toggles a single row: row 0 was selected by the range and is taken out, leaving row 1.
  QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(0));
  EXPECT_EQ(SelectedRows(), std::vector<int>{1});
  QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PlaylistWindowTest, DoubleClickPlaysTheRow) {
  // The plain click comes first, as in a real double-click. The log holds a single Open, so
  // clicking once only selects.
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowCentre(1));
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 1);
  EXPECT_EQ(wnd_->GetPlaylist().currentFile, "b.mp3");
  EXPECT_EQ(player_->TakeLog(), "Open:b.mp3 Stop Play");
}

// Typing, or Ctrl+F, finds the first entry whose title or file name holds
// the text; Enter plays it, Esc closes the field.
TEST_F(PlaylistWindowTest, TypingFindsAnEntry) {
  // Gives row 0 a title that shares nothing with its file name, so a match on "song" can only come
  // from the title. The length of -1 leaves it unknown.
  wnd_->GetPlaylist().Info().FromList("a.mp3", "Slow Song", -1);
  List()->setFocus();
  // The key goes to the list, which opens the field and hands the letter on. The rest is typed
  // into the field itself.
  QTest::keyClick(List(), Qt::Key_S);
  QLineEdit* field = ListWindow().GetSearchField();
  EXPECT_TRUE(field->isVisible());
  EXPECT_EQ(field->text().toStdString(), "s");
  QTest::keyClicks(field, "ong");
  EXPECT_EQ(ListWindow().GetFocusedRow(), 0);  // "Slow Song"
  field->clear();
  // An upper-case C finds c.mp3 and a lower-case "song" found "Slow Song", so case is ignored.
  // Neither of the rows before c.mp3 contains a c, so the first match is row 2.
  QTest::keyClicks(field, "C");
  EXPECT_EQ(ListWindow().GetFocusedRow(), 2);  // c.mp3, by its file name
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(player_->TakeLog(), "Open:c.mp3 Stop Play");
  // While the field is open Esc belongs to it and closes only the field; sent to the list, the
  // same key hides the window.
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(field->isVisible());
  ListWindow().GetEditMenu()->actions().at(0)->trigger();  // "検索..."
  EXPECT_TRUE(field->isVisible());
}

// Tries both ways out, showing the window again in between. The playlist and the rows must outlive
// each of them.
TEST_F(PlaylistWindowTest, EscAndCloseOnlyHideIt) {
  QTest::keyClick(List(), Qt::Key_Escape);
  EXPECT_FALSE(ListWindow().IsVisible());
  ListWindow().ShowWindow(SW_SHOWNA);
  ListWindow().close();
  EXPECT_FALSE(ListWindow().IsVisible());
  EXPECT_EQ(wnd_->GetPlaylist().Count(), 3);
  EXPECT_EQ(ListItems().size(), 3u);
}

TEST_F(PlaylistWindowTest, FileMenuAsksTheMainWindow) {
  // One empty answer is queued for the dialog that picks several files, so nothing is added. The
  // test is about the commands and dialogs asked for, in that order.
  dialogs_->manyAnswers = {{}};  // cancelled
  ListWindow().GetFileMenu()->actions().at(0)->trigger();
  ListWindow().GetFileMenu()->actions().at(1)->trigger();
  EXPECT_EQ(recorder_.commands, (std::vector<int>{command::kAddToPlaylist, command::kSavePlaylist}));
  ASSERT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(dialogs_->asked[0].kind, "open-many");
  EXPECT_EQ(dialogs_->asked[1].kind, "save");
}

// In a row's lower half, after it; below the rows, at the end.
TEST_F(PlaylistWindowTest, FilesDroppedOnTheListGoWhereDropped) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/music/d.mp3"), QUrl::fromLocalFile("/music/e f.wav")});
  // Two pixels below the centre is the lower half of row 0, so the files go in at index 1 in the
  // order dropped. The space in "e f.wav" must come through the URL unchanged.
  Drop(data, RowRect(0).center() + QPoint(0, 2));
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"a.mp3", "/music/d.mp3", "/music/e f.wav", "b.mp3", "c.mp3"}));
  QMimeData more;
  more.setUrls({QUrl::fromLocalFile("/music/g.mid")});
  // The first drop has left five rows, so row 4 is the last and a point below it means the end of
  // the list.
  Drop(more, QPoint(RowCentre(0).x(), RowRect(4).bottom() + 10));
  EXPECT_EQ(ListItems().back(), "/music/g.mid");
  EXPECT_EQ(wnd_->GetPlaylist().Count(), 6);
  EXPECT_EQ(player_->TakeLog(), "");  // a drop onto the list does not play
}

// The list's own rows dragged to a new place; they stay selected and the
// playing entry stays current.
TEST_F(PlaylistWindowTest, RowsDraggedToANewPlace) {
  wnd_->GetPlaylist().SetCurrent(1);
  Select(0);
  // The model makes the data itself, so the drop carries what a drag of its own row would.
  // mimeData hands ownership to the caller, hence the unique_ptr.
  std::unique_ptr<QMimeData> rows(List()->model()->mimeData({List()->model()->index(0, 0)}));
  // The lower half of row 2 means the gap after the last row. a.mp3 leaves index 0 and ends at 2,
  // and the current b.mp3 moves up from 1 to 0.
  Drop(*rows, RowRect(2).center() + QPoint(0, 2));
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"b.mp3", "c.mp3", "a.mp3"}));
  EXPECT_EQ(SelectedRows(), std::vector<int>{2});
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 0);
}

}  // namespace
