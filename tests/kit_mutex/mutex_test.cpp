// The single-instance guard: one holder per name and user, in a folder no
// other user reaches, and requests that reach the holder whole.
#include "kit/mutex/mutex.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include "kit/mutex/guard_request.h"
#include "kit/mutex/private_folder.h"
#include "support/private_runtime_folder.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

// Serves as user and group id; setuid and chown take the bare number, so no account of that id has
// to exist.
constexpr uid_t kNobody = 65534;

// The process id keeps test runs at the same time apart, while the same word gives the same name
// within one run, as two guards competing for it need.
std::string UniqueName(const char* what) { return std::string("+tmp+bramble-test+") + what + std::to_string(getpid()); }

// The zeroed struct and the limit of one byte less than the array keep the path terminated; a
// longer path would be cut.
sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// Gives each test a runtime folder of its own, made before the test body runs; the first test
// checks that the sockets are placed in it.
class Guard : public testing::Test {
 protected:
  PrivateRuntimeFolder runtime_;
};

TEST_F(Guard, SecondGuardOfTheSameNameFindsTheFirstAndAnotherNameDoesNot) {
  CMutex first(UniqueName("a")), second(UniqueName("a")), other(UniqueName("b"));
  EXPECT_EQ(first.Create(), CMutex::kCreated);
  EXPECT_EQ(second.Create(), CMutex::kExisted);
  EXPECT_EQ(other.Create(), CMutex::kCreated);
  EXPECT_EQ(std::filesystem::path(first.SocketPath()).parent_path(), runtime_.Path());
  first.Release();
  EXPECT_EQ(second.Create(), CMutex::kCreated);  // nothing stale is left behind
}

// A socket address has room for only about a hundred bytes of path, so the guard's name cannot go
// into the file name as it is. Even 4000 characters give 8 + 32 + 7 = 47.
TEST_F(Guard, EveryNameHasASocketOfItsOwnWhoseNameStaysShort) {
  EXPECT_NE(CMutex("+a+bramble").SocketPath(), CMutex("+b+bramble").SocketPath());
  EXPECT_EQ(std::filesystem::path(CMutex(std::string(4000, 'x')).SocketPath()).filename().string().size(),
            std::string("bramble-").size() + 32 + std::string(".socket").size());
}

TEST_F(Guard, ASocketLeftByAHolderThatDiedIsReplaced) {
  CMutex guard(UniqueName("stale"));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = AddressOf(guard.SocketPath());
  // bind creates the socket file and close does not remove it. Connecting to it is then refused,
  // which must count as no holder, and Create has to clear the file away, as binding to an
  // existing path fails.
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(fd);  // the file stays, as after a crash
  EXPECT_EQ(guard.SendToOwner({"show"}, 300), CMutex::kNoHolder);
  EXPECT_EQ(guard.Create(), CMutex::kCreated);
}

TEST_F(Guard, NobodyHoldsTheGuardSoNobodyIsReached) {
  CMutex guard(UniqueName("c"));
  EXPECT_EQ(guard.SendToOwner({"show"}, 300), CMutex::kNoHolder);
}

