// What the desktop's media controls read of the player and what their
// commands do, without a bus: the bridge over a recording player.
#include "ui/mpris_bridge.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"
#include "ui/playable_types.h"
#include "ui/playlist.h"
#include "ui/transport.h"

namespace {

// Drives the MPRIS bridge against a recording player: a test opens a path or calls a bridge
// method, then compares the state the bridge reports with the calls the player logged. The fixture
// builds the bridge on the first Bridge() call, over the window's own commands, transport and tag
// reader, and keeps it for the rest of the test, so track ids and revisions stay comparable.
// TakeLog hands over the calls made since it was last asked, so each expectation covers just the
// steps before it. One test works without the fixture and compares the desktop entry with the MIME
// types the code reports.
class BridgeTest : public PlayerWndTest {
 protected:
  // A file that is open (stopped, playing or paused) with its length.
  void Opened(const std::string& path, const char* state, int lengthMs = 4000) {
    player_->Open(path);
    // The two conditions overlap: "paused" goes through Play and then Pause, so a paused file has
    // been playing first. "stopped" leaves it at Open.
    if (std::string(state) != "stopped") player_->Play();
    if (std::string(state) == "paused") player_->Pause();
    // The length is written straight into the playback, in milliseconds; the bridge is expected to
    // report it times 1000.
    player_->playback.length = lengthMs;
    // Drops the set-up's own calls, so the log a test reads holds what the bridge caused.
    player_->TakeLog();
  }
  std::string Tone(const std::string& name, const std::string& tags) {
    const std::string path = temp_.Path() + name;
    // The tags go in as they are and bring their own shell quoting. The path stands in single
    // quotes, so a name may hold spaces and double quotes but no single quote.
    const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i sine=d=0.2 " + tags + " '" + path + "'";
    // A missing ffmpeg or a failed encoding shows up here as a nonzero status, ahead of the
    // confusing metadata mismatches that would follow.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return path;
  }

  void TearDown() override {
    bridge_.reset();  // before the player window and its tag reader
    PlayerWndTest::TearDown();
  }

