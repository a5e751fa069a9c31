// The graph playing streams from the network: stations, a podcast and
// broken servers on loopback (support/stream_server.h), through CGraph as
// the media back end drives it, and playlists fetched with CUrlFetch.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "kit/graph/graph.h"
#include "kit/graph/url_fetch.h"
#include "support/scoped_environment.h"
#include "support/stream_server.h"

namespace {

// The name the test server's stations are expected to give; the station tests compare it with the
// status the graph reports.
constexpr char kStation[] = "Bramble Test FM";

// One server serves the whole test program, started on first use. Its request log therefore runs
// on from test to test, so a test that counts requests exactly uses a path or query of its own,
// such as "/live.mp3?pause", to keep its requests apart from those for "/live.mp3".
StreamServer& Server() {
  static StreamServer server;
  return server;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// One stream played as the media back end plays it: opened, run, and
// looked at every 20 ms; what it said on the way is kept.
class StreamGraph {
 public:
  // The && chain stops at the first failure: Run is called only when a graph was made and
  // RenderFile returned 0, and opened_ is true only when all three steps worked.
  explicit StreamGraph(const std::string& url) : graph_(CreateGraph()) {
    opened_ = graph_ && graph_->RenderFile(url, nullptr) == 0 && graph_->Run() == 0;
  }

  bool Opened() const { return opened_; }
  CGraph& Graph() { return *graph_; }
  const StreamStatus& Status() const { return status_; }
  const std::vector<std::string>& Titles() const { return titles_; }
  bool Saw(StreamPhase phase) const { return phases_.count(phase) > 0; }
  bool SawBufferingUnderway() const { return sawPartBuffer_; }
  int MostAttempts() const { return mostAttempts_; }

  // Looks first, then asks `done`, then checks the time, so the predicate sees a fresh status and
  // is asked at least once even with a time-out of 0. The status is sampled, so a phase that comes
  // and goes between two looks can be missed.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      Look();
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= end) return false;
      SleepMs(20);
    }
  }
  bool RunUntilPhase(StreamPhase phase, int timeoutMs) {
    return RunUntil([&] { return status_.phase == phase; }, timeoutMs);
  }

 private:
  // Takes one sample. The status is copied, so status_ keeps the last known values when the graph
  // has none to give, while phases_, titles_, sawPartBuffer_ and mostAttempts_ only gather, and so
  // still tell of things that have passed.
  void Look() {
    const StreamStatus* status = graph_->GetStreamStatus();
    if (!status) return;
    status_ = *status;
    phases_.insert(status_.phase);
    // Only a percentage strictly between the ends counts: a jump from 0 straight to 100 leaves
    // this false, a look at 40 sets it for good.
    sawPartBuffer_ = sawPartBuffer_ || (status_.phase == StreamPhase::kBuffering && status_.bufferPercent > 0 &&
                                        status_.bufferPercent < 100);
    mostAttempts_ = std::max(mostAttempts_, status_.reconnectAttempt);
    // A title is kept when it differs from the last one kept, so looks that see A, A, B store A,
    // B. That is why Titles()[1] is the first change of song in the tests below.
    if (!status_.title.empty() && (titles_.empty() || titles_.back() != status_.title)) titles_.push_back(status_.title);
  }

  std::unique_ptr<CGraph> graph_;
  bool opened_ = false;
  StreamStatus status_;
  std::vector<std::string> titles_;
  std::set<StreamPhase> phases_;
  bool sawPartBuffer_ = false;
  int mostAttempts_ = 0;
};

