/*
 * Forks programs and stops them again by process id, for a private X server, its window manager
 * and the program under test. Start brings the server up first, because its answer on a pipe
 * supplies the display name that the window manager and later Run calls need. Waiting is done by
 * polling with short sleeps. Both classes hold process ids that a stop makes unusable, so stopping
 * twice is harmless and the destructors can call Stop unconditionally.
 */
#include "xvfb_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const pid_t pid = fork();
  // The parent leaves here, also with -1 when fork failed; StopPid and IsRunning both treat that
  // as no process.
  if (pid != 0) return pid;
  // Nothing outlives a test run that is itself killed.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // putenv keeps the pointer instead of copying, so the strings must live until execvp; the
  // caller's vector does.
  for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached when execvp fails. _exit skips the exit handlers and stdio buffers inherited from the
  // parent, and Wait then reports 127.
  _exit(127);
}

// SIGTERM, then SIGKILL when it has not gone within a second.
void StopPid(pid_t pid) {
  // Needed because kill with -1 or 0 would signal whole groups of processes, not one.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    SleepMs(10);
  }
  kill(pid, SIGKILL);
  // Blocks until the killed process is reaped, so no zombie remains.
  waitpid(pid, nullptr, 0);
}

}  // namespace

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

XvfbSession::XvfbSession(int width, int height, bool windowManager)
    : width_(width), height_(height), windowManager_(windowManager) {}

XvfbSession::~XvfbSession() { Stop(); }

bool XvfbSession::Start() {
  if (!StartServer(5000)) return false;
  if (!windowManager_) return true;
  manager_ = Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + Display()});
  return WaitForWindowManager(5000);
}

// The server writes the number of the display it took, and a newline, to
// the pipe it is given once it accepts connections.
bool XvfbSession::StartServer(int timeoutMs) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  const std::string screen = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-retro", "-nolisten", "tcp",
                   "-noreset"},
                  {});
  // The parent must drop its own write end, or read would not see the end of the stream when the
  // server dies.
  close(ends[1]);
  std::string answer;
  for (int waited = 0; answer.find('\n') == std::string::npos && waited < timeoutMs; waited += 50) {
    pollfd readable{ends[0], POLLIN, 0};
    if (poll(&readable, 1, 50) <= 0) continue;
    char buffer[16];
    const ssize_t got = read(ends[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the server ended without a display
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  const std::size_t end = answer.find('\n');
  if (end == std::string::npos) return false;
  display_.assign(1, ':');
  // An answer of "99\n" becomes ":99"; the newline is left out.
  display_.append(answer, 0, end);
  return true;
}

void XvfbSession::Stop() {
  // The window manager goes first, while its display still exists.
  StopPid(manager_);
  manager_ = -1;
  StopPid(server_);
  server_ = -1;
}

bool XvfbSession::WaitForWindowManager(int timeoutMs) const {
  // Counts the sleeps alone, so the time xprop itself takes comes on top of timeoutMs.
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (Run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos) return true;
    SleepMs(50);
  }
  return false;
}

std::string XvfbSession::Run(const std::string& command, int* exitCode) const {
  // The assignment applies to the first command of the line; a second one after a pipe or
  // semicolon does not get this DISPLAY.
  const std::string line = "DISPLAY=" + Display() + " " + command;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) {
    if (exitCode) *exitCode = -1;
    return "";
  }
  std::string output;
  char buffer[4096];
  while (std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  const int status = pclose(pipe);
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::string XvfbSession::WaitForWindow(const std::string& name, int timeoutMs) const {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    // xdotool matches a regular expression, so ^ and $ make it the whole name, and special
    // characters in name keep their meaning.
    const std::string found = Run("xdotool search --onlyvisible --name '^" + name + "$' 2>/dev/null | head -1");
    if (!found.empty()) return found.substr(0, found.find('\n'));
    SleepMs(50);
  }
  return "";
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
    : pid_(Spawn(argv, environment)) {}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::IsRunning() {
  if (ended_ || pid_ <= 0) return false;
  // A successful waitpid reaps the process and frees its id, so ended_ must keep later calls from
  // using pid_ again.
  if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

int ChildProcess::Wait(int timeoutMs) {
  for (int waited = 0; IsRunning(); waited += 20) {
    if (waited >= timeoutMs) return -1;
    SleepMs(20);
  }
  return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void ChildProcess::Stop() {
  if (!IsRunning()) return;
  StopPid(pid_);
  ended_ = true;
}
