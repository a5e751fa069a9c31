/*
 * Runs one extra layout as a live window: Load reads and assembles it, ShapeWindow fits the window
 * to the picture, and Draw feeds, paints and presents one frame. The state is layered: shown_ can
 * be true only with loaded_, and drawing also needs display_, which exists only once there is a
 * window. Mouse input is polled by Draw, while keys and wheel turns come through WndProc and go to
 * the controls. The window and display are made once and reused by later layouts.
 */
#include "skin/skin_window.h"

#include <cstdint>

#include "kit/accessible/control_keys.h"
#include "kit/app/app_services.h"
#include "kit/display/direct_draw.h"
#include "kit/display/region_hook.h"
#include "kit/surface/vxa_conversion.h"
#include "kit/window/main_window.h"
#include "skin/skin_picture.h"
#include "skin/control_host.h"
#include "skin/gui_player_button_lister.h"
#include "skin/layout_reader.h"

namespace {
constexpr std::uint32_t kTransparentColour = 0xFF00FF;  // as the main window's present
}  // namespace

// A press starts a drag anywhere but on a control.
class CSkinWindow::CDragHook : public CRegionHook {
 public:
  CDragHook(CMainWindow* window, const CSkinAssembler& skin) : CRegionHook(window, skin.GetMainPlane()), skin_(skin) {}

  bool IsDragPos(POINT point) override {
    for (const RECT& control : skin_.GetControlRects())
      if (PtInRect(control, point)) return false;
    return true;
  }

 private:
  // The window's own assembler, read afresh at each press; the hook must not outlive it.
  const CSkinAssembler& skin_;
};

CSkinWindow::CSkinWindow(IAppServices* app, IControlHost* host, std::string caption)
    : app_(app), host_(host), caption_(std::move(caption)), assembler_(host, &mouse_) {}

// The drag hook and the display were built on the window, so they go while it still exists. The
// window then lets go of access_, mouse_ and this hook before those members are destroyed.
CSkinWindow::~CSkinWindow() {
  drag_.reset();
  display_.reset();
  if (!window_) return;
  window_->SetAccessibleControls(nullptr);
  window_->SetMouse(nullptr);
  window_->RemoveHook(this);
}

int CSkinWindow::Load(const std::string& playerPath, const std::string& fileName) {
  SkinDescription fresh;
  // An empty name ends the test before the reader is called. A file that reads well still fails
  // unless it defines both the window and its "#main_window" part.
  const bool read = !fileName.empty() && ReadLayoutFile(playerPath, fresh, fileName).result == 0 &&
                    fresh.windowDefined && fresh.partTable[FindPart("#main_window")].defined;
  if (read) vxa_conversion::MakeMissingVxaImages(fresh.imageList);
  if (!read || assembler_.Assemble(fresh, {}) != 0) {
    Unload();
    return -1;
  }
  // Replaced only after Assemble succeeded, so a failed load leaves the earlier description here,
  // with loaded_ false.
  description_ = std::move(fresh);
  loaded_ = true;
  access_.ControlsChanged();
  // Made at the first layout that loads and kept from then on; if the application returns no
  // window, the next successful Load asks again.
  if (!window_ && app_ && (window_ = app_->CreateToolWindow(caption_))) {
    window_->AddHook(this);
    window_->SetMouse(&mouse_);
    window_->SetAccessibleControls(&access_);
    access_.SetWindow(window_.get());
  }
  // A window already on screen takes the new picture's size and region at once; a hidden one gets
  // them from Show.
  if (shown_) ShapeWindow();
  return 0;
}

void CSkinWindow::Unload() {
  Show(false);
  loaded_ = false;
}

