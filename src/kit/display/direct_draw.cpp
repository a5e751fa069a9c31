#include "kit/display/direct_draw.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <vector>

#include <time.h>

#include "kit/base/error_log.h"
#include "kit/display/keyed_copy.h"
#include "kit/display/layer.h"
#include "kit/qtwindow/qt_window.h"

namespace {
constexpr std::uint32_t kBackground = 0xFF000000;

// For start-up measurements: the system-wide monotonic clock, which the
// process that started this one can compare with its own.
void LogFirstPaint() {
  static bool logged = false;
  if (logged) return;
  logged = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  CErrorLog::Out("display: first frame painted at monotonic %lld.%06ld s", static_cast<long long>(now.tv_sec),
                 now.tv_nsec / 1000);
}
}  // namespace

CDirectDraw::CDirectDraw(CQtWindow* window) : window_(window) {
  window_->SetPainter([this](QPainter& painter, const QRect& viewRect) { Paint(painter, viewRect); });
}

CDirectDraw::~CDirectDraw() { window_->SetPainter({}); }

int CDirectDraw::ScreenDepth() const {
  const QScreen* screen = window_->GetWidget()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

bool CDirectDraw::Fits(int width, int height, bool fullScreen, int depth) const {
  if (width <= 0 || height <= 0) return false;
  if (!fullScreen) return true;
  const POINT screen = window_->GetScreenSize();
  return width <= screen.x && height <= screen.y && (depth == 0 || depth == ScreenDepth());
}

void CDirectDraw::BeginChangeDisplay() {
  changing_ = true;
  pending_ = {};
}

int CDirectDraw::TestDisplayMode(int width, int height, bool fullScreen, int depth) {
  if (!changing_ || pending_.depth != 0) return 0;
  if (!Fits(width, height, fullScreen, depth)) return -1;
  pending_ = {width, height, fullScreen, depth == 0 ? ScreenDepth() : depth};
  return 0;
}

int CDirectDraw::EndChangeDisplay() {
  changing_ = false;
  if (pending_.depth == 0) {
    mode_.depth = 0;
    return -1;
  }
  return Apply(pending_);
}

int CDirectDraw::ChangeDisplay(int width, int height, bool fullScreen) {
  if (!Fits(width, height, fullScreen, 0)) return -1;
  return Apply({width, height, fullScreen, ScreenDepth()});
}

int CDirectDraw::RestoreWindow() {
  if (lastWindow_.depth == 0) return -1;
  return Apply(lastWindow_);
}

int CDirectDraw::Apply(const DisplayMode& mode) {
  const bool leavingFullScreen = mode_.fullScreen && !mode.fullScreen;
  mode_ = mode;
  if (mode.fullScreen) {
    window_->ShowFullScreen(QSize(mode.width, mode.height));
  } else {
    lastWindow_ = mode;
    window_->SetClientSize(mode.width, mode.height);
    if (leavingFullScreen) window_->CenterOnScreen();
    if (!window_->IsVisible()) window_->ShowWindow(SW_SHOWNORMAL);
  }
  return 0;
}

int CDirectDraw::RecreateBuffers() {
  const int width = mode_.width, height = mode_.height;
  const std::uint32_t key = screenPlane_.GetColorKey();
  if (backBuffer_.CreateSurface(width, height) != 0 || screenPlane_.CreateSurface(width, height) != 0) {
    screenImage_ = QImage();
    return -1;
  }
  screenPlane_.SetColorKey(key);
  screenPlane_.Clear(kBackground);
  screenImage_ = QImage(reinterpret_cast<uchar*>(screenPlane_.GetPtr()), width, height, screenPlane_.GetPitch(),
                        QImage::Format_RGB32);
  window_->RepaintAll();
  return 0;
}

int CDirectDraw::Present() {
  if (screenImage_.isNull()) return -1;
  // Layers draw over the frame before the keyed copy, so what they draw in
  // the key colour is left out like the rest, and the copy still finds the
  // part of the screen that really changed.
  if (layersOn_)
    for (CLayer* layer : std::vector<CLayer*>(CLayer::All())) layer->OnDraw(&backBuffer_);
  const RECT changed =
      keyed_copy::CopyKeyed(backBuffer_, screenPlane_, transparent_, screenPlane_.GetColorKey(), kBackground);
  if (!IsRectEmpty(changed)) window_->Repaint(changed);
  presented_ = true;
  return 0;
}

void CDirectDraw::Paint(QPainter& painter, const QRect& viewRect) {
  const QRect area = window_->GetWidget()->rect();
  if (viewRect != area) {
    // Full screen: bars around the picture.
    painter.fillRect(area, Qt::black);
  }
  if (screenImage_.isNull()) {
    painter.fillRect(viewRect, Qt::black);
    return;
  }
  painter.drawImage(viewRect, screenImage_);
  if (presented_) LogFirstPaint();
}
