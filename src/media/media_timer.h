// CMediaTimer: the redraw clock while media plays. A 66 ms window timer on
// the UI thread; each tick draws and presents one frame of the application,
// but only when more than 33 ms have passed since the last frame, so ticks
// that arrive in a burst after a stall do not draw twice.
#pragma once

#include "kit/app/app_services.h"
#include "kit/base/mediator.h"
#include "kit/interval_timer/interval_timer.h"
#include "kit/timer/stopwatch.h"

class CMediaTimer : public CIntervalTimer, public mediator<IAppServices> {
 public:
  static constexpr int kPeriodMs = 66;
  static constexpr int kMinFrameGapMs = 33;

  explicit CMediaTimer(IAppServices* app) { SetMediator(app); }

  void StartRedraw() { Start(kPeriodMs); }
  void StopRedraw() { Stop(); }
  // The tick's work, callable directly (tests drive it without waiting).
  void Tick();

 protected:
  void OnTimer() override { Tick(); }

 private:
  CTimer stopwatch_;
};
