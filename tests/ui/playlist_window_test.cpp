// The playlist window as the user meets it: its title, list, menus, keys,
// mouse and dropped files.
#include <QDropEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"

namespace {

class PlaylistWindowTest : public PlayerWndTest {
 protected:
  void SetUp() override {
    PlayerWndTest::SetUp();
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) wnd_->GetPlaylist().AddToPlaylist(name);
    ListWindow().SendMessage(WM_PLAYLIST_SHOW_NEW);
    ListWindow().ShowWindow(SW_SHOWNA);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ListWindow()));
  }
  void TearDown() override {
    ListWindow().GetContextMenu()->hide();
    PlayerWndTest::TearDown();
  }

  QTreeWidget* List() { return ListWindow().GetListWidget(); }
  QWidget* Viewport() { return List()->viewport(); }
  QPoint RowCentre(int row) { return List()->visualItemRect(List()->topLevelItem(row)).center(); }
  void Select(int row) {
    List()->clearSelection();
    List()->topLevelItem(row)->setSelected(true);
  }
  std::vector<int> SelectedRows() {
    std::vector<int> rows;
    for (int i = 0; i < List()->topLevelItemCount(); ++i)
      if (List()->topLevelItem(i)->isSelected()) rows.push_back(i);
    return rows;
  }
  void RightClick(QPoint at) { QTest::mousePress(Viewport(), Qt::RightButton, {}, at); }
  std::vector<std::string> MenuTexts(const QMenu* menu) {
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions())
      texts.push_back(action->text().toStdString() + "=" + std::to_string(action->data().toInt()));
    return texts;
  }
};

TEST_F(PlaylistWindowTest, WindowLooksAsExpected) {
  EXPECT_EQ(ListWindow().windowTitle().toStdString(), "playlist");
  EXPECT_NE(ListWindow().minimumSize(), ListWindow().maximumSize());  // resizable
  EXPECT_EQ(List()->headerItem()->text(0).toStdString(), "ファイル名");
  EXPECT_EQ(List()->columnCount(), 1);
  EXPECT_EQ(MenuTexts(ListWindow().GetFileMenu()), (std::vector<std::string>{"開く=10203", "保存=10204"}));
  EXPECT_EQ(ListWindow().GetFileMenu()->title().toStdString(), "ファイル");
  EXPECT_EQ(MenuTexts(ListWindow().GetContextMenu()),
            (std::vector<std::string>{"再生=10201", "リストから削除=1211"}));
}

TEST_F(PlaylistWindowTest, HiddenUntilAskedForAndTheColumnFitsItsText) {
  CPlaylistWindow fresh(&wnd_->GetPlaylist(), &main_, nullptr);
  EXPECT_FALSE(fresh.IsVisible());
  const std::string longName(120, 'x');
  wnd_->GetPlaylist().AddToPlaylist(longName);
  ListWindow().SendMessage(WM_PLAYLIST_SHOW_NEW);
  EXPECT_GE(List()->columnWidth(0),
            List()->fontMetrics().horizontalAdvance(QString::fromStdString(longName)));
}

TEST_F(PlaylistWindowTest, NamesInCp932ShowAsText) {
  wnd_->GetPlaylist().AddToPlaylist("\x8B\xC8.mp3");
  ListWindow().SendMessage(WM_PLAYLIST_SHOW_NEW);
  EXPECT_EQ(ItemText(3), "\xE6\x9B\xB2.mp3");  // "曲.mp3"
  EXPECT_EQ(wnd_->GetPlaylist().Entries().back(), "\x8B\xC8.mp3");
}

TEST_F(PlaylistWindowTest, RightClickOnARowOpensTheMenuWithoutSelecting) {
  Select(0);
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
  const QPoint below(RowCentre(2).x(), List()->visualItemRect(List()->topLevelItem(2)).bottom() + 10);
  ASSERT_LT(below.y(), Viewport()->height());
  RightClick(below);
  EXPECT_FALSE(ListWindow().GetContextMenu()->isVisible());
}

TEST_F(PlaylistWindowTest, RemoveFromTheContextMenuDropsTheSelectedEntries) {
  Select(1);
  RightClick(RowCentre(0));
  ListWindow().GetContextMenu()->actions().at(1)->trigger();
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), (std::vector<std::string>{"a.mp3", "c.mp3"}));
  EXPECT_EQ(ListItems(), wnd_->GetPlaylist().Entries());
}

TEST_F(PlaylistWindowTest, SpacePlaysAndDeleteRemoves) {
  List()->setFocus();
  Select(2);
  QTest::keyClick(List(), Qt::Key_Space);
  EXPECT_EQ(player_->TakeLog(), "Open:c.mp3 Stop Play");
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 2);
  Select(0);
  QTest::keyClick(List(), Qt::Key_Delete);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"b.mp3", "c.mp3"}));
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 1);  // still c.mp3
}

TEST_F(PlaylistWindowTest, DoubleClickPlaysTheRow) {
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowCentre(1));
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_EQ(wnd_->GetPlaylist().CurrentIndex(), 1);
  EXPECT_EQ(wnd_->GetPlaylist().currentFile, "b.mp3");
  EXPECT_EQ(player_->TakeLog(), "Open:b.mp3 Stop Play");
}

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
  dialogs_->manyAnswers = {{}};  // cancelled
  ListWindow().GetFileMenu()->actions().at(0)->trigger();
  ListWindow().GetFileMenu()->actions().at(1)->trigger();
  EXPECT_EQ(recorder_.commands, (std::vector<int>{command::kAddToPlaylist, command::kSavePlaylist}));
  ASSERT_EQ(dialogs_->asked.size(), 2u);
  EXPECT_EQ(dialogs_->asked[0].kind, "open-many");
  EXPECT_EQ(dialogs_->asked[1].kind, "save");
}

TEST_F(PlaylistWindowTest, FilesDroppedOnTheListAreAppended) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/music/d.mp3"), QUrl::fromLocalFile("/music/e f.wav"),
                QUrl::fromLocalFile("/music/g.mid")});
  const QPoint at = RowCentre(0);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(Viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(Viewport(), &drop);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3", "/music/d.mp3",
                                                   "/music/e f.wav", "/music/g.mid"}));
  EXPECT_EQ(wnd_->GetPlaylist().Count(), 6);
  EXPECT_EQ(player_->TakeLog(), "");  // a drop onto the list does not play
}

}  // namespace