  CMprisBridge& Bridge() {
    // A test can set up the player before the bridge exists; later calls return the same object.
    if (!bridge_)
      bridge_ = std::make_unique<CMprisBridge>(*wnd_, *player_, wnd_->GetCommands(), wnd_->GetTransport(),
                                               wnd_->GetTagReader());
    return *bridge_;
  }
  // The track as the bus sees it once the tag reader has delivered: the
  // frames of the player pump the window's messages meanwhile.
  MprisTrack ReadTrack() {
    // The result is dropped: the call is made for what it starts, since the loop below waits for
    // the tag reader's pending count to reach zero.
    Bridge().GetState();
    // At 500 rounds of 10 ms the wait ends after about five seconds, so a reader that hangs gives
    // a failed expectation and not a hung test.
    for (int i = 0; i < 500 && wnd_->GetTagReader()->GetPendingCount() > 0; ++i) {
      main_.DeliverPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A result may have been posted after the loop's last delivery and before the count was read
    // as zero. Without this extra round the track could still carry the file name as its title.
    main_.DeliverPostedMessages();
    return Bridge().GetState().track;
  }
  std::unique_ptr<CMprisBridge> bridge_;
};

TEST_F(BridgeTest, StatusFollowsTheTransport) {
  // Nothing is open yet. A client can tell this from a file that is merely stopped, because there
  // canPlay stays true, as checked after Stop below.
  EXPECT_EQ(Bridge().GetState().playbackStatus, "Stopped");
  EXPECT_FALSE(Bridge().GetState().canPlay);
  EXPECT_TRUE(Bridge().GetState().track.id.empty());
  Opened("/a.mp3", "playing");
  MprisState state = Bridge().GetState();
  EXPECT_EQ(state.playbackStatus, "Playing");
  EXPECT_TRUE(state.canPlay && state.canPause && state.canSeek);
  Bridge().PlayPause();
  EXPECT_EQ(Bridge().GetState().playbackStatus, "Paused");
  Bridge().Stop();
  state = Bridge().GetState();
  EXPECT_EQ(state.playbackStatus, "Stopped");
  EXPECT_FALSE(state.canSeek);
  EXPECT_TRUE(state.canPlay && state.canPause);
  // On a playing file PlayPause becomes one Pause, and the state reads in between leave no entry
  // in the log.
  EXPECT_EQ(player_->TakeLog(), "Pause Stop");
}

TEST_F(BridgeTest, MetadataComesFromTheTagsOrElseTheFileName) {
  const std::string tagged =
      Tone("tagged.mp3", "-metadata title='Night Song' -metadata artist=Owl -metadata album=Woods");
  const std::string plain = Tone("plain \"tone\".wav", "");
  // The tone lasts 0.2 s but the playback says 2500 ms, so the 2500000 expected below proves that
  // the length comes from the player and not from the file.
  Opened(tagged, "playing", 2500);
  EXPECT_EQ(Bridge().GetState().track.title, "tagged.mp3") << "the file's name until its tags are read";
  const MprisTrack first = ReadTrack();
  EXPECT_EQ(first.title, "Night Song");
  EXPECT_EQ(first.artists, std::vector<std::string>{"Owl"});
  EXPECT_EQ(first.album, "Woods");
  EXPECT_EQ(first.lengthUs, 2500000);
  EXPECT_EQ(first.url, "file://" + temp_.Path() + "tagged.mp3");
  EXPECT_EQ(Bridge().GetState().track.id, first.id);  // the same file, the same track
  Opened(plain, "stopped");
  const MprisTrack second = ReadTrack();
  // An untagged file keeps its whole name as title, extension included, and its artists and album
  // stay empty.
  EXPECT_EQ(second.title, "plain \"tone\".wav");
  EXPECT_TRUE(second.artists.empty());
  EXPECT_TRUE(second.album.empty());
  // The URL is percent-encoded while the title is not: the space becomes %20 and each double quote
  // %22.
  EXPECT_EQ(second.url, "file://" + temp_.Path() + "plain%20%22tone%22.wav");
  EXPECT_NE(second.id, first.id);
  // MPRIS track ids are D-Bus object paths, which must begin with a slash.
  EXPECT_EQ(second.id.front(), '/');
}

TEST_F(BridgeTest, PositionsAreMicrosecondsAndStayInsideTheTrack) {
  Opened("/a.mp3", "playing", 10000);
  player_->playback.position = 4000;
  EXPECT_EQ(Bridge().GetPositionUs(), 4000000);
  // Seek is relative: 4000 ms plus 3000 ms gives Seek:7000.
  Bridge().Seek(3000000);
  // Sixty seconds back from any point of a ten-second track lies before its start, so the jump
  // ends at 0.
  Bridge().Seek(-60000000);
  const std::string id = Bridge().GetState().track.id;
  Bridge().SetPosition(id, 9000000);
  // An id other than the current track's makes the call void, so a client that is a track behind
  // cannot move the new one.
  Bridge().SetPosition("/another/track", 1000000);
  Bridge().SetPosition(id, 11000000);  // past the end
  Bridge().SetPosition(id, -1);
  // Three entries for six calls: Seek clamps to the track, whereas SetPosition drops a position
  // outside it or a foreign id without touching the player.
  EXPECT_EQ(player_->TakeLog(), "Seek:7000 Seek:0 Seek:9000");
}

// What a broken or hostile client may send: the ends of the 64-bit range,
// infinities and not-a-number leave the position and the volume inside
// their ranges.
TEST_F(BridgeTest, ExtremeNumbersStayInsideTheirRanges) {
  Opened("/a.mp3", "playing", 10000);
  player_->playback.position = 4000;
  // Adding LLONG_MAX to the 4000000 of the current position would overflow a signed 64-bit number,
  // so the bridge has to limit the jump without forming that sum.
  Bridge().Seek(LLONG_MAX);
  Bridge().Seek(LLONG_MIN);
  const std::string id = Bridge().GetState().track.id;
  Bridge().SetPosition(id, LLONG_MAX);
  Bridge().SetPosition(id, LLONG_MIN);
  EXPECT_EQ(player_->TakeLog(), "Seek:10000 Seek:0");  // jumps end at the track's ends; positions outside go
  for (double level : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(), -0.0}) {
    Bridge().SetVolume(level);
    const double volume = Bridge().GetState().volume;
    // A NaN makes both comparisons false, so one handed back as the volume fails here too. A
    // result of -0.0 would pass, as it equals 0.0.
    EXPECT_TRUE(volume >= 0.0 && volume <= 1.0) << level << " gave " << volume;
  }
}

TEST_F(BridgeTest, LoopStatusIsTheTwoRepeatOptionsWithTheirCheckMarks) {
  const struct {
    bool track, playlist;
    const char* status;
  } reads[] = {{false, false, "None"}, {false, true, "Playlist"}, {true, false, "Track"}, {true, true, "Track"}};
  for (const auto& r : reads) {
    // The flags are set on the player directly, without a command, so these rows test the reading
    // alone. Index 0 is the loop of one track, index 3 the repeat of the list; with both set,
    // "Track" wins.
    player_->options[0] = r.track;
    player_->options[3] = r.playlist;
    EXPECT_EQ(Bridge().GetState().loopStatus, r.status);
  }
  // The last row left both flags on, set behind the menu's back. "Playlist" must switch the loop
  // off and still show the repeat ticked, although that flag keeps its value.
  Bridge().SetLoopStatus("Playlist");
  EXPECT_FALSE(Menu().IsChecked(command::kOptionLoop));
  EXPECT_TRUE(Menu().IsChecked(command::kOptionRepeat));
  // The repeat stays ticked next to the loop; the status reads "Track" all the same, as in the
  // table's last row.
  Bridge().SetLoopStatus("Track");
  EXPECT_TRUE(Menu().IsChecked(command::kOptionLoop));
  EXPECT_TRUE(Menu().IsChecked(command::kOptionRepeat));
  // An unknown word is ignored and the status stays as it was.
  Bridge().SetLoopStatus("Sideways");
  EXPECT_EQ(Bridge().GetState().loopStatus, "Track");
  Bridge().SetLoopStatus("None");
  EXPECT_FALSE(player_->options[0] || player_->options[3]);
  EXPECT_FALSE(Menu().IsChecked(command::kOptionLoop) || Menu().IsChecked(command::kOptionRepeat));
}

TEST_F(BridgeTest, VolumeIsTheSlidersPosition) {
  Bridge().SetVolume(0.25);
  EXPECT_DOUBLE_EQ(Bridge().GetState().volume, 0.25);
  // A volume above the range is clamped to 1.0, not refused.
  Bridge().SetVolume(7);
  EXPECT_DOUBLE_EQ(Bridge().GetState().volume, 1.0);
}

TEST_F(BridgeTest, OpenUriActsAsADropForFilesAndStreams) {
  const std::string song = temp_.Put("my song.mp3", "x");
  wnd_->GetPlaylist().AddToPlaylist("old.mp3");
  // A scheme the player does not take leaves both the list and the player alone; the notice names
  // it.
  Bridge().OpenUri("ftp://example.invalid/a.mp3");
  EXPECT_EQ(player_->TakeLog(), "");
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), std::vector<std::string>{"old.mp3"});
  EXPECT_NE(NoticeLine().find("ftp:"), std::string::npos) << NoticeLine();
  // The %20 is decoded before the path is listed, and the dropped-in file replaces "old.mp3"
  // instead of joining it.
  Bridge().OpenUri("file://" + temp_.Path() + "my%20song.mp3");
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), std::vector<std::string>{song});
  EXPECT_EQ(player_->TakeLog(), "Open:" + song + " Stop Play");
  // Scheme and host are listed and opened in lower case.
  Bridge().OpenUri("HTTP://Radio.Example.invalid/live");
  EXPECT_EQ(wnd_->GetPlaylist().Entries(), std::vector<std::string>{"http://radio.example.invalid/live"});
  EXPECT_EQ(player_->TakeLog(), "Open:http://radio.example.invalid/live Stop Play");
}

