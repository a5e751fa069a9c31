// CIntervalTimer: a window timer that calls back on the UI thread, between
// turns of the event loop (a QTimer underneath; it needs a running
// QCoreApplication or QApplication event loop to tick).
//
// Start (re)starts the timer: a running timer is stopped first. Every call
// comes from the UI thread; the callback runs there too.
#pragma once

#include <functional>
#include <memory>

class QTimer;

class CIntervalTimer {
 public:
  CIntervalTimer();
  virtual ~CIntervalTimer();
  CIntervalTimer(const CIntervalTimer&) = delete;
  CIntervalTimer& operator=(const CIntervalTimer&) = delete;

  // 0 = started; -1 for a period <= 0.
  int Start(int periodMs);
  void Stop();
  bool IsRunning() const;
  int GetPeriod() const { return periodMs_; }

 protected:
  // One tick; runs on the UI thread.
  virtual void OnTimer() = 0;

 private:
  std::unique_ptr<QTimer> timer_;
  int periodMs_ = 0;
};

// CAppIntervalTimer: an interval timer whose tick calls a function, for
// owners that would rather not derive a class of their own.
class CAppIntervalTimer : public CIntervalTimer {
 public:
  explicit CAppIntervalTimer(std::function<void()> onTick = {}) : onTick_(std::move(onTick)) {}
  void SetCallback(std::function<void()> onTick) { onTick_ = std::move(onTick); }

 protected:
  void OnTimer() override {
    if (onTick_) onTick_();
  }

 private:
  std::function<void()> onTick_;
};
