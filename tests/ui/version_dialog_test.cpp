// The version dialog: its caption, picture and lines, and how it ends.
#include "ui/version_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>


namespace {

// The texts of the dialog's labels. A QLabel that shows a pixmap has an empty text, so the picture
// does not appear as a line.
std::vector<std::string> Lines(const CVersionDialog& dialog) {
  std::vector<std::string> lines;
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (!label->text().isEmpty()) lines.push_back(label->text().toStdString());
  return lines;
}

TEST(VersionDialogTest, ShowsThePictureAndThreeLines) {
  CVersionDialog dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "バージョン情報");
  EXPECT_EQ(Lines(dialog),
            (std::vector<std::string>{"Bramble", "バージョン " BRAMBLE_VERSION, "スキンで姿を変えるメディアプレイヤー"}));
  // At size 32 the coordinates run from 0 to 31, so (0, 31) is the bottom left pixel.
  const QImage picture = CVersionDialog::Picture(32).toImage();
  EXPECT_EQ(qAlpha(picture.pixel(0, 31)), 0);     // a transparent corner
  EXPECT_GT(qAlpha(picture.pixel(16, 20)), 200);  // the berry
  EXPECT_GT(qBlue(picture.pixel(16, 20)), qGreen(picture.pixel(16, 20)));
}

// The Japanese lines are wider than the classic 143 dialog units: the
// dialog grows instead of cutting them, and its button closes it.
TEST(VersionDialogTest, NoLineIsCutAndTheCloseButtonEndsIt) {
  CVersionDialog dialog(nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  QPushButton* close = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text().toStdString(), "閉じる");
  close->click();
  EXPECT_FALSE(dialog.isVisible());
}

TEST(VersionDialogTest, EscAndClosingEndIt) {
  CVersionDialog dialog(nullptr);
  dialog.show();
  // The key is sent only once the window is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // The same dialog is shown a second time: ending it with Esc hides it but leaves it usable.
  dialog.show();
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