// The environment members are built with the fixture, before the test body makes its first graph,
// and go with it, so each test starts from the same settings.
class HttpSource : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Server().Started()); }
  // GStreamer's fakesink needs no sound device, and sync=true makes it keep to the clock. Without
  // that the stream would be consumed as fast as it arrives, and positions and titles would not
  // advance at playing speed.
  ScopedEnvironment sink_{"BRAMBLE_AUDIO_SINK", "fakesink sync=true"};
  // A short time-out, so the stalled and silent servers take seconds.
  ScopedEnvironment timeout_{"BRAMBLE_NETWORK_TIMEOUT", "2"};
  // The proxy variables are given no value here, so that settings of the machine running the tests
  // do not steer the loopback requests; the proxy test sets its own on top.
  ScopedEnvironment noProxy_{"no_proxy", std::nullopt};
  ScopedEnvironment httpProxy_{"http_proxy", std::nullopt};
};

TEST_F(HttpSource, StationsNameThemselvesAndTheSongOnAirAndCountUp) {
  for (const char* path : {"/live.mp3", "/live.ogg"}) {
    SCOPED_TRACE(path);
    StreamGraph stream(Server().Url(path));
    ASSERT_TRUE(stream.Opened());
    // Two titles may be in while the stream is still buffering, so the playing phase is asked for
    // in the same look.
    ASSERT_TRUE(stream.RunUntil(
        [&] { return stream.Titles().size() >= 2 && stream.Status().phase == StreamPhase::kPlaying; }, 12000));
    EXPECT_TRUE(stream.SawBufferingUnderway());
    EXPECT_EQ(stream.Status().phase, StreamPhase::kPlaying);
    EXPECT_EQ(stream.Status().station, kStation);
    EXPECT_EQ(stream.Status().genre, "Test");
    EXPECT_EQ(stream.Status().bitrateKbps, 64);
    // The title changes every 2 s on the server: the next song follows.
    EXPECT_EQ(SongNumber(stream.Titles()[1]), SongNumber(stream.Titles()[0]) + 1) << stream.Titles()[1];
    // Live: no length, no seeking, the time counts up.
    EXPECT_EQ(stream.Graph().GetDurationMs(), 0);
    EXPECT_EQ(stream.Graph().SeekMs(1000), -1);
    const long long before = stream.Graph().GetPositionMs();
    SleepMs(300);
    EXPECT_GT(stream.Graph().GetPositionMs(), before);
  }
  EXPECT_GE(Server().Count("GET /live.mp3 icy=1 range=- proxied=0"), 1);  // asked for the titles
}

TEST_F(HttpSource, PausingAStationStopsReadingAndPlayResumesOnAir) {
  // The query gives this test its own entry in the shared log, for the exact count below.
  const std::string path = "/live.mp3?pause";
  StreamGraph stream(Server().Url(path));
  ASSERT_TRUE(stream.RunUntil([&] { return !stream.Titles().empty(); }, 8000));
  const long long heard = stream.Graph().GetPositionMs();
  ASSERT_EQ(stream.Graph().Halt(), 0);
  EXPECT_FALSE(stream.Graph().IsRunning(0));
  SleepMs(4100);  // two songs on the server at least
  ASSERT_EQ(stream.Graph().Run(), 0);
  ASSERT_TRUE(stream.RunUntil([&] { return stream.Titles().size() >= 2; }, 8000));
  // The wait spans two changes of title at 2 s each. If song 5 was heard before the halt, playing
  // on from old data would bring song 6 next; joining the broadcast again must bring 7 or later.
  EXPECT_GE(SongNumber(stream.Titles()[1]), SongNumber(stream.Titles()[0]) + 2);  // what is on air now
  // One request from opening and one from Run after Halt: the pause gives up the connection rather
  // than holding it.
  EXPECT_EQ(Server().Count("GET /live.mp3?pause "), 2);
  EXPECT_GE(stream.Graph().GetPositionMs(), heard);  // the time goes on from where it stood
}

