// Radio stations, a podcast and playlists on loopback for as long as the
// object lives: tests/support/stream_server.py (its head lists the paths)
// run by Debian's python3, started here and stopped by its process id.
// Every request it answers is one line of Requests(), in order. Its
// stations' songs change every 2 s from FirstSongAt().
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// n of the stations' "Test Artist - Song n"; -1 for any other text.
inline int SongNumber(const std::string& title) {
  const std::string prefix = "Test Artist - Song ";
  if (title.size() <= prefix.size() || title.size() > prefix.size() + 6 || title.compare(0, prefix.size(), prefix) != 0)
    return -1;
  const std::string digits = title.substr(prefix.size());
  return digits.find_first_not_of("0123456789") == std::string::npos ? std::stoi(digits) : -1;
}

class StreamServer {
 public:
  enum class Transport { kPlain, kTls };

  explicit StreamServer(Transport transport = Transport::kPlain) : tls_(transport == Transport::kTls) { Start(); }
  ~StreamServer() { Stop(); }
  StreamServer(const StreamServer&) = delete;
  StreamServer& operator=(const StreamServer&) = delete;

  bool Started() const { return port_ > 0; }
  int Port() const { return port_; }
  // When song n ("Test Artist - Song n") began on the server's clock.
  std::chrono::system_clock::time_point SongBegan(int n) const {
    return firstSong_ + std::chrono::milliseconds(kSongMs * (n - 1));
  }
  // "http://127.0.0.1:PORT" + path ("https://" with TLS).
  std::string Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  // "GET /live.mp3 icy=1 range=- proxied=0", one per request.
  std::vector<std::string> Requests() const {
    std::vector<std::string> lines;
    std::istringstream text(folder_.Get("requests.log"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  // The requests whose line starts with prefix.
  int Count(const std::string& prefix) const {
    int count = 0;
    for (const std::string& line : Requests())
      if (line.rfind(prefix, 0) == 0) ++count;
    return count;
  }

 private:
  static constexpr int kStartTimeoutMs = 30000;  // it makes its media with ffmpeg first
  static constexpr int kSongMs = 2000;

  void Start() {
    const char* source = std::getenv("BRAMBLE_SOURCE_DIR");
    const std::string script = std::string(source ? source : ".") + "/tests/support/stream_server.py";
    const std::string log = folder_.Path("requests.log");
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // nothing outlives a test run that is killed
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      close(ends[1]);
      execl("/usr/bin/python3", "python3", script.c_str(), "--log", log.c_str(), tls_ ? "--tls" : nullptr, nullptr);
      _exit(127);
    }
    close(ends[1]);
    std::istringstream line(ReadLine(ends[0]));
    double firstSong = 0;
    line >> port_ >> firstSong;
    firstSong_ = std::chrono::system_clock::time_point(std::chrono::milliseconds(static_cast<long long>(firstSong * 1000)));
    close(ends[0]);
  }

  static std::string ReadLine(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{fd, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char c = 0;
      if (read(fd, &c, 1) != 1) return {};
      if (c == '\n') return line;
      line += c;
    }
    return {};
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  bool tls_;
  TempFolder folder_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::chrono::system_clock::time_point firstSong_;
};
