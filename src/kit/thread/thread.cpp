/*
 * Runs one worker at a time, with two atomic flags shared between it and its controller.
 */
#include "kit/thread/thread.h"

#include <chrono>

int CThread::CreateThread() {
  if (running_) return 0;
  // A body that returned by itself leaves its thread joinable, and assigning over that would
  // terminate the program.
  if (thread_.joinable()) thread_.join();
  valid_ = true;
  running_ = true;
  thread_ = std::thread([this] {
    ThreadProc();
    running_ = false;
  });
  return 0;
}

void CThread::StopThread() {
  valid_ = false;
  while (running_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (thread_.joinable()) thread_.join();
}
