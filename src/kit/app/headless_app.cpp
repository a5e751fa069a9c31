/*
 * Answers from preset values and records what it was asked in counters and lists that can be read
 * back.
 */
#include "kit/app/headless_app.h"

#include "kit/base/error_log.h"
#include "kit/window/headless_main_window.h"

int CHeadlessApp::UpdateFrame() {
  ++updates_;
  if (onUpdate_) onUpdate_();
  return 0;
}

int CHeadlessApp::PresentFrame() {
  ++presents_;
  return 0;
}

int CHeadlessApp::SetDisplayMode(int& mode) {
  // The mode is recorded as asked, whatever result was preset, and is never rewritten.
  displayModesSet_.push_back(mode);
  return displayModeResult_;
}

CWindow* CHeadlessApp::GetMainWindow() const { return &window_; }

void CHeadlessApp::PlaceWindow(POINT topLeft) {
  const RECT rect = window_.GetScreenRect();
  // Keeps the size: a 640 by 480 window moved to (10, 20) becomes {10, 20, 650, 500}.
  window_.SetScreenRect({topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()});
}

void CHeadlessApp::ShowMessage(const std::string& caption, const std::string& text) {
  CErrorLog::Out("%s: %s", caption.c_str(), text.c_str());
  messages_.push_back(text);
}

std::unique_ptr<CMainWindow> CHeadlessApp::CreateToolWindow(const std::string&) {
  return std::make_unique<CHeadlessMainWindow>();
}
