// The single-instance guard: one holder per name and user, requests that
// reach it whole, and starts that never end on a guess.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include "app/single_instance.h"
#include "kit/mutex/guard_request.h"
#include "kit/mutex/mutex.h"
#include "kit/mutex/private_folder.h"
#include "kit_file/temp_folder.h"

namespace {

// The process id keeps test runs that overlap from meeting on the same guard. The plus signs
// follow the form that GuardName gives to a path.
std::string UniqueName(const char* what) { return std::string("+tmp+bramble-test+") + what + std::to_string(getpid()); }

// Runs the event loop until the future is ready.
template <class T>
T PumpUntil(std::future<T>& result) {
  // The holder lives on this thread and answers from its event loop, so blocking in get() would
  // leave the sender without an answer until its time ran out. The 5 ms wait also keeps the loop
  // from spinning.
  while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
    QCoreApplication::processEvents();
  return result.get();
}

// Keeps the event loop running for about ms milliseconds when there is no result to wait for yet.
void PumpFor(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The guards live in a private runtime folder of the test's own.
class Guard : public testing::Test {
 protected:
  void SetUp() override {
    // The value is copied at once, because setenv may make the pointer from getenv invalid.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) previous_ = old;
    // Path() ends in a slash. It is cut off so that the text equals the parent_path() of a socket,
    // which has none.
    runtime_ = folder_.Path().substr(0, folder_.Path().size() - 1);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  void TearDown() override {
    // A variable that was absent is removed again, since an empty value would not be the same
    // state.
    if (previous_) setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }

  TempFolder folder_;
  std::string runtime_;
  std::optional<std::string> previous_;
};

TEST_F(Guard, SecondGuardOfTheSameNameFindsTheFirstAndAnotherNameDoesNot) {
  CMutex first(UniqueName("a")), second(UniqueName("a")), other(UniqueName("b"));
  EXPECT_EQ(first.Create(), CMutex::kCreated);
  // Both guards live in one process, so holding is a matter of the CMutex object and not of the
  // process. Finding a holder is reported as kExisted, and the same object may try Create again
  // later.
  EXPECT_EQ(second.Create(), CMutex::kExisted);
  EXPECT_EQ(other.Create(), CMutex::kCreated);
  EXPECT_EQ(std::filesystem::path(first.SocketPath()).parent_path(), runtime_);
  first.Release();
  EXPECT_EQ(second.Create(), CMutex::kCreated);  // nothing stale is left behind
}

TEST_F(Guard, ASocketLeftByAHolderThatDiedIsReplaced) {
  CMutex guard(UniqueName("stale"));
  const std::string path = guard.SocketPath();
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy stops one byte short of the array and address starts zeroed, so the path always stays
  // terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);  // the file stays, as after a crash
  // The socket file exists but nobody listens on it. This must count as no holder at all, not as a
  // holder that is slow to answer, and the file must not stop Create from taking the guard.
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
  // The items strain the framing: spaces, quotes, a newline inside a name, an empty item and
  // non-ASCII text must come out as the same five items.
  const CMutex::Request request{"open", "/my music/a \"live\" take.mp3", "/new\nline.wav", "", "/音楽/曲.mp3"};
  auto sent = std::async(std::launch::async, [&] { return sender.SendToOwner(request, 5000); });
  // For 300 ms the holder's loop runs but no handler is set. The sender, which has 5000 ms, must
  // neither fail nor lose its request in that time.
  PumpFor(300);
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  EXPECT_EQ(PumpUntil(sent), CMutex::kDelivered);
  EXPECT_EQ(received, std::vector<CMutex::Request>{request});
}

TEST_F(Guard, ASecondStartHandsOverItsFilesOrAsksToBeShown) {
  CMutex holder(UniqueName("e")), second(UniqueName("e"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  // Two rounds: the list with two files becomes an "open" request followed by the names, and the
  // empty list becomes a lone "show".
  for (const std::vector<std::string>& files : {std::vector<std::string>{"/a b.mp3", "/c.m3u"}, {}}) {
    auto handed = std::async(std::launch::async, [&] { return single_instance::HandOverToRunningCopy(second, files); });
    EXPECT_TRUE(PumpUntil(handed));
  }
  EXPECT_EQ(received, (std::vector<CMutex::Request>{{"open", "/a b.mp3", "/c.m3u"}, {"show"}}));
}

// A copy that holds the guard but never answers (hung, or still busy):
// the second start runs on instead of ending without a word.
TEST_F(Guard, ASecondStartRunsOnWhenTheHolderDoesNotAnswer) {
  CMutex holder(UniqueName("f")), second(UniqueName("f"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  // No handler is set and this thread does not run its event loop, so the 300 ms pass without an
  // answer. False tells the caller to carry on, although the guard still belongs to the holder.
  EXPECT_FALSE(single_instance::HandOverToRunningCopy(second, {"/a.mp3"}, 300));
  EXPECT_FALSE(second.IsOwner());
}

TEST(GuardRequest, OnlyWholeWellFormedRequestsAreTaken) {
  using guard_request::Status;
  // Each item is a line that starts with a plus sign, and an empty line ends the request.
  // "+show\n" lacks that empty line and may still be completed, whereas "show" without the plus or
  // an escape such as %4 or %zz can never become valid. Bytes after the empty line are ignored.
  const struct {
    const char* bytes;
    Status status;
  } cases[] = {
      {"+show\n\n", Status::kComplete},   {"+open\n+/a%20b\n", Status::kIncomplete},
      {"+show\n", Status::kIncomplete},    {"show\n\n", Status::kMalformed},
      {"+%4\n\n", Status::kMalformed},     {"+%zz\n\n", Status::kMalformed},
      {"+a%0Ab\n\n+ignored", Status::kComplete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::vector<std::string> items;
    EXPECT_EQ(guard_request::Decode(c.bytes, items), c.status);
  }
  std::vector<std::string> items;
  // A newline inside an item travels as %0A, which leaves the raw newline free to separate items.
  // A lone plus is an empty item and must not be taken for the empty line at the end.
  guard_request::Decode("+a%0Ab\n+\n\n", items);
  EXPECT_EQ(items, (std::vector<std::string>{"a\nb", ""}));
}

TEST(SingleInstance, GuardNameReplacesEverySeparatorAndTheSocketNameStaysShort) {
  EXPECT_EQ(single_instance::GuardName("/usr/local/bin/bramble"), "+usr+local+bin+bramble");
  // Programs of the same name in different folders must not share a guard.
  EXPECT_NE(CMutex("+a+bramble").SocketPath(), CMutex("+b+bramble").SocketPath());
  // A socket address has room for a short path only, so even a name of 4000 characters must give a
  // file name of fixed length: 8 + 32 + 7 = 47 characters.
  EXPECT_EQ(std::filesystem::path(CMutex(std::string(4000, 'x')).SocketPath()).filename().string().size(),
            std::string("bramble-").size() + 32 + std::string(".socket").size());
}

TEST(PrivateFolder, OnlyARealFolderOfThisUserClosedToOthersIsPrivate) {
  TempFolder temp;
  const std::string open = temp.Path() + "open", link = temp.Path() + "link", file = temp.Put("file", "x");
  const std::string closed = temp.Path() + "closed";
  mkdir(closed.c_str(), 0700);
  mkdir(open.c_str(), 0755);
  // The umask can remove bits from the mode given to mkdir. Under a umask of 077 the folder would
  // come out as 0700, so chmod makes sure that it really is open to others.
  chmod(open.c_str(), 0755);
  // The link leads to the folder that passes, so a check that followed links would wrongly accept
  // it.
  symlink(closed.c_str(), link.c_str());
  EXPECT_TRUE(private_folder::IsPrivate(closed));
  EXPECT_FALSE(private_folder::IsPrivate(open));
  EXPECT_FALSE(private_folder::IsPrivate(link));
  EXPECT_FALSE(private_folder::IsPrivate(file));
  EXPECT_FALSE(private_folder::IsPrivate(temp.Path() + "missing"));
}

constexpr uid_t kNobody = 65534;

// What another local user could try against a guard: make the lock or the
// socket first, or fill the socket's backlog. None of it reaches the
// user's private folder, so the user's start takes its guard as always.
TEST_F(Guard, AnotherUserCannotTakeOrBlockTheGuard) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  CMutex guard(UniqueName("g"));
  const std::string socketPath = guard.SocketPath();
  const std::string lockPath = socketPath.substr(0, socketPath.rfind('.')) + ".lock";
  // The child reports through its exit code, because a failed expectation in it would not reach
  // the parent: 2 means it could not change user, 3 to 5 name the step that got through, and 0
  // means that all were refused. It leaves with _exit so that exit handlers inherited from the
  // parent do not run twice.
  const pid_t child = fork();
  if (child == 0) {
    // The group has to change first, since a process that has given up root may no longer change
    // its group.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    if (open(lockPath.c_str(), O_RDWR | O_CREAT, 0666) >= 0) _exit(3);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) _exit(4);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) _exit(5);
    _exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(guard.Create(), CMutex::kCreated);
}

TEST(PrivateFolder, ARuntimeFolderOfAnotherUserIsNotUsed) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to make a folder of another user";
  TempFolder temp;
  const std::string foreign = temp.Path() + "foreign";
  mkdir(foreign.c_str(), 0700);
  // The mode is 0700 as required, so the owner alone must make the check fail.
  ASSERT_EQ(chown(foreign.c_str(), kNobody, kNobody), 0);
  EXPECT_FALSE(private_folder::IsPrivate(foreign));
}

}  // namespace