TEST_F(HttpSource, AFileOverHttpHasItsLengthAndSeeksByRange) {
  StreamGraph podcast(Server().Url("/podcast.mp3"));
  ASSERT_TRUE(podcast.RunUntilPhase(StreamPhase::kPlaying, 5000));
  // The length may become known only after playing has begun, so it has a wait of its own.
  ASSERT_TRUE(podcast.RunUntil([&] { return podcast.Graph().GetDurationMs() > 0; }, 3000));
  EXPECT_NEAR(podcast.Graph().GetDurationMs(), 20000, 200);
  ASSERT_EQ(podcast.Graph().SeekMs(15000), 0);
  // Played from the start, the stream would need 15 s to get here; the 3 s limit means only the
  // seek can have done it.
  ASSERT_TRUE(podcast.RunUntil([&] { return podcast.Graph().GetPositionMs() >= 15000; }, 3000));
  bool ranged = false;
  for (const std::string& line : Server().Requests()) {
    const std::size_t range = line.find("range=bytes=");
    // "range=bytes=" is 12 characters long, so this is the first digit of the start offset:
    // "range=bytes=240000-" gives '2', and "range=bytes=0-" gives '0', which does not count. A
    // request without a range gives a space.
    const char from = range != std::string::npos && range + 12 < line.size() ? line[range + 12] : ' ';
    ranged = ranged || (line.rfind("GET /podcast.mp3 ", 0) == 0 && from >= '1' && from <= '9');  // past byte 0
  }
  EXPECT_TRUE(ranged);
}

TEST_F(HttpSource, RedirectsAreFollowedAFewTimesButNotForEver) {
  StreamGraph hops(Server().Url("/redirect?hops=3&to=/podcast.mp3"));
  EXPECT_TRUE(hops.RunUntilPhase(StreamPhase::kPlaying, 5000));
  EXPECT_GE(Server().Count("GET /redirect?hops=0&"), 1);

  StreamGraph endless(Server().Url("/endless"));
  ASSERT_TRUE(endless.RunUntilPhase(StreamPhase::kFailed, 5000));
  EXPECT_EQ(endless.Status().problem, StreamProblem::kTooManyRedirects);
  EXPECT_LE(Server().Count("GET /endless"), 21);
}

struct FailureCase {
  const char* what;
  std::string path;  // on the server, or a whole URL
  StreamProblem problem;
  // 0 where no HTTP answer came at all. It is 200 for "not sound", because that request succeeds
  // and only the content is unsuitable.
  int httpStatus;
};

TEST_F(HttpSource, AStreamThatCannotStartSaysWhyAndIsNotRetried) {
  const FailureCase cases[] = {
      {"missing", "/missing", StreamProblem::kHttpStatus, 404},
      {"nothing listens", "http://127.0.0.1:1/live.mp3", StreamProblem::kUnreachable, 0},
      {"never answers", "/silent", StreamProblem::kNoAnswer, 0},
      {"not sound", "/radio.m3u", StreamProblem::kNotMedia, 200},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool onServer = c.path.front() == '/';
    StreamGraph stream(onServer ? Server().Url(c.path) : c.path);
    ASSERT_TRUE(stream.RunUntilPhase(StreamPhase::kFailed, 8000));
    EXPECT_EQ(stream.Status().problem, c.problem);
    EXPECT_EQ(stream.Status().httpStatus, c.httpStatus);
    EXPECT_FALSE(stream.Graph().IsRunning(0));
    EXPECT_EQ(stream.Graph().Run(), -1);
    if (onServer) {
      // The closing space ends the path, so "/missing" does not also count the "/missing.pls" that
      // another test asks of the same server.
      EXPECT_EQ(Server().Count("GET " + c.path + " "), 1);
    }
  }
}

TEST_F(HttpSource, ASelfSignedCertificateIsRefused) {
  StreamServer tls(StreamServer::Transport::kTls);
  ASSERT_TRUE(tls.Started());
  StreamGraph stream(tls.Url("/live.mp3"));
  ASSERT_TRUE(stream.RunUntilPhase(StreamPhase::kFailed, 8000));
  EXPECT_EQ(stream.Status().problem, StreamProblem::kCertificate);
  EXPECT_EQ(stream.Status().certificate, CertificateProblem::kUnknownAuthority);
  EXPECT_EQ(tls.Count("GET "), 0);  // nothing was asked of a server we do not trust
}

