// The real program playing streams from servers on loopback
// (support/stream_server.h), as the desktop's media controls and notices
// show it: a station named with the song on air, following each new song;
// a dropped station that comes back on its own; a radio directory's list
// playing its first station; a podcast that seeks; an untrusted server
// refused with a message naming it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "desktop_helpers.h"
#include "player_on_x.h"
#include "support/stream_server.h"

namespace {

// The station name expected from the test server; the player shows it as the artist, while the
// title carries the song.
constexpr char kStation[] = "Bramble Test FM";

class Streams : public PlayerOnX {
 protected:
  // server_ is a member, so each test has its own server with its own count of requests. If it did
  // not start, the test body is not run.
  void SetUp() override {
    PlayerOnX::SetUp();
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "the suite runs under dbus-run-session";
    ASSERT_TRUE(server_.Started());
  }
  void TearDown() override { services_.reset(); }

  void Start(const std::vector<std::string>& arguments) {
    // The services come up before the player, so a notice sent while it opens its first stream is
    // not lost.
    services_ = std::make_unique<FakeDesktopServices>(temp_);
    ASSERT_TRUE(services_->Ready());
    Launch(arguments, {"LC_ALL=C.UTF-8", "LANGUAGE=en", "BRAMBLE_NETWORK_TIMEOUT=2"});
  }
  std::string Ctl(const std::string& arguments) const { return Playerctl(*x_, arguments); }
  bool Answers(const std::string& arguments, const std::string& answer, int timeoutMs = 5000) const {
    return PlayerctlAnswers(*x_, arguments, answer, timeoutMs);
  }

  // Polls until done holds; false when time is up.
  static bool Within(int timeoutMs, const std::function<bool()>& done) {
    // Asks once before the first sleep, so a condition that already holds costs no wait. The limit
    // counts the sleeps alone; the time done() takes, such as a playerctl call, comes on top.
    for (int waited = 0; !done(); waited += 100) {
      if (waited > timeoutMs) return false;
      SleepMs(100);
    }
    return true;
  }

  // Watches the media controls' title for that long; for each new song,
  // how long after it began on the server the controls named it.
  std::vector<double> SecondsToFollow(int seconds) {
    std::vector<double> delays;
    // The song already on air is the starting point and is not counted, as its beginning may lie
    // well before the watch.
    int last = SongNumber(Ctl("metadata title"));
    const auto end = std::chrono::system_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::system_clock::now() < end) {
      const int song = SongNumber(Ctl("metadata title"));
      if (song > last) {
        // The system clock, because the server gives the beginning of a song in that clock's time.
        // A song begun at 10.0 s and first seen in the title at 11.2 s adds 1.2; polling every 100
        // ms adds a little to each delay.
        const auto delay = std::chrono::system_clock::now() - server_.SongBegan(song);
        delays.push_back(std::chrono::duration<double>(delay).count());
        last = song;
      }
      SleepMs(100);
    }
    return delays;
  }

  StreamServer server_;
  std::unique_ptr<FakeDesktopServices> services_;
};

TEST_F(Streams, AStationPlaysNamedWithTheSongOnAirFollowingEachNewOne) {
  Start({server_.Url("/live.mp3")});
  EXPECT_TRUE(Answers("status", "Playing"));
  ASSERT_TRUE(Answers("metadata artist", kStation)) << Log();
  EXPECT_GT(SongNumber(Ctl("metadata title")), 0) << Ctl("metadata title");
  EXPECT_EQ(Ctl("metadata xesam:url"), server_.Url("/live.mp3"));
  // atof gives 0 for text that is no number, so an error message from playerctl just keeps the
  // poll going.
  ASSERT_TRUE(Within(5000, [&] { return std::atof(Ctl("position").c_str()) >= 0.5; })) << "buffered, it plays";
  const double before = std::atof(Ctl("position").c_str());
  // Nine seconds with a new song every 2 s hold about four changes; three are asked for, which
  // leaves room for one at the edge. The same nine seconds are the yardstick for the position
  // below.
  const std::vector<double> delays = SecondsToFollow(9);
  ASSERT_GE(delays.size(), 3u) << "the songs change every 2 s";
  for (const double delay : delays) EXPECT_LT(delay, 4.0);
  EXPECT_NEAR(std::atof(Ctl("position").c_str()) - before, 9.0, 1.0) << "the time counts up";
}

