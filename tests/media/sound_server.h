// A private sound server for the tests that hear what the player sends to
// a desktop's sound server: PulseAudio in a runtime folder of the test's
// own, its null sink loaded without rewinds (a rewinding null sink loses
// the start of each new stream in a recording and reads idle pauses far
// too long), and a recorder on the sink's monitor at 5 ms latency. While
// it lives, this process's sound-server clients (the graph's sink) reach
// it and no other.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace sound {

constexpr int kRecordRate = 44100;  // the null sink's and the recording's format: 16-bit stereo

struct Recording {
  std::vector<std::int16_t> left;  // the first channel
  int rate = kRecordRate;
};

class PrivateSoundServer {
 public:
  // Starts the server with a null sink "null" (the default) and the
  // further null sinks named; IsUp says whether it answered.
  explicit PrivateSoundServer(const std::vector<std::string>& moreSinks = {});
  ~PrivateSoundServer();  // the recorder and the server end, by their ids
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  bool IsUp() const { return up_; }

  void StartRecording(const std::string& sink = "null");
  Recording StopRecording();
  // Plays 16-bit stereo frames at 44.1 kHz through the server's own client,
  // as one stream with a buffer long enough not to run dry on a busy
  // machine, and returns when they have played.
  void PlayFrames(const std::vector<std::int16_t>& interleaved);
  // Runs a client tool of the server (pactl, pacat) against it; its exit code.
  int RunClient(const std::vector<std::string>& arguments, const std::string& inputFile = "") const;

 private:
  pid_t Spawn(const std::vector<std::string>& arguments, const std::string& outputFile,
              const std::string& inputFile = "") const;

  TempFolder runtime_;
  TempFolder home_;
  ScopedEnvironment server_;
  pid_t daemon_ = -1;
  pid_t recorder_ = -1;
  bool up_ = false;
};

}  // namespace sound
