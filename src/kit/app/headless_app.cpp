#include "kit/app/headless_app.h"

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
  displayModesSet_.push_back(mode);
  return displayModeResult_;
}

CWindow* CHeadlessApp::GetMainWindow() const { return &window_; }