TEST_F(BridgeTest, ShuffleIsTheOption) {
  EXPECT_FALSE(Bridge().GetState().shuffle);
  // One switch seen in three places: the bridge's state, the menu's check mark and the playlist's
  // own order must agree.
  Bridge().SetShuffle(true);
  EXPECT_TRUE(Bridge().GetState().shuffle);
  EXPECT_TRUE(Menu().IsChecked(command::kOptionShuffle));
  EXPECT_TRUE(wnd_->GetPlaylist().IsShuffled());
}

// The playlist as the desktop's track list: ids of its own per entry,
// what lists said of each, and the edits.
TEST_F(BridgeTest, TrackListIsThePlaylist) {
  CPlaylist& playlist = wnd_->GetPlaylist();
  const std::string a = temp_.Put("a.ogg", "x");
  const std::string b = temp_.Put("b.ogg", "x");
  const std::string c = temp_.Put("c d.ogg", "x");
  for (const std::string& path : {a, b}) playlist.AddToPlaylist(path);
  // Gives b the title and the 61000 ms a list would supply; a gets nothing, so its title has to
  // come from its name.
  playlist.Info().FromList(b, "Band - Bee", 61000);
  std::vector<std::string> ids = Bridge().GetTrackIds();
  ASSERT_EQ(ids.size(), 2u);
  // Finding the prefix at position 0, with the search limited to that position, is a starts-with
  // test.
  EXPECT_EQ(ids[0].rfind("/bramble/entry/", 0), 0u);
  // Unknown ids are skipped, whether well formed like entry 999 or not like "/x", and the answers
  // keep the order of the question: b first, then a.
  const std::vector<MprisTrack> tracks = Bridge().GetTracksMetadata({ids[1], "/bramble/entry/999", "/x", ids[0]});
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].title, "Band - Bee");
  EXPECT_EQ(tracks[0].lengthUs, 61000000);
  // An entry's title drops the extension, unlike the playing file's fallback title, which keeps
  // it.
  EXPECT_EQ(tracks[1].title, "a");
  EXPECT_EQ(tracks[1].url, "file://" + a);

  const unsigned revision = Bridge().GetState().trackListRevision;
  // Inserted after a, so the order is a, c, b; the false means it is not played, and the log at
  // GoTo below confirms it.
  Bridge().AddTrack("file://" + temp_.Path() + "c%20d.ogg", ids[0], false);
  EXPECT_EQ(playlist.Entries(), (std::vector<std::string>{a, c, b}));
  EXPECT_NE(Bridge().GetState().trackListRevision, revision);
  Bridge().AddTrack("file:///gone/x.ogg", "/bramble/entry/999", false);  // after no entry of the list
  EXPECT_EQ(playlist.Count(), 3);
  EXPECT_EQ(Bridge().GetTrackIds()[0], ids[0]);  // ids stay with their entries
  EXPECT_EQ(Bridge().GetTrackIds()[2], ids[1]);

  Bridge().GoTo(ids[1]);
  EXPECT_EQ(player_->TakeLog(), "Open:" + b + " Stop Play");
  EXPECT_EQ(Bridge().GetState().track.id, ids[1]);  // the playing entry's own id
  Bridge().RemoveTrack(ids[0]);
  EXPECT_EQ(playlist.Entries(), (std::vector<std::string>{c, b}));
  EXPECT_EQ(ListItems(), playlist.Entries());
  // kMprisNoTrack as the predecessor puts the entry at the front, and the true plays it at once.
  Bridge().AddTrack("file://" + a, kMprisNoTrack, true);
  EXPECT_EQ(playlist.Entries().front(), a);
  EXPECT_EQ(player_->TakeLog(), "Open:" + a + " Stop Play");
}

