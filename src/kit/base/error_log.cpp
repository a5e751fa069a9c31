/*
 * Appends formatted lines to a stream picked once from the environment. Out and IsEnabled both ask
 * LogStream, so they agree on whether anything is written.
 */
#include "kit/base/error_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Opened once, on the first message; null means "discard".
std::FILE* LogStream() {
  // A later change of the variable has no effect. A file that can't be opened also yields null, so
  // logging stays off.
  static std::FILE* stream = [] {
    const char* target = std::getenv("BRAMBLE_LOG");
    if (target == nullptr || *target == '\0') return static_cast<std::FILE*>(nullptr);
    if (std::strcmp(target, "stderr") == 0) return stderr;
    return std::fopen(target, "a");
  }();
  return stream;
}

}  // namespace

bool CErrorLog::IsEnabled() { return LogStream() != nullptr; }

void CErrorLog::Out(const char* format, ...) {
  std::FILE* stream = LogStream();
  if (stream == nullptr) return;
  static std::mutex lock;  // back-end threads log too
  // Held until the flush, so the text and line end of two threads can't mix.
  std::lock_guard guard(lock);
  va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
  std::fputc('\n', stream);
  std::fflush(stream);
}
