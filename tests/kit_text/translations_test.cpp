// The translations the program loads from the build folder: the first
// candidate that is shipped wins, English ends the search, and Qt's own
// texts come in the same language.
#include "kit/text/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "kit/text/translated_text.h"

namespace {

const std::string kFolder = std::string(std::getenv("BRAMBLE_BUILD_DIR")) + "/translations";

std::string Load(const std::vector<std::string>& candidates, bool fontAvailable = true) {
  return LoadTranslations(kFolder, candidates, [fontAvailable](const std::string&) { return fontAvailable; });
}

std::string OpenItem() { return Translate("CPopupMenu", "Open..."); }
std::string QtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); }

class TranslationsTest : public ::testing::Test {
 protected:
  ~TranslationsTest() override { Load({}); }
};

TEST_F(TranslationsTest, TheFirstShippedLanguageIsLoadedWithQtsOwnTexts) {
  EXPECT_EQ(Load({"de_DE", "de", "ja_JP", "ja"}), "ja");
  EXPECT_EQ(GetUiLanguage(), "ja");
  EXPECT_EQ(OpenItem(), "開く...");
  EXPECT_EQ(QtCancel(), "キャンセル");
}

TEST_F(TranslationsTest, EnglishAndUnshippedLanguagesKeepTheTextsAsWritten) {
  for (const std::vector<std::string>& candidates :
       {std::vector<std::string>{}, {"de_DE", "de"}, {"en_GB", "en", "ja"}, {"fr", "en_US", "ja"}}) {
    Load({"ja"});
    EXPECT_EQ(Load(candidates), "en");
    EXPECT_EQ(OpenItem(), "Open...");
    EXPECT_EQ(QtCancel(), "Cancel");
  }
}

TEST_F(TranslationsTest, ALanguageNoFontCanShowStaysEnglish) {
  EXPECT_EQ(Load({"ja"}, false), "en");
  EXPECT_EQ(OpenItem(), "Open...");
}

}  // namespace
