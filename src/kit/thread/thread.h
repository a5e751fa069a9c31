// CThread: a worker whose body runs while the thread is "valid". Stop
// clears the flag and waits (in 10 ms steps) until the body has returned.
#pragma once

#include <atomic>
#include <thread>

class CThread {
 public:
  virtual ~CThread() { StopThread(); }

  int CreateThread();      // 0 = started (or already running)
  void StopThread();       // clears the run flag and waits for the body
  bool IsThreadValid() const { return valid_; }
  bool IsThreadRunning() const { return running_; }

 protected:
  // The body; it should return soon after IsThreadValid() becomes false.
  virtual void ThreadProc() = 0;

 private:
  std::thread thread_;
  std::atomic<bool> valid_{false};
  std::atomic<bool> running_{false};
};
