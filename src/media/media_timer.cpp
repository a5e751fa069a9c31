#include "media/media_timer.h"

void CMediaTimer::Tick() {
  if (!IsRunning() || stopwatch_.Get() <= kMinFrameGapMs) return;
  // Without an application (the command-line tool, tests) there is no
  // frame to draw; the clock still runs.
  if (IAppServices* app = GetMediator()) {
    app->UpdateFrame();
    app->PresentFrame();
  }
  stopwatch_.Reset();
}
