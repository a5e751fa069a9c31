// Streams from the network as the user hears of them (in the suite's
// Japanese): a lost one tried again, one that failed stopped and said why,
// and the desktop's media controls naming the station and the song.
#include "player_wnd_fixture.h"
#include "ui/mpris_bridge.h"
#include "ui/stream_notices.h"

namespace {

// Plays a network stream's life to the player window without a network. The tests write a
// StreamStatus into the recording player, and Frame tells the window that a frame was drawn, upon
// which it updates its notice line, caption and playlist entry and stops a failed stream. Tune has
// to come before Frame, which writes into the status that Tune creates. The notice texts are also
// checked directly, and the media controls through a CMprisBridge on the same window and player.
constexpr char kUrl[] = "http://127.0.0.1:8000/live";

class StreamWatchTest : public PlayerWndTest {
 protected:
  // The station opened and playing, connecting.
  void Tune() {
    wnd_->OpenAsDropped({kUrl});
    player_->stream = StreamStatus{};
    // Drops the calls made by opening, so that a later TakeLog holds only what the stream's
    // changes caused.
    player_->TakeLog();
  }
  // Sets three fields and leaves the others, so httpStatus, bufferPercent, station and title last
  // from frame to frame. Left-out arguments put problem and attempt back to none and 0.
  void Frame(StreamPhase phase, StreamProblem problem = StreamProblem::kNone, int attempt = 0) {
    player_->stream->phase = phase;
    player_->stream->problem = problem;
    player_->stream->reconnectAttempt = attempt;
    wnd_->OnFrameDrawn();
  }
};

TEST_F(StreamWatchTest, ALostStationIsSaidEachTimeItIsTriedAgainAndStoppedWhenGivenUp) {
  Tune();
  Frame(StreamPhase::kPlaying);
  EXPECT_EQ(NoticeLine(), "");
  Frame(StreamPhase::kReconnecting, StreamProblem::kDropped, 1);
  EXPECT_EQ(NoticeLine(), "127.0.0.1:8000/live との接続が切れました（サーバーが接続を閉じました）。再接続しています（1 回目）。");
  Frame(StreamPhase::kReconnecting, StreamProblem::kDropped, 1);  // the same attempt is said once
  Frame(StreamPhase::kConnecting, StreamProblem::kDropped, 1);
  Frame(StreamPhase::kReconnecting, StreamProblem::kStalled, 2);
  // A new attempt number brings a new notice; only that part is compared, as the cause in the text
  // has changed too.
  EXPECT_NE(NoticeLine().find("（2 回目）"), std::string::npos) << NoticeLine();
  // While attempts go on, the window makes no logged call on the player.
  EXPECT_EQ(player_->TakeLog(), "");
  // Set before the frame, because the notice is put together while the frame is handled.
  player_->stream->httpStatus = 503;
  Frame(StreamPhase::kFailed, StreamProblem::kHttpStatus, 2);
  EXPECT_EQ(NoticeLine(), "127.0.0.1:8000/live を再生できません（サーバーが 503 を返しました。さらに 2 回試しました）。");
  EXPECT_EQ(player_->TakeLog(), "Stop");
  Frame(StreamPhase::kFailed, StreamProblem::kHttpStatus, 2);
  EXPECT_EQ(player_->TakeLog(), "");  // stopped once
}

TEST_F(StreamWatchTest, TheWindowsTitleSaysHowFarItCameAndTheEntryNamesTheSong) {
  Tune();
  Frame(StreamPhase::kConnecting);
  EXPECT_EQ(main_.GetCaption(), "127.0.0.1:8000 に接続しています... - Bramble");
  EXPECT_EQ(wnd_->GetPlaylist().DisplayTitle(0), "127.0.0.1:8000/live");  // until it names itself
  player_->stream->bufferPercent = 40;
  Frame(StreamPhase::kBuffering);
  EXPECT_EQ(main_.GetCaption(), "バッファリング中 40 % - Bramble");
  player_->stream->station = "Bramble Test FM";
  player_->stream->title = "Test Artist - Song 3";
  Frame(StreamPhase::kPlaying);
  EXPECT_EQ(wnd_->GetPlaylist().DisplayTitle(0), "Bramble Test FM - Test Artist - Song 3");
  EXPECT_EQ(main_.GetCaption(), "Bramble Test FM - Test Artist - Song 3 - Bramble");
  // Station and song are still in the status, yet the caption gives way to the reconnecting text.
  Frame(StreamPhase::kReconnecting, StreamProblem::kDropped, 1);
  EXPECT_EQ(main_.GetCaption(), "再接続しています（1 回目）... - Bramble");
}

TEST_F(StreamWatchTest, AStreamThatCannotStartSaysWhyNamingTheServer) {
  StreamStatus status;
  status.problem = StreamProblem::kCertificate;
  status.certificate = CertificateProblem::kUnknownAuthority;
  // The notice keeps host, port and path, and leaves out the scheme and the query.
  EXPECT_EQ(stream_notices::Failed("https://radio.example.org:8443/live?id=1", status),
            "radio.example.org:8443/live を再生できません（radio.example.org:8443 の証明書は信頼できません（自己署名か、"
            "このコンピューターが知らない認証局のものです））。");
  // The certificate field stays set from above; problem alone picks the text. With
  // reconnectAttempt at its default, the part about further tries is absent.
  status.problem = StreamProblem::kHttpStatus;
  status.httpStatus = 404;
  EXPECT_EQ(stream_notices::Failed(kUrl, status), "127.0.0.1:8000/live を再生できません（サーバーが 404 を返しました）。");
  status.problem = StreamProblem::kUnreachable;
  EXPECT_EQ(stream_notices::Failed(kUrl, status), "127.0.0.1:8000/live を再生できません（127.0.0.1:8000 から応答がありません）。");
}

TEST_F(StreamWatchTest, TheMediaControlsNameTheSongOnAirAndTheStation) {
  Tune();
  CMprisBridge bridge(*wnd_, *player_, wnd_->GetCommands(), wnd_->GetTransport(), nullptr);
  Frame(StreamPhase::kConnecting);
  MprisTrack track = bridge.GetState().track;
  EXPECT_EQ(track.url, kUrl);
  EXPECT_EQ(track.title, "127.0.0.1:8000/live");
  EXPECT_EQ(track.lengthUs, 0);
  player_->stream->station = "Bramble Test FM";
  Frame(StreamPhase::kPlaying);
  // Without a song the station is the title and there is no artist. Once a song is known, it takes
  // the title and the station moves to the artists.
  EXPECT_EQ(bridge.GetState().track.title, "Bramble Test FM");
  EXPECT_TRUE(bridge.GetState().track.artists.empty());
  // No Frame follows: GetState reads the stream's status at the time of the call.
  player_->stream->title = "Test Artist - Song 3";
  track = bridge.GetState().track;
  EXPECT_EQ(track.title, "Test Artist - Song 3");
  // The song's text is passed on whole, not split at its dash into artist and title.
  EXPECT_EQ(track.artists, std::vector<std::string>{"Bramble Test FM"});
  const std::string id = track.id;
  player_->stream->title = "Test Artist - Song 4";
  EXPECT_EQ(bridge.GetState().track.title, "Test Artist - Song 4");
  // In MPRIS the id tells tracks apart, so a new one would announce another track at each song.
  EXPECT_EQ(bridge.GetState().track.id, id);  // the same stream: its metadata changes
  EXPECT_FALSE(bridge.GetState().canSeek);
}

}  // namespace
