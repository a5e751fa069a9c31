#include <gtest/gtest.h>

#include "app/single_instance.h"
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

TEST(SingleInstance, GuardNameReplacesEverySeparator) {
  EXPECT_EQ(single_instance::GuardName("/usr/local/bin/bramble"), "+usr+local+bin+bramble");
  EXPECT_NE(CMutex::SocketName("+a+bramble"), CMutex::SocketName("+b+bramble"));
  EXPECT_LE(CMutex::SocketName(std::string(4000, 'x')).size(), 100u);
}
