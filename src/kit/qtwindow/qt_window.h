// CQtWindow: the main window's platform part over a Qt top-level widget.
// Real Qt events become the kit's messages on the window's hook chain:
// WM_PAINT (the window was exposed), WM_ACTIVATEAPP, WM_CLOSE, the mouse
// buttons and moves (lParam = MAKELPARAM(x, y) in logical client
// coordinates), WM_DROPFILES. Mouse events also feed the polled mouse.
//
// The window shows a logical picture: in a window it is the client area at
// its own size; in full screen the picture is scaled into a view rectangle
// that keeps its aspect, and mouse positions are mapped back to it.
//
// UI thread only, except PostMessage (see CWindow).
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kit/window/window.h"

class CMouseEx;
class QPainter;
class QWidget;
class CQtWindowWidget;

class CQtWindow : public CWindow {
 public:
  CQtWindow();
  ~CQtWindow() override;

  // CWindow's platform part.
  void ShowWindow(int command) override;
  bool IsMinimized() const override;
  bool IsVisible() const override;
  bool IsForeground() const override;
  RECT GetScreenRect() const override;
  POINT GetCursorScreenPos() const override;
  POINT GetScreenSize() const override;

  void SetCaption(const std::string& caption);
  // Client size in logical pixels; the window is a plain window again.
  void SetClientSize(int width, int height);
  void MoveTo(int x, int y);  // top-left on the screen
  void CenterOnScreen();
  void SetShape(const QRegion& region);  // empty region: no shape
  void SetTopmost(bool topmost);
  bool IsTopmost() const { return topmost_; }
  // Covers the whole screen; the picture of logicalSize is scaled into it.
  void ShowFullScreen(QSize logicalSize);
  bool IsFullScreen() const { return fullScreen_; }

  // The logical picture size and where it lies inside the widget.
  QSize GetLogicalSize() const { return logicalSize_; }
  QRect GetViewRect() const;
  POINT MapToClient(QPointF widgetPos) const;
  // A rectangle of the logical picture in widget coordinates.
  QRect MapFromClient(const RECT& logicalRect) const;
  // The screen position of the last mouse event (no server round trip).
  POINT GetLastEventScreenPos() const { return lastScreenPos_; }

  // The polled mouse that mouse events feed; may be null.
  void SetMouse(CMouseEx* mouse) { mouse_ = mouse; }
  // Draws the window's content (the display's presenter).
  using Painter = std::function<void(QPainter&, const QRect& viewRect)>;
  void SetPainter(Painter painter) { painter_ = std::move(painter); }
  // Repaints a rectangle of the logical picture now.
  void Repaint(const RECT& logicalRect);
  void RepaintAll();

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
  void OnActivation(bool active);
  void OnDrop(const std::vector<std::string>& names);
  void OnWake();

 protected:
  void ApplyCursor(bool shown) override;
  void WakeUp() override;

 private:
  std::unique_ptr<CQtWindowWidget> widget_;
  CMouseEx* mouse_ = nullptr;
  Painter painter_;
  QSize logicalSize_;
  POINT lastScreenPos_;
  bool topmost_ = false;
  bool fullScreen_ = false;
  bool closeRequested_ = false;
  std::atomic<bool> wakePending_{false};
};
