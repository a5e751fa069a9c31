/*
 * Runs a PulseAudio daemon and its command-line clients as child processes that share a private
 * runtime folder. Spawn starts each of them with an environment pointing there, and the
 * constructor waits until the daemon answers a client. Sound passes through raw files in that
 * folder: a recorder writes in the background while a blocking client plays, and stopping the
 * recorder comes before reading its file. A recording therefore has to be started before the sound
 * is played and stopped after it.
 */
#include "sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace sound {
namespace {

constexpr int kStartWaitMs = 10000;

std::string NullSink(const std::string& name) {
  return "--load=module-null-sink sink_name=" + name + " rate=44100 channels=2 format=s16le norewinds=1";
}

void Stop(pid_t& pid) {
  // A pid of 0 or -1 would make kill signal the process group or every process it may reach.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  // Waiting reaps the child and means that it has finished writing its output file.
  waitpid(pid, &status, 0);
  pid = -1;
}

std::vector<std::int16_t> ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::int16_t> samples(bytes.size() / 2);
  // Bytes pair up low first: 0x40, 0x1F gives 0x1F40, or 8000. The unsigned casts keep a low byte
  // above 0x7F from spreading its sign into the high one, and an odd last byte is dropped.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                           static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return samples;
}

}  // namespace

// server_ builds its value from runtime_, so runtime_ has to stay declared before it in the class.
PrivateSoundServer::PrivateSoundServer(const std::vector<std::string>& moreSinks)
    : server_("PULSE_SERVER", "unix:" + runtime_.Path("pulse/native")) {
  // Staying in the foreground keeps the spawned pid that of the server, which Stop relies on. With
  // -n the default startup script is skipped, so only the modules loaded here are present.
  std::vector<std::string> command = {"pulseaudio", "--daemonize=no", "--system=no", "--use-pid-file=no",
                                      "--exit-idle-time=-1", "--realtime=no", "--high-priority=no", "--disable-shm",
                                      "-n", "--log-target=stderr", NullSink("null")};
  for (const std::string& sink : moreSinks) command.push_back(NullSink(sink));
  command.push_back("--load=module-native-protocol-unix");
  daemon_ = Spawn(command, runtime_.Path("server.log"));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
  while (daemon_ > 0 && !up_ && std::chrono::steady_clock::now() < deadline) {
    // The socket file alone does not prove that the server answers, so a client must succeed too.
    // A failed spawn or the deadline ends the loop with up_ still false.
    up_ = std::filesystem::exists(runtime_.Path("pulse/native")) && RunClient({"pactl", "info"}) == 0;
    if (!up_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

PrivateSoundServer::~PrivateSoundServer() {
  // The recorder is a client of the daemon and ends before it.
  Stop(recorder_);
  Stop(daemon_);
}

pid_t PrivateSoundServer::Spawn(const std::vector<std::string>& arguments, const std::string& outputFile,
                                const std::string& inputFile) const {
  std::vector<std::string> environment;
  // The copy is made at each call, so it includes the PULSE_SERVER that server_ has set in this
  // process.
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  environment.push_back("XDG_RUNTIME_DIR=" + runtime_.Path().substr(0, runtime_.Path().size() - 1));
  environment.push_back("PULSE_RUNTIME_PATH=" + runtime_.Path("pulse"));
  environment.push_back("HOME=" + home_.Path());
  // These arrays point into the strings above, so they are filled only once `environment` is
  // complete; a later push_back could move the strings.
  std::vector<char*> argv, envp;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.empty() ? "/dev/null" : inputFile.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.empty() ? "/dev/null" : outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, runtime_.Path("clients.log").c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0600);
  pid_t pid = -1;
  // posix_spawnp looks the program up in PATH and reports failure by its return value, which
  // becomes a pid of -1.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int PrivateSoundServer::RunClient(const std::vector<std::string>& arguments, const std::string& inputFile) const {
  pid_t pid = Spawn(arguments, "", inputFile);
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  // A client killed by a signal has no exit code and gives -1, like one that never started.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PrivateSoundServer::StartRecording(const std::string& sink) {
  // A recorder still running is ended first, or its pid would be lost and two would write to the
  // same file.
  Stop(recorder_);
  recorder_ = Spawn({"parec", "-d", sink + ".monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                     "--latency-msec=5"},
                    runtime_.Path("recording.raw"));
  // The recorder connects within a few milliseconds; what plays before is lost.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

Recording PrivateSoundServer::StopRecording() {
  // The last few milliseconds are still on their way to the recorder.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Stop(recorder_);
  std::vector<std::int16_t> interleaved = ReadRaw(runtime_.Path("recording.raw"));
  Recording recording;
  // Even positions hold the left channel; a last left sample without its right one is dropped.
  for (size_t i = 0; i + 1 < interleaved.size(); i += 2) recording.left.push_back(interleaved[i]);
  return recording;
}

void PrivateSoundServer::PlayFrames(const std::vector<std::int16_t>& interleaved) {
  std::string file = runtime_.Path("play.raw");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // client opens it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(interleaved.data()),
             static_cast<std::streamsize>(interleaved.size() * sizeof(std::int16_t)));
  RunClient({"pacat", "--playback", "--raw", "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=200"},
            file);
}

}  // namespace sound