// The window at the picture's size and shape; showing it, if it was not.
void CSkinWindow::ShapeWindow() {
  if (!window_) return;
  if (!display_) {
    display_ = std::make_unique<CDirectDraw>(window_.get());
    display_->SetLayerDrawing(false);  // the movie's layers are the main window's
    display_->SetColorKey(kTransparentColour);
    display_->SetTransparentPresent(true);
  }
  // Assigning alone would build the new hook before freeing the old one, leaving two on the window
  // for a moment.
  drag_.reset();
  drag_ = std::make_unique<CDragHook>(window_.get(), assembler_);
  const CDIB32& picture = assembler_.GetMainPlane();
  window_->ShowWindow(SW_SHOWNA);  // the keyboard stays where it is
  display_->ChangeDisplay(picture.GetWidth(), picture.GetHeight(), false);
  display_->RecreateBuffers();
}

void CSkinWindow::Show(bool shown) {
  // Without a layout a request to show becomes a request to hide, which on a hidden window does
  // nothing.
  shown = shown && loaded_;
  if (shown == shown_) return;
  shown_ = shown;
  if (!window_) return;
  if (shown)
    ShapeWindow();
  else
    window_->ShowWindow(SW_HIDE);
}

// A quick click's release waits in the mouse for the next poll: the main
// window is asked for a frame, as nothing else may come to ask.
void CSkinWindow::Draw() {
  if (!shown_ || !display_ || !host_) return;
  // Polled before the controls are fed and drawn, so they react to this frame's mouse.
  mouse_.Poll();
  FeedSkinControls(assembler_.Controls(), {host_->GetPosition(), host_->GetLength(), host_->GetVolume()});
  CDIB32* frame = display_->GetBackBuffer();
  DrawSkinPicture(assembler_, frame);
  RECT focus;
  if (frame && window_->IsForeground() && access_.GetFocusRect(focus)) frame->DrawFocusRect(focus);
  access_.PublishChanges(true);
  display_->Present();
  if (mouse_.HasUnpolledButtons() && app_ && app_->GetMainWindow()) app_->GetMainWindow()->PostMessage(WM_APP_UPDATE);
}

RECT CSkinWindow::GetScreenRect() const { return window_ ? window_->GetScreenRect() : RECT{}; }

void CSkinWindow::MoveTo(POINT topLeft) {
  if (window_) window_->MoveTo(topLeft.x, topLeft.y);
}

const CDIB32* CSkinWindow::GetFrame() const { return display_ ? display_->GetScreenPlane() : nullptr; }

bool CSkinWindow::OfferToControls(const std::function<bool(CGUIPlayerButtonLister&)>& use) {
  // The first control to use the input ends the search. The cast is unchecked: each button's event
  // object must be a CGUIPlayerButtonLister.
  for (const smart_ptr<CGUIButton>& button : assembler_.Controls().buttons)
    if (use(*static_cast<CGUIPlayerButtonLister*>(button->GetEvent()))) return true;
  return false;
}

bool CSkinWindow::OfferKey(int key, LPARAM modifiers) {
  if ((modifiers & (kKeyControl | kKeyAlt)) != 0) return false;
  return OfferToControls([key](CGUIPlayerButtonLister& control) { return control.OnKey(key); });
}

bool CSkinWindow::OfferWheel(int distance) {
  wheelRest_ += distance;
  // Division drops the fraction for either direction. With a notch of 120, two turns of 70 give no
  // notch, then one with 20 left over; a turn of -70 leaves -70 waiting.
  const int notches = wheelRest_ / kWheelNotch;
  wheelRest_ -= notches * kWheelNotch;
  return notches != 0 &&
         OfferToControls([notches](CGUIPlayerButtonLister& control) { return control.OnWheel(notches); });
}

LRESULT CSkinWindow::WndProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Show(false);
      return 1;
    case WM_KEYDOWN:
      return shown_ && (HandleControlKey(access_, static_cast<int>(wParam), lParam) ||
                        OfferKey(static_cast<int>(wParam), lParam))
                 ? 1
                 : 0;
    case WM_MOUSEWHEEL:
      // The high word is unsigned: without the cast a turn of -120 would read as 65416.
      return shown_ && OfferWheel(static_cast<std::int16_t>(HIWORD(wParam))) ? 1 : 0;
    default:
      return 0;
  }
}
