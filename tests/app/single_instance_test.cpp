#include "app/single_instance.h"

#include <gtest/gtest.h>

TEST(SingleInstance, GuardNameReplacesEverySeparator) {
  EXPECT_EQ(single_instance::GuardName("/usr/local/bin/bramble"), "+usr+local+bin+bramble");
}
