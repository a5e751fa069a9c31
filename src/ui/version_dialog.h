// CVersionDialog: "About Bramble", the program's picture and three lines
// about the program. No buttons: Esc or closing the window ends it.
#pragma once

#include <QDialog>
#include <QPixmap>

class CVersionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CVersionDialog(QWidget* owner);

  // The three lines, top to bottom.
  static QStringList DetailLines();
  // The program's picture: a bramble berry on its leaf, drawn in code.
  static QPixmap Picture(int size);
};
