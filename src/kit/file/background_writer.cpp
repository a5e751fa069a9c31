/*
 * Callers and one worker thread share a map of waiting texts under a single mutex. The worker
 * takes entries out one by one in path order, not in the order they were asked for, and writes
 * each with the mutex released, so callers can queue more meanwhile. One condition wakes the
 * worker; the other tells flushing callers that a write has ended.
 */
#include "kit/file/background_writer.h"

#include <filesystem>
#include <utility>

#include "kit/base/error_log.h"
#include "kit/file/file.h"

namespace {

void WriteNow(const std::string& path, const std::string& text) {
  std::error_code ignored;  // a folder that cannot be made fails the write
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (const int failed = CFile::WriteAtomically(path, text.data(), text.size()))
    CErrorLog::Out("file: cannot write %s (%d)", path.c_str(), failed);
}

}  // namespace

CBackgroundWriter::CBackgroundWriter() : thread_([this] { Run(); }) {}

CBackgroundWriter::~CBackgroundWriter() {
  {
    std::lock_guard guard(lock_);
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void CBackgroundWriter::Write(const std::string& path, std::string text) {
  {
    std::lock_guard guard(lock_);
    waiting_[path] = std::move(text);
  }
  wake_.notify_one();
}

void CBackgroundWriter::Flush() {
  std::unique_lock guard(lock_);
  written_.wait(guard, [this] { return waiting_.empty() && !writing_; });
}

void CBackgroundWriter::Run() {
  std::unique_lock guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // ending, with nothing left to write
    auto next = waiting_.extract(waiting_.begin());
    // Set before the lock is released: the entry has already left the map, so without this flag
    // Flush could return during its write.
    writing_ = true;
    guard.unlock();
    WriteNow(next.key(), next.mapped());
    guard.lock();
    writing_ = false;
    written_.notify_all();
  }
}