TEST_F(Guard, RequestsWaitUntilTheHolderIsReadyAndArriveWhole) {
  CMutex holder(UniqueName("d")), sender(UniqueName("d"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  // Items with spaces, quotes, a line break, no text at all and UTF-8 show that the borders
  // between items survive the transport.
  const CMutex::Request request{"open", "/my music/a \"live\" take.mp3", "/new\nline.wav", "", "/音楽/曲.mp3"};
  auto sent = std::async(std::launch::async, [&] { return sender.SendToOwner(request, 5000); });
  // For at least 300 ms the holder runs its event loop with no handler set. The request must
  // neither be lost nor fail in that time, well within the sender's 5000 ms.
  for (int i = 0; i < 30; ++i) {  // the holder is busy starting: the request waits
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QCoreApplication::processEvents();
  // Comparing the whole list also shows that the request came once and not twice.
  EXPECT_EQ(sent.get(), CMutex::kDelivered);
  EXPECT_EQ(received, std::vector<CMutex::Request>{request});
}

// What another local user could try against a guard: make the lock or the
// socket first, or connect to it and fill its backlog. None of it reaches
// the user's private folder, so the user's start takes its guard as always.
TEST_F(Guard, AnotherUserCannotTakeOrBlockTheGuard) {
  // Only root can change to another user id, so other runs skip the test.
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  CMutex guard(UniqueName("g"));
  const std::string socketPath = guard.SocketPath();
  // The lock is expected beside the socket, with ".lock" in place of ".socket".
  const std::string lockPath = socketPath.substr(0, socketPath.rfind('.')) + ".lock";
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // The child leaves through _exit, so it runs neither the fixture's cleanup nor the rest of the
    // tests. Its exit code names the step: 2 for ids not changed, 3 for a lock file opened, 4 for
    // a socket bound, 5 for a connection made.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    if (open(lockPath.c_str(), O_RDWR | O_CREAT, 0666) >= 0) _exit(3);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(socketPath);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) _exit(4);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) _exit(5);
    _exit(0);
  }
  // Should waitpid fail, -1 stays and does not pass for a normal exit.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(guard.Create(), CMutex::kCreated);
}

// Floods of connections from another process of the user, as a broken or
// hostile program could send them. The holder keeps to its bounds (its
// descriptors, the peers it buffers) and a second start's request still
// arrives.
enum class Flood { kIdle, kOversized, kDribbling };

// How many connections a flood opens: more than the holder keeps.
constexpr int kFloodConnections = 300;

int OpenDescriptors() {
  int count = 0;
  if (DIR* folder = opendir("/proc/self/fd")) {
    while (readdir(folder)) ++count;
    closedir(folder);
  }
  return count;
}

// Connects one stream socket to path, without waiting for a full backlog
// for long; -1 when it cannot.
int Connect(const std::string& path) {
  const sockaddr_un address = AddressOf(path);
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    if (errno != EAGAIN) return -1;
    usleep(5000);
  }
  return -1;
}

// A child process that opens the flood's connections, says so through
// `ready`, and keeps at them until it is killed.
pid_t StartFlood(const std::string& path, Flood flood, int& ready) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child != 0) {
    close(pipeFds[1]);
    ready = pipeFds[0];
    return child;
  }
  close(pipeFds[0]);
  std::vector<int> connections;
  const std::string big(1 << 20, 'x');  // a request line that never ends
  for (int i = 0; i < kFloodConnections; ++i) {
    const int fd = Connect(path);
    if (fd < 0) continue;
    connections.push_back(fd);
    if (flood == Flood::kOversized) (void)!send(fd, ("+" + big).data(), big.size(), MSG_NOSIGNAL);
    if (flood == Flood::kDribbling) (void)!send(fd, "+open\n+/a", 9, MSG_NOSIGNAL);
  }
  (void)!write(pipeFds[1], "r", 1);
  for (;;) {
    for (int fd : connections)
      if (flood == Flood::kDribbling) (void)!send(fd, "b", 1, MSG_NOSIGNAL);
    usleep(100000);
  }
}

