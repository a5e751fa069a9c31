/*
 * Sends a request to the presenter when one is set, else to a QMessageBox. The type packs the
 * choices: its lowest four bits select the buttons, the next four the icon, and the answer comes
 * back as one of the ID constants.
 */
#include "kit/app/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "kit/app/ui_font.h"
#include "kit/window/messages.h"

namespace {

message_box::Presenter& CurrentPresenter() {
  static message_box::Presenter presenter;
  return presenter;
}

QMessageBox::Icon IconOf(unsigned type) {
  // The icon bits are one number, not flags: 0x0034 gives 0x0030 here, a warning, and 0x0004 in
  // the button mask, Yes and No.
  switch (type & 0x00F0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int ShowWithQt(const message_box::Request& request) {
  QMessageBox box(IconOf(request.type), QString::fromStdString(request.caption), QString::fromStdString(request.text));
  box.setFont(UiFont());
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  switch (request.type & 0x000F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  // Qt stacks override cursors, so this one needs exactly one restore after exec.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.activateWindow();
  const int chosen = box.exec();
  QApplication::restoreOverrideCursor();
  switch (chosen) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
  }
}

}  // namespace

namespace message_box {

int Show(const std::string& text, const std::string& caption, unsigned type) {
  const Request request{text, caption, type | MB_SETFOREGROUND | MB_SYSTEMMODAL};
  // The presenter sees the added flags too: MB_ICONERROR arrives as 0x11010, so comparing needs a
  // mask.
  if (CurrentPresenter()) return CurrentPresenter()(request);
  return ShowWithQt(request);
}

void ShowError(const std::string& caption, const std::string& text) { Show(text, caption, MB_OK | MB_ICONERROR); }

void SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

}  // namespace message_box
