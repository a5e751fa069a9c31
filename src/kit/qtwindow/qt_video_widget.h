// CQtVideoWidget: the child widget that paints a video window's latest
// frame. It tells the video window its size in screen pixels, in which the
// graph then delivers the frames. UI thread only.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "kit/video/video_window.h"

class CQtVideoWidget : public QWidget {
 public:
  CQtVideoWidget(CVideoWindow* window, QWidget* parent);

  // Takes the window's newest frame (if it is new) and repaints; tells the
  // window the size it shows the picture in.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CVideoWindow* window_;
  VideoFrame frame_;
  QImage image_;  // over frame_'s pixels
};
