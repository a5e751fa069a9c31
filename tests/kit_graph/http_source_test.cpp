// The graph's HTTP source and what the kit reads from it, against stations,
// a podcast and broken servers on loopback (support/stream_server.h).
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "kit/graph/url_fetch.h"
#include "stream_player.h"
#include "support/scoped_environment.h"
#include "support/stream_server.h"

namespace {

constexpr char kStation[] = "Bramble Test FM";

StreamServer& Server() {
  static StreamServer server;
  return server;
}

int SongNumber(const std::string& title) {
  std::smatch match;
  static const std::regex song("Test Artist - Song ([0-9]+)");
  return std::regex_match(title, match, song) ? std::stoi(match[1]) : -1;
}

class HttpSource : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Server().Started()); }
  // A short time-out, so the stalled and silent servers take seconds.
  ScopedEnvironment timeout_{"BRAMBLE_NETWORK_TIMEOUT", "2"};
  ScopedEnvironment noProxy_{"no_proxy", std::nullopt};
  ScopedEnvironment httpProxy_{"http_proxy", std::nullopt};
};

TEST_F(HttpSource, StationsNameThemselvesAndTheSongOnAir) {
  for (const char* path : {"/live.mp3", "/live.ogg"}) {
    SCOPED_TRACE(path);
    StreamPlayer player(Server().Url(path));
    ASSERT_TRUE(player.RunUntil([&] { return player.Titles().size() >= 2; }, 12000));
    EXPECT_EQ(player.Status().station, kStation);
    EXPECT_EQ(player.Status().genre, "Test");
    EXPECT_EQ(player.Status().bitrateKbps, 64);
    EXPECT_EQ(player.Status().phase, StreamPhase::kPlaying);
    // The title changes every 2 s on the server: the next song follows.
    EXPECT_EQ(SongNumber(player.Titles()[1]), SongNumber(player.Titles()[0]) + 1) << player.Titles()[1];
    EXPECT_FALSE(player.Seekable());
    EXPECT_EQ(player.DurationMs(), 0);
  }
  EXPECT_GE(Server().Count("GET /live.mp3 icy=1 range=- proxied=0"), 1);  // asked for the titles
}

TEST_F(HttpSource, AFileOverHttpHasItsLengthAndSeeksByRange) {
  StreamPlayer player(Server().Url("/podcast.mp3"));
  ASSERT_TRUE(player.RunUntil([&] { return player.Status().phase == StreamPhase::kPlaying; }, 5000));
  EXPECT_TRUE(player.Seekable());
  EXPECT_NEAR(player.DurationMs(), 20000, 200);
  ASSERT_TRUE(player.Seek(15000));
  ASSERT_TRUE(player.RunUntil([&] { return player.PositionMs() >= 15000; }, 3000));
  bool ranged = false;
  for (const std::string& line : Server().Requests())
    ranged = ranged || std::regex_search(line, std::regex("^GET /podcast.mp3 .*range=bytes=[1-9][0-9]*-"));
  EXPECT_TRUE(ranged);
}

TEST_F(HttpSource, RedirectsAreFollowedAFewTimesButNotForEver) {
  StreamPlayer hops(Server().Url("/redirect?hops=3&to=/podcast.mp3"));
  EXPECT_TRUE(hops.RunUntil([&] { return hops.Status().phase == StreamPhase::kPlaying; }, 5000));
  EXPECT_GE(Server().Count("GET /redirect?hops=0&"), 1);

  StreamPlayer endless(Server().Url("/endless"));
  ASSERT_TRUE(endless.RunUntil([&] { return endless.Status().phase == StreamPhase::kFailed; }, 5000));
  EXPECT_EQ(endless.Status().problem, StreamProblem::kTooManyRedirects);
  EXPECT_LE(Server().Count("GET /endless"), 21);
}

struct FailureCase {
  const char* what;
  std::string url;
  StreamProblem problem;
  int httpStatus;
};