TEST_F(HttpSource, ADroppedStationIsReconnectedAndPlaysOn) {
  StreamGraph stream(Server().Url("/drop.mp3?after=2"));
  ASSERT_TRUE(stream.RunUntilPhase(StreamPhase::kPlaying, 5000));
  const long long before = stream.Graph().GetPositionMs();
  // Saw turns true on the very look that records the phase, so status_ is still that sample when
  // its problem is checked next.
  ASSERT_TRUE(stream.RunUntil([&] { return stream.Saw(StreamPhase::kReconnecting); }, 8000));
  EXPECT_EQ(stream.Status().problem, StreamProblem::kDropped);
  ASSERT_TRUE(stream.RunUntilPhase(StreamPhase::kPlaying, 5000));
  // The highest attempt is remembered by the helper, so it can be checked after the stream is
  // back, when the status itself shows no problem any more.
  EXPECT_EQ(stream.MostAttempts(), 1);
  EXPECT_EQ(stream.Status().problem, StreamProblem::kNone);
  EXPECT_EQ(stream.Status().station, kStation);
  EXPECT_EQ(Server().Count("GET /drop.mp3?after=2 "), 2);
  EXPECT_GT(stream.Graph().GetPositionMs(), before);
}

TEST_F(HttpSource, AStationThatStallsIsReconnectedButNotOneThatNeverPlayed) {
  StreamGraph stalls(Server().Url("/stall.mp3?after=3"));
  ASSERT_TRUE(stalls.RunUntil([&] { return stalls.Saw(StreamPhase::kReconnecting); }, 10000));
  EXPECT_EQ(stalls.Status().problem, StreamProblem::kStalled);

  // Without "after" the stream never reaches playing, and the same stall must end in kFailed
  // instead of a reconnect. ReconnectPolicy's test checks this rule by itself.
  StreamGraph never(Server().Url("/stall.mp3"));
  ASSERT_TRUE(never.RunUntilPhase(StreamPhase::kFailed, 6000));
  EXPECT_EQ(never.Status().problem, StreamProblem::kStalled);
  EXPECT_EQ(Server().Count("GET /stall.mp3 icy=1 range=- "), 1);  // the source's own retry asks for a range
}

TEST_F(HttpSource, TheDesktopsProxyIsUsedExceptWhereItSaysNot) {
  ScopedEnvironment proxy("http_proxy", Server().Url("/"));
  // Names under .invalid are reserved and never resolve, so this can play only if the proxy is
  // handed the whole request.
  StreamGraph viaProxy("http://radio.invalid/live.mp3");
  ASSERT_TRUE(viaProxy.RunUntilPhase(StreamPhase::kPlaying, 5000));
  EXPECT_EQ(Server().Requests().back(), "GET /live.mp3 icy=1 range=- proxied=1");

  // Nothing answers at this proxy, so playing proves that the no_proxy exception was followed.
  // These later settings are undone first, in reverse order of declaration.
  ScopedEnvironment deadProxy("http_proxy", "http://127.0.0.1:1/");
  ScopedEnvironment exception("no_proxy", "127.0.0.1");
  StreamGraph direct(Server().Url("/podcast.mp3"));
  ASSERT_TRUE(direct.RunUntilPhase(StreamPhase::kPlaying, 5000));
  EXPECT_EQ(Server().Requests().back(), "GET /podcast.mp3 icy=1 range=- proxied=0");
}

CUrlFetch::State FetchUntilDone(CUrlFetch& fetch) {
  // At most 400 waits of 20 ms, about 8 s. A fetch that never ends comes back as kPending and
  // fails the caller's comparison instead of hanging the test.
  for (int i = 0; i < 400 && fetch.Poll() == CUrlFetch::State::kPending; ++i) SleepMs(20);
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
  // A list over the bound yields no text at all, not the part read so far, so half a playlist
  // cannot be taken for a whole one.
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