// The desktop entry offers the player for what it tells the media
// controls it plays, and opens them by URI.
TEST(PlayableTypes, AreTheDesktopEntrysAndItTakesUris) {
  // BRAMBLE_SOURCE_DIR must be set, as a std::string cannot be built from a null pointer. A file
  // that does not open yields no lines and fails at the comparison.
  std::ifstream entry(std::string(std::getenv("BRAMBLE_SOURCE_DIR")) + "/data/desktop/bramble.desktop");
  std::vector<std::string> offered;
  for (std::string line; std::getline(entry, line);) {
    // The marker is collected in file order, so the Exec line has to come before the MimeType line
    // to match the expected list.
    if (line == "Exec=bramble %U") offered.push_back("%U");
    if (line.rfind("MimeType=", 0) != 0) continue;
    // 9 is the length of "MimeType=". A closing semicolon adds no empty type, because getline
    // fails once nothing is left to read.
    std::istringstream types(line.substr(9));
    for (std::string type; std::getline(types, type, ';');) offered.push_back(type);
  }
  std::vector<std::string> expected{"%U"};
  // Begin and end come from two separate calls, so PlayableMimeTypes has to hand out one lasting
  // container. The order of the types counts in the comparison.
  expected.insert(expected.end(), PlayableMimeTypes().begin(), PlayableMimeTypes().end());
  EXPECT_EQ(offered, expected);
}

TEST_F(BridgeTest, RaiseAndQuit) {
  Bridge().Raise();
  EXPECT_EQ(main_.GetShowCommands(), std::vector<int>{SW_SHOWNORMAL});
  // Quitting reaches the player as the same Exit the menu's command causes.
  Bridge().Quit();
  EXPECT_EQ(player_->TakeLog(), "Exit");
}

}  // namespace