TEST_F(HttpSource, AStreamThatCannotStartSaysWhyAndIsNotRetried) {
  const FailureCase cases[] = {
      {"missing", Server().Url("/missing"), StreamProblem::kHttpStatus, 404},
      {"nothing listens", "http://127.0.0.1:1/live.mp3", StreamProblem::kUnreachable, 0},
      {"never answers", Server().Url("/silent"), StreamProblem::kNoAnswer, 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    StreamPlayer player(c.url);
    ASSERT_TRUE(player.RunUntil([&] { return player.Status().phase == StreamPhase::kFailed; }, 8000));
    EXPECT_EQ(player.Status().problem, c.problem);
    EXPECT_EQ(player.Status().httpStatus, c.httpStatus);
    EXPECT_EQ(player.Reconnects(), 0);
  }
}

TEST_F(HttpSource, ASelfSignedCertificateIsRefused) {
  StreamServer tls(StreamServer::Transport::kTls);
  ASSERT_TRUE(tls.Started());
  StreamPlayer player(tls.Url("/live.mp3"));
  ASSERT_TRUE(player.RunUntil([&] { return player.Status().phase == StreamPhase::kFailed; }, 8000));
  EXPECT_EQ(player.Status().problem, StreamProblem::kCertificate);
  EXPECT_EQ(player.Status().certificate, CertificateProblem::kUnknownAuthority);
  EXPECT_EQ(tls.Count("GET "), 0);  // nothing was asked of a server we do not trust
}

TEST_F(HttpSource, ADroppedStationIsReconnectedAndPlaysOn) {
  StreamPlayer player(Server().Url("/drop.mp3?after=2"));
  ASSERT_TRUE(player.RunUntil([&] { return player.Reconnects() == 1 && player.Status().phase == StreamPhase::kPlaying; },
                              10000));
  EXPECT_EQ(player.Status().reconnectAttempt, 1);
  EXPECT_EQ(player.Status().station, kStation);
  EXPECT_EQ(Server().Count("GET /drop.mp3?after=2 "), 2);
}

TEST_F(HttpSource, AStationThatStallsIsReconnectedButNotOneThatNeverPlayed) {
  StreamPlayer player(Server().Url("/stall.mp3?after=3"));
  ASSERT_TRUE(player.RunUntil([&] { return player.Reconnects() == 1; }, 10000));
  EXPECT_EQ(player.Status().problem, StreamProblem::kStalled);

  StreamPlayer never(Server().Url("/stall.mp3"));
  ASSERT_TRUE(never.RunUntil([&] { return never.Status().phase == StreamPhase::kFailed; }, 6000));
  EXPECT_EQ(never.Status().problem, StreamProblem::kStalled);
  EXPECT_EQ(never.Reconnects(), 0);
}

TEST_F(HttpSource, TheDesktopsProxyIsUsedExceptWhereItSaysNot) {
  ScopedEnvironment proxy("http_proxy", Server().Url("/"));
  StreamPlayer viaProxy("http://radio.invalid/live.mp3");
  ASSERT_TRUE(viaProxy.RunUntil([&] { return viaProxy.Status().phase == StreamPhase::kPlaying; }, 5000));
  EXPECT_EQ(Server().Requests().back(), "GET /live.mp3 icy=1 range=- proxied=1");

  ScopedEnvironment deadProxy("http_proxy", "http://127.0.0.1:1/");
  ScopedEnvironment exception("no_proxy", "127.0.0.1");
  StreamPlayer direct(Server().Url("/podcast.mp3"));
  ASSERT_TRUE(direct.RunUntil([&] { return direct.Status().phase == StreamPhase::kPlaying; }, 5000));
  EXPECT_EQ(Server().Requests().back(), "GET /podcast.mp3 icy=1 range=- proxied=0");
}

}  // namespace

namespace {

CUrlFetch::State FetchUntilDone(CUrlFetch& fetch) {
  for (int i = 0; i < 400 && fetch.Poll() == CUrlFetch::State::kPending; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return fetch.Poll();
}

TEST_F(HttpSource, APlaylistIsFetchedWithinItsBound) {
  std::unique_ptr<CUrlFetch> list = StartUrlFetch(Server().Url("/radio.pls"), 64 * 1024);
  ASSERT_TRUE(list);
  ASSERT_EQ(FetchUntilDone(*list), CUrlFetch::State::kDone);
  EXPECT_NE(list->Text().find("File1=" + Server().Url("/live.mp3") + "\r\n"), std::string::npos) << list->Text();

  std::unique_ptr<CUrlFetch> endless = StartUrlFetch(Server().Url("/endless.pls"), 64 * 1024);
  ASSERT_TRUE(endless);
  EXPECT_EQ(FetchUntilDone(*endless), CUrlFetch::State::kTooLarge);
  EXPECT_TRUE(endless->Text().empty());

  std::unique_ptr<CUrlFetch> missing = StartUrlFetch(Server().Url("/missing.pls"), 64 * 1024);
  ASSERT_TRUE(missing);
  EXPECT_EQ(FetchUntilDone(*missing), CUrlFetch::State::kFailed);
  EXPECT_EQ(missing->Status().problem, StreamProblem::kHttpStatus);
  EXPECT_EQ(missing->Status().httpStatus, 404);

  StreamServer tls(StreamServer::Transport::kTls);
  std::unique_ptr<CUrlFetch> untrusted = StartUrlFetch(tls.Url("/radio.pls"), 64 * 1024);
  ASSERT_TRUE(untrusted);
  EXPECT_EQ(FetchUntilDone(*untrusted), CUrlFetch::State::kFailed);
  EXPECT_EQ(untrusted->Status().problem, StreamProblem::kCertificate);
}

}  // namespace
