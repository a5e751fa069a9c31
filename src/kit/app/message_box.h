// The kit's message box and error box. The box is modal, stays on top and
// brings itself to the front; the system cursor is shown while it is open.
// Tests replace the presenter to answer boxes without a screen.
// UI thread only.
#pragma once

#include <functional>
#include <string>

constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONERROR = 0x0010;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONWARNING = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_SETFOREGROUND = 0x10000;

constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

namespace message_box {

struct Request {
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
  unsigned type = MB_OK;
};
using Presenter = std::function<int(const Request&)>;

// Shows the box; returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
int Show(const std::string& text, const std::string& caption, unsigned type = MB_OK);
// The error box: a message box with an error icon and one OK button.
void ShowError(const std::string& caption, const std::string& text);

// Replaces the presenter (empty: Qt's message box again).
void SetPresenter(Presenter presenter);

}  // namespace message_box
