// The window "Players" on Qt's offscreen platform: it opens at once and
// fills in, a click, a double-click, Enter and Space choose as the player
// menu does, the arrows, Home and End move, screen readers find a list of
// named players, and a classic skin dropped on it is installed and listed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "gallery_fixture.h"
#include "ui/gallery/gallery_model.h"
#include "ui/gallery/player_gallery.h"
#include "ui/player_choice.h"

namespace {

using namespace gallery_fixture;

class GalleryWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    WritePlayers(folder_);
    gallery_.resize(1800, 700);  // every tile in one row: Left and Right go through them all
    gallery_.Open();
  }
  void TearDown() override { gallery_.hide(); }

  CGalleryModel& Model() { return *gallery_.GetModel(); }
  QListView& List() { return *gallery_.GetList(); }
  QModelIndex Index(const std::string& folder) { return Model().index(Model().RowOf(folder)); }
  // The folders of the player framed as the one shown, and of the one at
  // the keyboard.
  std::string Shown() {
    std::string shown;
    for (int row = 0; row < Model().rowCount(); ++row) {
      if (!Model().index(row).data(CGalleryModel::kCurrentRole).toBool()) continue;
      if (!shown.empty()) shown += ' ';
      shown += Model().index(row).data(CGalleryModel::kFolderRole).toString().toStdString();
    }
    return shown;
  }
  std::string AtKeyboard() { return List().currentIndex().data(CGalleryModel::kFolderRole).toString().toStdString(); }
  bool AllLoaded() {
    for (int row = 0; row < Model().rowCount(); ++row)
      if (!Model().index(row).data(CGalleryModel::kLoadedRole).toBool()) return false;
    return true;
  }
  // The tile's middle, once the list has laid its tiles out.
  QPoint Centre(const std::string& folder) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return List().visualRect(Index(folder)).isValid(); }));
    return List().visualRect(Index(folder)).center();
  }
  void Key(Qt::Key key) { QTest::keyClick(&List(), key); }

  SkinTestFolder folder_;
  CataloguePlayer player_;
  CPlayerChoice choice_{player_};
  CPlayerGallery gallery_{choice_, nullptr, CPreviewCache(folder_.Path("cache/bramble/previews"))};
};

// Right after opening the previews are still to come: none was waited
// for; they arrive one by one, a broken player as a tile that says why.
TEST_F(GalleryWindowTest, TheWindowOpensAtOnceAndFillsIn) {
  EXPECT_TRUE(gallery_.isVisible());
  std::vector<std::string> names;
  for (int row = 0; row < Model().rowCount(); ++row) {
    names.push_back(Model().index(row).data(Qt::DisplayRole).toString().toStdString());
    EXPECT_FALSE(Model().index(row).data(CGalleryModel::kLoadedRole).toBool()) << row;
  }
  EXPECT_EQ(names, player_.GetPlayerNames());  // the player menu's players, in its order
  EXPECT_EQ(Shown(), "default");
  EXPECT_EQ(AtKeyboard(), "default");
  ASSERT_TRUE(QTest::qWaitFor([&] { return AllLoaded(); }, 10000));
  for (const char* folder : {"default", "second", "Blue.wsz"})
    EXPECT_EQ(Model().TileOf(Model().RowOf(folder)), CGalleryModel::Tile::kPicture) << folder;
  for (const char* folder : {"broken", "Fake.wsz"})
    EXPECT_EQ(Model().TileOf(Model().RowOf(folder)), CGalleryModel::Tile::kBroken) << folder;
  EXPECT_TRUE(Index("broken").data(Qt::ToolTipRole).toString().contains("layout.txt:3: error:"));
}

TEST_F(GalleryWindowTest, AClickChoosesAndTheWindowStaysOpen) {
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre("second"));
  EXPECT_EQ(player_.TakeLog(), "SetPlayerFolder:second ApplyLayout");  // what the player menu does
  EXPECT_EQ(Shown(), "second");
  EXPECT_TRUE(gallery_.isVisible());
  EXPECT_FALSE(gallery_.GetNoticeLine()->isVisibleTo(&gallery_));

  // One that cannot be loaded is not taken, and the line under the list says so.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre("broken"));
  EXPECT_EQ(player_.TakeLog(), "SetPlayerFolder:broken ApplyLayout SetPlayerFolder:second");
  EXPECT_EQ(player_.GetPlayerFolder(), "second");
  EXPECT_EQ(Shown(), "second");
  EXPECT_TRUE(gallery_.GetNoticeLine()->isVisibleTo(&gallery_));
  EXPECT_EQ(gallery_.GetNoticeLine()->text(), "\"Broken\" cannot be loaded, so \"Second\" stays.");
}

