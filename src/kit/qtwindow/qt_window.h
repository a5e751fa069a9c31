// CQtWindow: the main window (CMainWindow) over a Qt top-level widget.
// Real Qt events become the kit's messages on the window's hook chain:
// WM_PAINT (the window was exposed), WM_ACTIVATEAPP, WM_CLOSE, the mouse
// buttons, moves and wheel (lParam = MAKELPARAM(x, y) in logical client
// coordinates), WM_KEYDOWN and WM_MOUSEWHEEL (kit/window/keys.h),
// WM_DROPFILES. Mouse events also feed the polled mouse.
//
// The controls the program draws on the window are told to assistive
// technology through kit/accessible, at their places on the screen.
//
// In full screen the logical picture is scaled into a view rectangle that
// keeps its aspect, with black bars around it.
//
// The shape: on X11 the window's own (a widget mask). Wayland has none:
// there the window is translucent, paints only inside the shape and takes
// the shape as its input region (qt_translucent_paint.h).
//
// A window made with an owner belongs to it, as a tool window: the window
// system keeps it above its owner and out of the task bar; it moves on its
// own (WM_MOVE tells each window that it moved).
//
// UI thread only, except PostMessage (see CWindow).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <atomic>
#include <memory>
#include <string>

#include "kit/accessible/qt_accessible.h"
#include "kit/window/main_window.h"

class QKeyEvent;
class QPainter;
class QWidget;
class CQtWindowWidget;

class CQtWindow : public CMainWindow, public IAccessibleHost {
 public:
  // owner (may be null) must outlive the window.
  explicit CQtWindow(const CQtWindow* owner = nullptr);
  ~CQtWindow() override;

  // CWindow's platform part.
  void ShowWindow(int command) override;
  bool IsMinimized() const override;
  bool IsVisible() const override;
  bool IsForeground() const override;
  RECT GetScreenRect() const override;
  POINT GetCursorScreenPos() const override;
  POINT GetScreenSize() const override;

  // CMainWindow's part.
  void SetClientSize(int width, int height) override;
  void MoveTo(int x, int y) override;
  bool StartSystemMove() override;
  void CenterOnScreen() override;
  bool CanPlaceWindows() const override;
  void SetShape(const std::vector<RECT>& rects) override;
  void SetTopmost(bool topmost) override;
  void ShowFullScreen(int width, int height) override;
  int GetScreenDepth() const override;
  std::vector<RECT> GetScreenAreas() const override;
  void SetPicture(const CDIB32* picture) override;
  // Painted at once: see qt_window.cpp.
  void Repaint(const std::vector<RECT>& logicalRects) override;
  void RepaintAll() override;
  POINT GetLastEventScreenPos() const override { return lastScreenPos_; }
  void SetMouse(CMouseEx* mouse) override { mouse_ = mouse; }
  void SetAccessibleControls(IAccessibleControls* controls) override { accessibleControls_ = controls; }
  void NotifyAccessible(AccessibleChange change, int index) override;

  // IAccessibleHost.
  IAccessibleControls* GetAccessibleControls() const override { return accessibleControls_; }
  QRect MapToScreen(const RECT& logicalRect) const override;

  bool IsTopmost() const { return topmost_; }
  bool IsFullScreen() const { return fullScreen_; }

  // The logical picture size and where it lies inside the widget.
  QSize GetLogicalSize() const { return logicalSize_; }
  QRect GetViewRect() const;
  POINT MapToClient(QPointF widgetPos) const;
  // A rectangle of the logical picture in widget coordinates.
  QRect MapFromClient(const RECT& logicalRect) const;

  QWidget* GetWidget() const;
  // Wakes the UI thread's pump without a message.
  void Wake() { WakeUp(); }
  bool IsCloseRequested() const { return closeRequested_; }

  // Called by the widget.
  void OnPaint(QPainter& painter);
  void OnMouse(UINT message, QPointF widgetPos, QPointF screenPos, int button);
  void OnLeave();
  void OnExposed();
  void OnClose();
  void OnMoved() { SendMessage(WM_MOVE); }
  void OnActivation(bool active);
  void OnDrop(const std::vector<std::string>& names);
  void OnKey(const QKeyEvent& event);
  void OnWheel(int distance, QPointF widgetPos);
  void OnWake();

 protected:
  void ApplyCaption(const std::string& caption) override;
  void ApplyCursor(bool shown) override;
  void WakeUp() override;

 private:
  void BelongToOwner();  // once the native window exists

  const CQtWindow* owner_;
  std::unique_ptr<CQtWindowWidget> widget_;
  CMouseEx* mouse_ = nullptr;
  IAccessibleControls* accessibleControls_ = nullptr;
  QImage picture_;  // over the pixels of the picture set, no copy
  bool repainted_ = false;  // a repaint of part of the picture was asked for
  QSize logicalSize_;
  QRegion shape_;  // in widget coordinates; empty: no shape
  POINT lastScreenPos_;
  bool topmost_ = false;
  bool fullScreen_ = false;
  bool closeRequested_ = false;
  std::atomic<bool> wakePending_{false};
};
