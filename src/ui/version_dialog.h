// CVersionDialog: "About Bramble", the program's picture and three lines
// about the program, as wide as its lines need, and a "Close" button; Esc
// or closing the window ends it too.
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