void StopFlood(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// Runs the holder's events until done() or 15 s have passed (a bound
// against a hang, not a measurement).
template <typename Done>
bool ServeUntil(Done done) {
  for (int i = 0; i < 1500; ++i) {
    if (done()) return true;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class GuardFlood : public Guard, public testing::WithParamInterface<Flood> {};

TEST_P(GuardFlood, TheHolderKeepsToItsBoundsAndAValidRequestArrives) {
  CMutex holder(UniqueName("flood")), sender(UniqueName("flood"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  const int idle = OpenDescriptors();
  int ready = -1;
  const pid_t flood = StartFlood(holder.SocketPath(), GetParam(), ready);
  ASSERT_GT(flood, 0);
  int most = idle;
  char signal;
  pollfd waiting{ready, POLLIN, 0};
  ASSERT_TRUE(ServeUntil([&] {
    most = std::max(most, OpenDescriptors());
    return poll(&waiting, 1, 0) == 1 && read(ready, &signal, 1) == 1;
  }));
  close(ready);
  const CMutex::Request request{"open", "/music/a.mp3"};
  auto sent = std::async(std::launch::async, [&] { return sender.SendToOwner(request, 5000); });
  ServeUntil([&] {
    most = std::max(most, OpenDescriptors());
    return sent.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
  });
  EXPECT_EQ(sent.get(), CMutex::kDelivered);
  EXPECT_EQ(received, std::vector<CMutex::Request>{request});
  // Sockets of the sender and the test's own pipe come and go beside the peers.
  EXPECT_LE(most, idle + static_cast<int>(CMutex::kMaxPeers) + 2);
  // Peers whose request never comes are dropped in time, while the flood goes on.
  EXPECT_TRUE(ServeUntil([&] { return OpenDescriptors() <= idle; })) << OpenDescriptors() << " open, " << idle;
  StopFlood(flood);
}

std::string FloodName(const testing::TestParamInfo<Flood>& info) {
  static const char* const kNames[] = {"Idle", "Oversized", "Dribbling"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuardFlood, testing::Values(Flood::kIdle, Flood::kOversized, Flood::kDribbling),
                         FloodName);

// Even with no descriptor left in the process, a second start is answered
// and the holder does not spin on connections it cannot take.
TEST_F(Guard, WithNoDescriptorLeftAValidRequestIsStillAnswered) {
  CMutex holder(UniqueName("full")), sender(UniqueName("full"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  int ready = -1;
  const pid_t flood = StartFlood(holder.SocketPath(), Flood::kIdle, ready);
  ASSERT_GT(flood, 0);
  char signal;
  ASSERT_EQ(read(ready, &signal, 1), 1);  // all its connections wait in the backlog
  close(ready);
  rlimit limits{};
  getrlimit(RLIMIT_NOFILE, &limits);
  const rlimit saved = limits;
  limits.rlim_cur = OpenDescriptors() + 1;  // room for two peers at most, the reserve counted in
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limits), 0);
  const pid_t second = fork();
  if (second == 0) {
    setrlimit(RLIMIT_NOFILE, &saved);
    _exit(sender.SendToOwner({"open", "/music/b.mp3"}, 5000));
  }
  int status = -1;
  ServeUntil([&] { return waitpid(second, &status, WNOHANG) == second; });
  setrlimit(RLIMIT_NOFILE, &saved);
  StopFlood(flood);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == CMutex::kDelivered) << status;
  EXPECT_EQ(received, (std::vector<CMutex::Request>{{"open", "/music/b.mp3"}}));
}

TEST(PrivateFolder, OnlyARealFolderOfThisUserClosedToOthersIsPrivate) {
  TempFolder temp;
  const std::string closed = temp.Path() + "closed", open = temp.Path() + "open", link = temp.Path() + "link";
  const std::string file = temp.Put("file", "x");
  mkdir(closed.c_str(), 0700);
  mkdir(open.c_str(), 0755);
  // The umask can take bits away from the mode given to mkdir, under 077 leaving 0700; chmod sets
  // 0755 exactly.
  chmod(open.c_str(), 0755);
  symlink(closed.c_str(), link.c_str());
  EXPECT_TRUE(private_folder::IsPrivate(closed));
  EXPECT_FALSE(private_folder::IsPrivate(open));
  // The link leads to a folder that passes, so the link itself has to be examined and not its
  // target.
  EXPECT_FALSE(private_folder::IsPrivate(link));
  EXPECT_FALSE(private_folder::IsPrivate(file));
  EXPECT_FALSE(private_folder::IsPrivate(temp.Path() + "missing"));
  if (getuid() != 0) return;  // only root can make a folder of another user
  // The mode stays 0700, so the owner alone makes the difference.
  ASSERT_EQ(chown(closed.c_str(), kNobody, kNobody), 0);
  EXPECT_FALSE(private_folder::IsPrivate(closed));
}

// A runtime folder others may write into, or another user's, is never
// where the guard lives: it falls back to the user's own in /tmp.
TEST(PrivateFolder, AForeignOrWorldWritableRuntimeFolderIsPassedOver) {
  TempFolder temp;
  const std::string open = temp.Path() + "open", foreign = temp.Path() + "foreign";
  mkdir(open.c_str(), 0777);
  chmod(open.c_str(), 01777);
  mkdir(foreign.c_str(), 0700);
  const bool asRoot = getuid() == 0 && chown(foreign.c_str(), kNobody, kNobody) == 0;
  const std::string fallback = "/tmp/bramble-" + std::to_string(getuid());
  for (const std::string& runtime : asRoot ? std::vector<std::string>{open, foreign} : std::vector<std::string>{open}) {
    ScopedEnvironment environment("XDG_RUNTIME_DIR", runtime);
    const std::string folder = private_folder::ForGuards();
    EXPECT_NE(folder, runtime);
    EXPECT_TRUE(folder.empty() || folder == fallback) << folder;
  }
}

// In the encoded form each item is a line of '+' and percent-escaped text, and an empty line ends
// the request. Without that line the request is incomplete and more bytes may follow; a line
// without '+' or a broken escape is malformed. Bytes after the empty line do not matter.
TEST(GuardRequest, OnlyWholeWellFormedRequestsAreTaken) {
  using guard_request::Status;
  const struct {
    const char* bytes;
    Status status;
  } cases[] = {
      {"+show\n\n", Status::kComplete},     {"+open\n+/a%20b\n", Status::kIncomplete},
      {"+show\n", Status::kIncomplete},     {"show\n\n", Status::kMalformed},
      {"+%4\n\n", Status::kMalformed},      {"+%zz\n\n", Status::kMalformed},
      {"+a\n\n+ignored", Status::kComplete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::vector<std::string> items;
    EXPECT_EQ(guard_request::Decode(c.bytes, items), c.status);
  }
  std::vector<std::string> items;
  // A bare '+' is an empty item, which the mark keeps apart from the empty line at the end; the
  // escaped %0A keeps a line break inside its item.
  guard_request::Decode("+a%0Ab\n+\n\n", items);
  EXPECT_EQ(items, (std::vector<std::string>{"a\nb", ""}));
}

}  // namespace
