// CBackgroundWriter: whole files written atomically (CFile::WriteAtomically,
// the folder made when missing) on a thread of its own, so that the disk's
// flush, which a busy disk can make take a large part of a second, never
// holds up the thread that asks. A newer text for a path replaces one still
// waiting for it. Flush waits until everything asked for is written; the
// destructor writes what waits before it returns.
// Any thread.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class CBackgroundWriter {
 public:
  CBackgroundWriter();
  ~CBackgroundWriter();
  CBackgroundWriter(const CBackgroundWriter&) = delete;
  CBackgroundWriter& operator=(const CBackgroundWriter&) = delete;

  void Write(const std::string& path, std::string text);
  void Flush();

 private:
  void Run();

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::map<std::string, std::string> waiting_;
  bool writing_ = false;
  bool ending_ = false;
  std::thread thread_;
};
