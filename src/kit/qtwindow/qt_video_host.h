// CQtVideoHost: shows every kit video window (kit/video/video_window.h) as
// a real child widget of its owner, the main window, at the rectangle the
// movie back end sets (in the owner's logical pixels, so in full screen it
// is scaled with the rest of the picture), painting the latest frame.
// Frames arrive on the graph's streaming thread; the host hands them to the
// UI thread by a posted event, so widgets are only touched there.
//
// One host at a time is the video windows' listener. UI thread only,
// except OnVideoFrame.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

#include "kit/video/video_window.h"

class CQtVideoWidget;

class CQtVideoHost : public QObject, public IVideoWindowListener {
 public:
  CQtVideoHost();
  ~CQtVideoHost() override;

  void OnVideoWindowCreated(CVideoWindow* window) override;
  void OnVideoWindowDestroyed(CVideoWindow* window) override;
  void OnVideoWindowChanged(CVideoWindow* window) override;
  void OnVideoFrame(CVideoWindow* window) override;

  // The child widget that shows a video window; null when it has none.
  QWidget* WidgetOf(CVideoWindow* window) const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(CVideoWindow* window);

  std::map<CVideoWindow*, QPointer<CQtVideoWidget>> widgets_;
};