TEST_F(Streams, ADroppedStationComesBackOnItsOwnAndSaysSo) {
  Start({server_.Url("/drop.mp3?after=3")});
  ASSERT_TRUE(Answers("metadata artist", kStation)) << Log();
  // The notice names host, port and path without the query, so ?after=3 is absent here though it
  // was part of the address given.
  EXPECT_TRUE(services_->WasAsked("Notify Bramble: The connection to 127.0.0.1:" + std::to_string(server_.Port()) +
                                      "/drop.mp3 was lost (the server closed the connection): trying again (1).",
                                  10000))
      << services_->Calls();
  // Taken after the notice of the loss, so a higher number later on can come only from songs that
  // followed the drop.
  const int before = SongNumber(Ctl("metadata title"));
  EXPECT_TRUE(Answers("status", "Playing"));
  const std::vector<double> delays = SecondsToFollow(5);
  EXPECT_FALSE(delays.empty()) << "the songs go on after the drop";
  EXPECT_GT(SongNumber(Ctl("metadata title")), before);
  // The first request and at least one more for the new connection.
  EXPECT_GE(server_.Count("GET /drop.mp3?after=3 "), 2);
}

TEST_F(Streams, ARadioDirectorysListPlaysItsFirstStationAndLeavesOutLocalFiles) {
  Start({server_.Url("/radio.pls")});
  // The address played is the station's, not that of the list that named it.
  ASSERT_TRUE(Answers("metadata xesam:url", server_.Url("/live.mp3"))) << Log();
  EXPECT_TRUE(Answers("metadata artist", kStation));
  EXPECT_TRUE(Answers("status", "Playing"));
  EXPECT_TRUE(services_->WasAsked("Notify Bramble: Left out /etc/hostname: a playlist from the network may name only "
                                  "streams, not files of this computer."))
      << services_->Calls();
}

TEST_F(Streams, APodcastSeeksAndHasItsLength) {
  Start({server_.Url("/podcast.mp3")});
  ASSERT_TRUE(Answers("status", "Playing")) << Log();
  ASSERT_TRUE(Within(5000, [&] { return std::atoll(Ctl("metadata mpris:length").c_str()) > 0; }));
  // mpris:length is in microseconds: 20 s reads as about 20000000, and dividing by 1e6 gives 20.0.
  EXPECT_NEAR(std::atoll(Ctl("metadata mpris:length").c_str()) / 1e6, 20.0, 0.3);
  Ctl("position 15");
  // At least 15 rather than exactly 15, as the podcast plays on while it is polled.
  EXPECT_TRUE(Within(3000, [&] { return std::atof(Ctl("position").c_str()) >= 15.0; })) << Ctl("position");
  // At least one request must have carried a byte range, which is how a part in the middle of a
  // file is fetched over HTTP.
  EXPECT_GE(server_.Count("GET /podcast.mp3 icy=1 range=bytes="), 1);
}

TEST_F(Streams, AnUntrustedServerIsRefusedWithAMessageNamingIt) {
  // A second server that speaks TLS, beside the fixture's own; it lives until the end of the test,
  // so the refusal cannot be mistaken for a server that is gone.
  StreamServer tls(StreamServer::Transport::kTls);
  ASSERT_TRUE(tls.Started());
  Start({tls.Url("/live.mp3")});
  const std::string host = "127.0.0.1:" + std::to_string(tls.Port());
  EXPECT_TRUE(services_->WasAsked("Notify Bramble: Cannot play " + host + "/live.mp3: the certificate of " + host +
                                      " is not trusted (self-signed, or from an authority this computer does not "
                                      "know).",
                                  8000))
      << services_->Calls();
  EXPECT_TRUE(Answers("status", "Stopped"));
}

}  // namespace
