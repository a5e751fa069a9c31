#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstddef>
#include <cstring>

#include "kit/mutex/mutex.h"

namespace {
std::string UniqueName(const char* what) { return std::string("+tmp+bramble-test+") + what + std::to_string(getpid()); }
}  // namespace

TEST(Mutex, SecondGuardOfTheSameNameFindsTheFirstAndAnotherNameDoesNot) {
  CMutex first(UniqueName("a")), second(UniqueName("a")), other(UniqueName("b"));
  EXPECT_EQ(first.Create(), CMutex::kCreated);
  EXPECT_EQ(second.Create(), CMutex::kExisted);
  EXPECT_EQ(other.Create(), CMutex::kCreated);
  first.Release();
  EXPECT_EQ(second.Create(), CMutex::kCreated);  // nothing stale is left behind
}

TEST(Mutex, NobodyHoldsTheGuardSoNobodyAnswers) {
  CMutex guard(UniqueName("c"));
  EXPECT_EQ(guard.SendToOwner("show", 200), CMutex::kNoAnswer);
}

TEST(Mutex, EveryNameHasASocketOfItsOwnThatFitsTheAddress) {
  EXPECT_NE(CMutex::SocketName("+a+bramble"), CMutex::SocketName("+b+bramble"));
  EXPECT_LE(CMutex::SocketName(std::string(4000, 'x')).size(), 100u);
}

namespace {

// An abstract local socket's address and its length.
sockaddr_un AbstractAddress(const std::string& name, socklen_t& size) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// A raw connection to an abstract local socket, as any process could make.
int ConnectAbstract(const std::string& name) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  socklen_t size = 0;
  const sockaddr_un address = AbstractAddress(name, size);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

int ListenAbstract(const std::string& name) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  socklen_t size = 0;
  const sockaddr_un address = AbstractAddress(name, size);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 || listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

constexpr uid_t kNobody = 65534;

}  // namespace

TEST(Mutex, RequestsFromAnotherUserAreRefused) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const std::string name = UniqueName("d");
  CMutex guard(name);
  ASSERT_EQ(guard.Create(), CMutex::kCreated);
  bool asked = false;
  guard.SetOnRequest([&](const std::string&) { asked = true; });
  const std::string socketName = CMutex::SocketName(name);  // made from our user id
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const int fd = ConnectAbstract(socketName);
    if (fd < 0) _exit(3);
    (void)!write(fd, "show\n", 5);
    char answer[8];
    const ssize_t got = read(fd, answer, sizeof answer);  // the holder hangs up
    _exit(got > 0 ? 4 : 0);
  }
  int status = -1;
  for (int i = 0; i < 200 && waitpid(child, &status, WNOHANG) == 0; ++i) {
    QCoreApplication::processEvents();
    usleep(10000);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(asked);
}

TEST(Mutex, AGuardHeldByAnotherUserIsNeverTold) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const std::string name = UniqueName("e");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string socketName = CMutex::SocketName(name);  // made from our user id
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    const int fd = ListenAbstract(socketName);
    (void)!write(ready[1], "x", 1);
    if (fd < 0) _exit(3);
    const int peer = accept(fd, nullptr, nullptr);
    char request[8];
    const ssize_t got = read(peer, request, sizeof request);
    _exit(got > 0 ? 4 : 0);  // nothing may be sent to it
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  CMutex guard(name);
  EXPECT_EQ(guard.Create(), CMutex::kExisted);
  EXPECT_EQ(guard.SendToOwner("show", 500), CMutex::kForeignHolder);
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(ready[0]);
  close(ready[1]);
}
