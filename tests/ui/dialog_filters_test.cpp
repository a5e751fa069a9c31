// The dialogs' file-type lists as the Qt dialogs show them.
#include <gtest/gtest.h>

#include "ui/dialog_filters.h"
#include "ui/qt_user_dialogs.h"

namespace {

std::vector<std::string> AsQtFilters(const std::vector<FileFilter>& filters) {
  std::vector<std::string> lines;
  for (const FileFilter& filter : filters) lines.push_back(ToQtFilter(filter).toStdString());
  return lines;
}

TEST(DialogFiltersTest, MediaFilterInQtSyntax) {
  EXPECT_EQ(AsQtFilters(dialog_filters::Media()),
            (std::vector<std::string>{
                "メディアファイル (*.avi *.mpg *.mpeg *.wmv *.asf *.asx *.wav *.mp3 *.rmp *.mid *.m3u *.pls)",
                "動画ファイル (*.avi *.mpg *.mpeg *.wmv *.asf *.asx)", "音楽ファイル (*.wav *.mp3 *.rmp *.mid)",
                "プレイリストファイル (*.m3u *.pls)", "すべてのファイル (*.*)"}));
  EXPECT_EQ(dialog_filters::Media().at(dialog_filters::kPlaylistFilterIndex).description, "プレイリストファイル");
}

TEST(DialogFiltersTest, PlaylistAndSkinFiltersInQtSyntax) {
  EXPECT_EQ(AsQtFilters(dialog_filters::Playlist()),
            (std::vector<std::string>{"プレイリストファイル (*.m3u *.pls)", "すべてのファイル (*.*)"}));
  EXPECT_EQ(AsQtFilters(dialog_filters::SkinImage()),
            (std::vector<std::string>{"白抜きビットマップ,VXAファイル (*.bmp *.vxa)", "すべてのファイル (*.*)"}));
  EXPECT_EQ(ToQtFilter({"ビットマップ(黒画像)", "*.bmp"}).toStdString(), "ビットマップ(黒画像) (*.bmp)");
}

}  // namespace
