#include "xvfb_session.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Nothing outlives a test run that is itself killed.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// SIGTERM, then SIGKILL when it has not gone within a second.
void StopPid(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    SleepMs(10);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

XvfbSession::XvfbSession(int displayNumber, int width, int height, bool windowManager)
    : number_(displayNumber), width_(width), height_(height), windowManager_(windowManager) {}

XvfbSession::~XvfbSession() { Stop(); }

// A lock left by a server that died would keep Xvfb from starting; a live
// server on the display belongs to somebody else: false.
bool XvfbSession::ClaimDisplay() const {
  const std::string lock = "/tmp/.X" + std::to_string(number_) + "-lock";
  std::ifstream in(lock);
  long pid = 0;
  if (!(in >> pid)) return true;
  if (pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0) return false;
  std::remove(lock.c_str());
  std::remove(("/tmp/.X11-unix/X" + std::to_string(number_)).c_str());
  return true;
}

bool XvfbSession::Start() {
  if (!ClaimDisplay()) return false;
  const std::string screen = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
  server_ = Spawn({"Xvfb", Display(), "-screen", "0", screen, "-retro", "-nolisten", "tcp", "-noreset"}, {});
  if (!WaitForServer(5000)) return false;
  if (!windowManager_) return true;
  manager_ = Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + Display()});
  return WaitForWindowManager(5000);
}

void XvfbSession::Stop() {
  StopPid(manager_);
  manager_ = -1;
  StopPid(server_);
  server_ = -1;
}

bool XvfbSession::WaitForServer(int timeoutMs) const {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    int code = -1;
    Run("xdpyinfo >/dev/null 2>&1", &code);
    if (code == 0) return true;
    SleepMs(50);
  }
  return false;
}

bool XvfbSession::WaitForWindowManager(int timeoutMs) const {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (Run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos) return true;
    SleepMs(50);
  }
  return false;
}

std::string XvfbSession::Run(const std::string& command, int* exitCode) const {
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
