// The dialogs' file-type lists as the Qt dialogs show them.
#include "ui/dialog_filters.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDir>

#include "support/temp_folder.h"
#include "ui/qt_user_dialogs.h"

namespace {

// Every list is compared as a whole vector of UTF-8 strings, so a filter that is missing, added or
// out of order fails the test as surely as a wrong pattern does.
std::vector<std::string> AsQtFilters(const std::vector<FileFilter>& filters) {
  std::vector<std::string> lines;
  for (const FileFilter& filter : filters) lines.push_back(ToQtFilter(filter).toStdString());
  return lines;
}

TEST(DialogFiltersTest, MediaFilterInQtSyntax) {
  EXPECT_EQ(
      AsQtFilters(dialog_filters::Media()),
      (std::vector<std::string>{
          "メディアファイル (*.avi *.mpg *.mpeg *.wmv *.asf *.asx *.wav *.mp3 *.rmp *.mid *.flac *.ogg *.oga *.opus "
          "*.m4a *.aac *.mp4 *.m4v *.webm *.mkv *.mka *.m3u *.m3u8 *.pls)",
          "動画ファイル (*.avi *.mpg *.mpeg *.wmv *.asf *.asx)", "音楽ファイル (*.wav *.mp3 *.rmp *.mid)",
          "プレイリストファイル (*.m3u *.m3u8 *.pls)", "すべてのファイル (*.*)"}));
  // The expected list has the playlist filter fourth, so the constant must be 3 and has to move
  // with any filter put in before it. An index past the end makes at() throw, which fails the
  // test.
  EXPECT_EQ(dialog_filters::Media().at(dialog_filters::kPlaylistFilterIndex).description,
            "プレイリストファイル");
}

TEST(DialogFiltersTest, PlaylistAndSkinFiltersInQtSyntax) {
  // The order counts here too: the save dialog's test below picks these filters by their indexes,
  // 0 to 3.
  EXPECT_EQ(AsQtFilters(dialog_filters::Playlist()),
            (std::vector<std::string>{"M3U プレイリスト (*.m3u)", "M3U8 プレイリスト (UTF-8) (*.m3u8)",
                                      "PLS プレイリスト (*.pls)", "すべてのファイル (*.*)"}));
  EXPECT_EQ(
      AsQtFilters(dialog_filters::SkinImage()),
      (std::vector<std::string>{"白抜きビットマップ,VXAファイル (*.bmp *.vxa)", "すべてのファイル (*.*)"}));
  // Parentheses within a description are kept, and the pair with the pattern comes last.
  EXPECT_EQ(ToQtFilter({"ビットマップ(黒画像)", "*.bmp"}).toStdString(), "ビットマップ(黒画像) (*.bmp)");
}

// The real dialogs, set up but never run.

// Their "Type" column names folders in the user's language.
TEST(FileDialogSetUpTest, FoldersAreNamedInTheUsersLanguage) {
  // A folder that exists on disk is needed, since the icon provider looks at the path itself to
  // tell a folder from a file.
  TempFolder temp;
  QFileDialog dialog;
  ConfigureFileDialog(dialog, {}, QFileDialog::AcceptOpen);
  ASSERT_NE(dialog.iconProvider(), nullptr);
  EXPECT_EQ(dialog.iconProvider()->type(QFileInfo(QString::fromStdString(temp.Path()))).toStdString(), "フォルダー");
}
TEST(FileDialogSetUpTest, AddDialogTakesSeveralFilesAndStartsWithThePlaylistFilter) {
  FileDialogOptions options;
  options.filters = dialog_filters::Media();
  options.multipleSelection = true;
  options.selectedFilter = dialog_filters::kPlaylistFilterIndex;
  QFileDialog dialog;
  ConfigureFileDialog(dialog, options, QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
  EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "プレイリストファイル (*.m3u *.m3u8 *.pls)");
  // Preselecting the playlist filter leaves the other four on offer.
  EXPECT_EQ(dialog.nameFilters().size(), 5);
}

TEST(FileDialogSetUpTest, OpenDialogTakesOneExistingFileFromItsFolder) {
  TempFolder temp;
  // No slash at the end, because absolutePath() returns none and the two are compared as text.
  const std::string skin = temp.Path() + "skin";
  QDir().mkpath(QString::fromStdString(skin));
  FileDialogOptions options;
  options.filters = dialog_filters::SkinImage();
  options.startFolder = skin;
  QFileDialog dialog;
  ConfigureFileDialog(dialog, options, QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog.directory().absolutePath().toStdString(), skin);
  // With selectedFilter left at its default, the first filter of the list is the chosen one.
  EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "白抜きビットマップ,VXAファイル (*.bmp *.vxa)");
}

// A bare name gets the chosen filter's extension, ".m3u" for every file.
TEST(FileDialogSetUpTest, SaveDialogAddsTheChosenFormatsExtensionAndAsksBeforeOverwriting) {
  FileDialogOptions options;
  options.filters = dialog_filters::Playlist();
  options.defaultSuffix = "m3u";
  options.suffixFromFilter = true;
  QFileDialog dialog;
  ConfigureFileDialog(dialog, options, QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog.defaultSuffix().toStdString(), "m3u");
  // Qt asks before overwriting unless this option is set, so it has to stay off.
  EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  const QStringList filters = dialog.nameFilters();
  // The order makes each early step a real change: the suffix starts as "m3u", goes to "pls" and
  // "m3u8", and must then come back to "m3u" for filter 3, whose *.* names no extension. Were
  // filter 3 tried first, a suffix that never changed would pass.
  for (const auto& [filter, suffix] : {std::pair{2, "pls"}, {1, "m3u8"}, {3, "m3u"}, {0, "m3u"}}) {
    dialog.selectNameFilter(filters[filter]);
    // selectNameFilter() does not send filterSelected, which Qt keeps for a user's choice, so the
    // test sends it by hand.
    emit dialog.filterSelected(filters[filter]);
    EXPECT_EQ(dialog.defaultSuffix().toStdString(), suffix) << filter;
  }
}

}  // namespace
