// A second start: it hands its files to the running copy, or asks it to
// come to the front, and it never ends on a guess.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <future>

#include "kit/mutex/guard_request.h"
#include "kit/mutex/mutex.h"
#include "support/private_runtime_folder.h"

namespace {

std::string UniqueName(const char* what) { return std::string("+tmp+bramble-test+") + what + std::to_string(getpid()); }

// Hands the files over from another thread while this one serves the
// holder's events.
bool HandOver(CMutex& second, const std::vector<std::string>& files) {
  auto handed = std::async(std::launch::async, [&] { return single_instance::HandOverToRunningCopy(second, files); });
  while (handed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QCoreApplication::processEvents();
  return handed.get();
}

TEST(SingleInstance, GuardNameReplacesEverySeparator) {
  EXPECT_EQ(single_instance::GuardName("/usr/local/bin/bramble"), "+usr+local+bin+bramble");
}

TEST(SingleInstance, ASecondStartHandsOverItsFilesOrAsksToBeShown) {
  PrivateRuntimeFolder runtime;
  CMutex holder(UniqueName("e")), second(UniqueName("e"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  for (const std::vector<std::string>& files : {std::vector<std::string>{"/a b.mp3", "/c.m3u"}, {}})
    EXPECT_TRUE(HandOver(second, files));
  EXPECT_EQ(received, (std::vector<CMutex::Request>{{"open", "/a b.mp3", "/c.m3u"}, {"show"}}));
}

// A list longer than one request holds (a file manager's selection of a
// whole library) arrives whole and in order: the first part opens, the
// rest is added.
TEST(SingleInstance, ALongListGoesInPartsThatArriveInOrder) {
  PrivateRuntimeFolder runtime;
  CMutex holder(UniqueName("g")), second(UniqueName("g"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  std::vector<CMutex::Request> received;
  holder.SetOnRequest([&](const CMutex::Request& r) { received.push_back(r); });
  std::vector<std::string> files;
  for (int i = 0; i < 1000; ++i) files.push_back("/music/" + std::string(200, 'a' + i % 26) + std::to_string(i) + ".mp3");
  EXPECT_TRUE(HandOver(second, files));
  ASSERT_GE(received.size(), 3u);
  std::vector<std::string> arrived;
  for (std::size_t i = 0; i < received.size(); ++i) {
    EXPECT_EQ(received[i].front(), i == 0 ? "open" : "add");
    EXPECT_LE(guard_request::Encode(received[i]).size(), guard_request::kMaxBytes);
    arrived.insert(arrived.end(), received[i].begin() + 1, received[i].end());
  }
  EXPECT_EQ(arrived, files);
}

// A copy that holds the guard but never answers (hung, or busy): the
// second start runs on instead of ending without a word.
TEST(SingleInstance, ASecondStartRunsOnWhenTheHolderDoesNotAnswer) {
  PrivateRuntimeFolder runtime;
  CMutex holder(UniqueName("f")), second(UniqueName("f"));
  ASSERT_EQ(holder.Create(), CMutex::kCreated);
  EXPECT_FALSE(single_instance::HandOverToRunningCopy(second, {"/a.mp3"}, 300));
}

// The first start takes the guard and runs.
TEST(SingleInstance, TheFirstStartTakesTheGuard) {
  PrivateRuntimeFolder runtime;
  CMutex guard(UniqueName("h"));
  EXPECT_FALSE(single_instance::HandOverToRunningCopy(guard, {}));
  EXPECT_TRUE(guard.IsOwner());
}

}  // namespace
