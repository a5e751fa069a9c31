// CIntervalTimer over QTimer: a precise timer, so 66 ms stays 66 ms.
#include <QTimer>

#include "kit/interval_timer/interval_timer.h"

CIntervalTimer::CIntervalTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  // The timer is the sender and belongs to this object, so the connection that captures this ends
  // with it.
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { OnTimer(); });
}

CIntervalTimer::~CIntervalTimer() { timer_->stop(); }

int CIntervalTimer::Start(int periodMs) {
  // A rejected period leaves a running timer and its stored period untouched.
  if (periodMs <= 0) return -1;
  timer_->stop();
  periodMs_ = periodMs;
  timer_->start(periodMs);
  return 0;
}

void CIntervalTimer::Stop() { timer_->stop(); }

bool CIntervalTimer::IsRunning() const { return timer_->isActive(); }