TEST_F(GalleryWindowTest, ADoubleClickChoosesAndCloses) {
  const QPoint at = Centre("second");
  // As the window system delivers one: a click, then the second press as a double-click.
  QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(player_.TakeLog(), "SetPlayerFolder:second ApplyLayout");  // once, not once a click
  EXPECT_EQ(player_.GetPlayerFolder(), "second");
  EXPECT_FALSE(gallery_.isVisible());
}

// Home and End go to the ends, the arrows one player on; Space chooses
// and stays, Enter chooses and closes; Enter on the player shown closes
// without loading it again.
TEST_F(GalleryWindowTest, TheKeysMoveAndChoose) {
  const int last = Model().rowCount() - 1;
  Key(Qt::Key_End);
  EXPECT_EQ(List().currentIndex().row(), last);
  Key(Qt::Key_Left);
  EXPECT_EQ(List().currentIndex().row(), last - 1);
  Key(Qt::Key_Home);
  EXPECT_EQ(List().currentIndex().row(), 0);
  while (AtKeyboard() != "second" && List().currentIndex().row() < last) Key(Qt::Key_Right);
  ASSERT_EQ(AtKeyboard(), "second");
  EXPECT_TRUE(player_.TakeLog().empty());  // moving chooses nothing

  Key(Qt::Key_Space);
  EXPECT_EQ(player_.TakeLog(), "SetPlayerFolder:second ApplyLayout");
  EXPECT_TRUE(gallery_.isVisible());
  Key(Qt::Key_Return);
  EXPECT_EQ(player_.TakeLog(), "");
  EXPECT_FALSE(gallery_.isVisible());

  gallery_.Open();  // the keyboard starts at the player shown
  EXPECT_EQ(AtKeyboard(), "second");
  List().setCurrentIndex(Index("default"));
  Key(Qt::Key_Enter);
  EXPECT_EQ(player_.TakeLog(), "SetPlayerFolder:default ApplyLayout");
  EXPECT_FALSE(gallery_.isVisible());
}

// Screen readers find a list of players by their names, the one shown
// said as such, and Tab moves between the list and the Close button.
TEST_F(GalleryWindowTest, ScreenReadersFindAListOfNamedPlayers) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return AllLoaded(); }, 10000));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Installed players");
  std::vector<std::string> names;
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* item = list->child(i);
    if (item->role() == QAccessible::ListItem) names.push_back(item->text(QAccessible::Name).toStdString());
  }
  ASSERT_EQ(names.size(), static_cast<std::size_t>(Model().rowCount()));
  EXPECT_EQ(names[static_cast<std::size_t>(Model().RowOf("default"))], "First, by Tests, the player shown");
  EXPECT_EQ(names[static_cast<std::size_t>(Model().RowOf("broken"))], "Broken, cannot be loaded");

  QApplication::setActiveWindow(&gallery_);
  List().setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return List().hasFocus(); }));
  QTest::keyClick(&List(), Qt::Key_Tab);
  QWidget* close = gallery_.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  EXPECT_TRUE(close->hasFocus());
  QTest::keyClick(close, Qt::Key_Tab);
  EXPECT_TRUE(List().hasFocus());
}

// A player chosen another way while the window was open is framed once
// the window is active again.
TEST_F(GalleryWindowTest, APlayerChosenElsewhereIsFramedWhenTheWindowIsActiveAgain) {
  ASSERT_TRUE(choice_.ChoosePlayer("second"));  // as the player menu would
  EXPECT_EQ(Shown(), "default");
  QApplication::setActiveWindow(&gallery_);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == "second"; }));
}

// A classic skin file dropped on the window is installed as a drop on the
// player installs it, listed at once, at the keyboard, and drawn; other
// files are not taken.
TEST_F(GalleryWindowTest, ADroppedClassicSkinIsInstalledAndListed) {
  const std::string skin = folder_.Path("downloads/Red.wsz");
  std::filesystem::create_directories(folder_.Path("downloads"));
  ASSERT_TRUE(classic_fixture::WriteArchive(skin));
  auto drop = [&](const std::string& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&gallery_, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&gallery_, &dropped);
    return true;
  };
  EXPECT_FALSE(drop(folder_.Put("downloads/song.wav", "RIFF")));
  ASSERT_TRUE(drop(skin));
  EXPECT_EQ(player_.TakeLog(), "InstallPlayer:" + skin);
  EXPECT_TRUE(std::filesystem::exists(folder_.Path("player/Red.wsz")));
  ASSERT_GE(Model().RowOf("Red.wsz"), 0);
  EXPECT_EQ(AtKeyboard(), "Red.wsz");
  EXPECT_EQ(Shown(), "default");  // listed, not yet chosen
  ASSERT_TRUE(QTest::qWaitFor([&] { return AllLoaded(); }, 10000));
  EXPECT_EQ(Model().TileOf(Model().RowOf("Red.wsz")), CGalleryModel::Tile::kPicture);
}

}  // namespace
