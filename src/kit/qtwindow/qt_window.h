// CQtWindow: the main window (CMainWindow) over a Qt top-level widget.
// Real Qt events become the kit's messages on the window's hook chain:
// WM_PAINT (the window was exposed), WM_ACTIVATEAPP, WM_CLOSE, the mouse
// buttons and moves (lParam = MAKELPARAM(x, y) in logical client
// coordinates), WM_DROPFILES. Mouse events also feed the polled mouse.
//
// In full screen the logical picture is scaled into a view rectangle that
// keeps its aspect, with black bars around it.
//
// UI thread only, except PostMessage (see CWindow).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <atomic>
#include <memory>
#include <string>

#include "kit/window/main_window.h"

class QPainter;
class QWidget;
class CQtWindowWidget;

class CQtWindow : public CMainWindow {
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

  // CMainWindow's part.
  void SetClientSize(int width, int height) override;
  void MoveTo(int x, int y) override;
  void CenterOnScreen() override;
  void SetShape(const std::vector<RECT>& rects) override;
  void SetTopmost(bool topmost) override;
  void ShowFullScreen(int width, int height) override;
  int GetScreenDepth() const override;
  void SetPicture(const CDIB32* picture) override;
  // Painted at once: see qt_window.cpp.
  void Repaint(const std::vector<RECT>& logicalRects) override;
  void RepaintAll() override;
  POINT GetLastEventScreenPos() const override { return lastScreenPos_; }
  void SetMouse(CMouseEx* mouse) override { mouse_ = mouse; }

  void SetCaption(const std::string& caption);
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
  void OnActivation(bool active);
  void OnDrop(const std::vector<std::string>& names);
  void OnWake();

 protected:
  void ApplyCursor(bool shown) override;
  void WakeUp() override;

 private:
  std::unique_ptr<CQtWindowWidget> widget_;
  CMouseEx* mouse_ = nullptr;
  QImage picture_;  // over the pixels of the picture set, no copy
  bool repainted_ = false;  // a repaint of part of the picture was asked for
  QSize logicalSize_;
  POINT lastScreenPos_;
  bool topmost_ = false;
  bool fullScreen_ = false;
  bool closeRequested_ = false;
  std::atomic<bool> wakePending_{false};
};
