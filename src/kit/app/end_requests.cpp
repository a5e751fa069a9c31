/*
 * Brings signals to the UI thread through a pipe: the handler writes a byte, the notifier on the
 * read end wakes the event loop, and its slot empties the pipe and runs the callback. The
 * session's end comes through Qt's commitDataRequest instead. One Watcher holds both connections;
 * the pipe is made once and kept across Stop and Watch.
 */
#include "kit/app/end_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <memory>

namespace end_requests {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may only write to a pipe; the event loop reads it.
int signalPipe[2] = {-1, -1};

extern "C" void OnSignal(int) {
  // The write may change errno under the code that the signal interrupted.
  const int saved = errno;
  const char byte = 1;
  (void)!write(signalPipe[1], &byte, 1);
  errno = saved;
}

struct Watcher {
  std::unique_ptr<QSocketNotifier> notifier;
  QMetaObject::Connection sessionEnd;
};

std::unique_ptr<Watcher>& Current() {
  static std::unique_ptr<Watcher> watcher;
  return watcher;
}

// Reads until the non-blocking pipe is empty, so signals waiting together give one callback.
void Drain() {
  char bytes[16];
  while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

void Watch(std::function<void()> onSignal, std::function<void()> onSessionEnd) {
  Stop();
  if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto watcher = std::make_unique<Watcher>();
  watcher->notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(watcher->notifier.get(), &QSocketNotifier::activated, watcher->notifier.get(),
                   [onSignal = std::move(onSignal)] {
                     Drain();
                     if (onSignal) onSignal();
                   });
  if (qGuiApp)
    watcher->sessionEnd = QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                                           [onSessionEnd = std::move(onSessionEnd)](QSessionManager&) {
                                             if (onSessionEnd) onSessionEnd();
                                           });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // The reset works per signal: after a SIGTERM, the first SIGINT is still caught.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  Current() = std::move(watcher);
}

void Stop() {
  if (!Current()) return;
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  QObject::disconnect(Current()->sessionEnd);
  Current().reset();
  // A byte left behind would fire the next Watch's callback.
  Drain();
}

}  // namespace end_requests
