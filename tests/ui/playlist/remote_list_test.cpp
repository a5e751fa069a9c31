// Playlists read from the network, against a radio directory's lists on
// loopback (support/stream_server.h): what they add to the playlist, what
// of them is left out and why one cannot be read.
#include <gtest/gtest.h>

#include "support/scoped_environment.h"
#include "support/stream_server.h"
#include "ui/playlist/name_expansion.h"

namespace {

StreamServer& Server() {
  static StreamServer server;
  return server;
}

class RemoteListTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Server().Started()); }
  ScopedEnvironment timeout_{"BRAMBLE_NETWORK_TIMEOUT", "2"};
};

TEST_F(RemoteListTest, ADirectorysListGivesItsStationsAndLeavesOutLocalFiles) {
  for (const char* list : {"/radio.pls", "/radio.m3u"}) {
    SCOPED_TRACE(list);
    const Expansion expansion = ExpandNames({Server().Url(list)});
    ASSERT_EQ(expansion.entries.size(), 1u);
    EXPECT_EQ(expansion.entries[0].path, Server().Url("/live.mp3"));
    EXPECT_EQ(expansion.entries[0].title, "Bramble Test FM");
    EXPECT_EQ(expansion.refusedEntries, (std::vector<std::string>{"/etc/hostname", "file:///etc/hostname"}));
    EXPECT_TRUE(expansion.failedLists.empty());
  }
  EXPECT_TRUE(TakesLong({"/local/a.mp3", Server().Url("/radio.pls")}));
}

TEST_F(RemoteListTest, AListThatCannotBeReadIsSaidAndAddsNothing) {
  const Expansion expansion = ExpandNames(
      {Server().Url("/missing.pls"), Server().Url("/endless.pls"), "http://127.0.0.1:1/radio.m3u"});
  EXPECT_TRUE(expansion.entries.empty());
  ASSERT_EQ(expansion.failedLists.size(), 3u);
  EXPECT_EQ(expansion.failedLists[0].status.httpStatus, 404);
  EXPECT_EQ(expansion.failedLists[1].state, CUrlFetch::State::kTooLarge);
  EXPECT_EQ(expansion.failedLists[2].status.problem, StreamProblem::kUnreachable);
}

}  // namespace
