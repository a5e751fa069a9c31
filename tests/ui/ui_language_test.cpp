// The user's language in the player window: the Japanese translation holds
// the system's own texts word for word (this suite runs in ja_JP.UTF-8),
// and another locale gets the English texts and the desktop's font.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <cstdlib>

#include "kit/app/ui_font.h"
#include "kit/text/translated_text.h"
#include "kit/text/translations.h"
#include "support/scoped_environment.h"
#include "ui/playlist.h"
#include "ui/playlist_window.h"
#include "ui/popup_menu.h"

namespace {

// Checks the user-visible texts under two locales by comparing translated strings, window titles,
// menu entries and fonts with fixed expectations. The loaded language is shared by the whole
// process, so the Japanese test relies on it being "ja" already, while the English fixture
// switches it and must put it back. BRAMBLE_BUILD_DIR has to be set, because a std::string cannot
// be built from a null pointer.
std::string Translations() { return std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/translations"; }

// Keeps the menu's order, so the expected lists also fix where each entry stands. A submenu adds
// only its own title, which is why the option menu is read separately.
std::vector<std::string> Texts(const QMenu* menu) {
  std::vector<std::string> texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts.push_back(action->text().toStdString());
  return texts;
}

// Message boxes and tools that the player window's own tests do not open.
TEST(UiLanguageTest, TheJapaneseTranslationHoldsTheSystemsTexts) {
  struct Text {
    const char* context;
    const char* english;
    const char* japanese;
  };
  // Context and English text together form the key: "Error" stays "Error" under Application but
  // becomes "エラー！" under VxaConversion.
  const Text texts[] = {
      {"Application", "Error", "Error"},
      {"Application", "The player could not be started.\nBramble will close.",
       "プレイヤーの初期化に失敗しました。\n終了します。"},
      {"Application", "The screen resolution could not be changed.", "解像度の変更に失敗しました。"},
      {"VxaConversion", "Choose pictures", "画像選択"},
      {"VxaConversion", "Choose the picture drawn over black first, then the one drawn over white.",
       "黒画像→白画像の順番で選んでください"},
      {"VxaConversion", "Bitmap drawn over black", "ビットマップ(黒画像)"},
      {"VxaConversion", "Bitmap drawn over white", "ビットマップ(白画像)"},
      {"VxaConversion", "Cancelled", "エラー"},
      {"VxaConversion", "The conversion was cancelled.", "処理はキャンセルされました"},
      {"VxaConversion", "Error", "エラー！"},
      {"VxaConversion", "The two pictures differ in size.", "２つの画像サイズが異なります"},
      {"VxaConversion", "VXA images", "VXAファイル"},
      {"VxaConversion", "Done", "正常終了"},
      {"VxaConversion", "The VXA image was saved.", "処理が終わりました"},
  };
  // Stops here under another language, since every row below would then fail for the same reason.
  ASSERT_EQ(GetUiLanguage(), "ja");
  for (const Text& text : texts) EXPECT_EQ(Translate(text.context, text.english), text.japanese) << text.english;
  // Locals are destroyed in reverse order, so the window goes before the playlist and owner it was
  // given pointers to.
  QWidget owner;
  CPlaylist playlist;
  CPlaylistWindow window(&playlist, nullptr, &owner);
  EXPECT_EQ(window.windowTitle().toStdString(), "playlist");
  EXPECT_TRUE(QFontDatabase::writingSystems(UiFont().family()).contains(QFontDatabase::Japanese));
  EXPECT_EQ(UiFont().pointSize(), 9);
}

class EnglishLocaleTest : public ::testing::Test {
 protected:
  // lang_ is initialized before this body runs, so LANG is already changed when the language is
  // loaded.
  EnglishLocaleTest() { LoadUserLanguage(Translations()); }
  ~EnglishLocaleTest() override {
    // Members outlive the destructor's body, so without this explicit reset the reload below would
    // still see the German LANG and leave later tests in English.
    lang_.reset();
    LoadUserLanguage(Translations());
  }

 private:
  std::optional<ScopedEnvironment> lang_{std::in_place, "LANG", "de_DE.UTF-8"};
};

TEST_F(EnglishLocaleTest, MenusSpeakEnglishInTheDesktopsFont) {
  // A German locale ends up with English, which shows the fallback rather than a match on the
  // language.
  EXPECT_EQ(GetUiLanguage(), "en");
  CPopupMenu menu([](int) {});
  EXPECT_EQ(Texts(menu.GetPopupMenu()),
            (std::vector<std::string>{"Open...", "Open folder...", "Open location...", "Recent files", "Play", "Stop",
                                      "Change skin image...", "Change player", "Players...", "Playlist", "Window mode",
                                      "Full screen", "Cover the desktop", "Minimize", "Options", "Equalizer...",
                                      "ReplayGain", "Sound output", "Make VXA image...", "About", "Exit"}));
  EXPECT_EQ(Texts(menu.GetOptionMenu()),
            (std::vector<std::string>{"Repeat track", "Repeat playlist", "Shuffle", "Fit movie to window",
                                      "Keep aspect ratio", "Resume playback at start"}));
  EXPECT_EQ(UiFont(), QApplication::font());
}

}  // namespace
