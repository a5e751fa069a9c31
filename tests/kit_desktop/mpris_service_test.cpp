// The media player object as the desktop's media controls meet it on the
// bus: its names, what its properties read, the calls that reach the
// player, and what it tells the bus when the player's state changes.
#include "kit/mpris/mpris_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include "bus_test_support.h"
#include "support/scoped_environment.h"

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kTrackList = QStringLiteral("org.mpris.MediaPlayer2.TrackList");
// The standard properties interface: the tests read through its GetAll, write through its Set and
// listen for its PropertiesChanged.
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// A player that answers with a state the test sets and records the calls.
class FakePlayer : public IMprisPlayer {
 public:
  // Returns what the test last put in state, so an edit to player_.state shows at the next
  // property read or Publish without any further call.
  MprisState GetState() override { return state; }
  long long GetPositionUs() override { return positionUs; }
  void Raise() override { calls.push_back("Raise"); }
  void Quit() override { calls.push_back("Quit"); }
  void Play() override { calls.push_back("Play"); }
  void Pause() override { calls.push_back("Pause"); }
  void PlayPause() override { calls.push_back("PlayPause"); }
  void Stop() override { calls.push_back("Stop"); }
  void Next() override { calls.push_back("Next"); }
  void Previous() override { calls.push_back("Previous"); }
  // Each call is flattened into one string, name first and then its arguments, so a single vector
  // comparison checks which calls came, with what values and in what order.
  void Seek(long long offset) override { calls.push_back("Seek " + std::to_string(offset)); }
  void SetPosition(const std::string& id, long long position) override {
    calls.push_back("SetPosition " + id + " " + std::to_string(position));
  }
  void OpenUri(const std::string& uri) override { calls.push_back("OpenUri " + uri); }
  // std::to_string prints a double with six decimals, so a volume of 0.25 is recorded as "Volume
  // 0.250000".
  void SetVolume(double volume) override { calls.push_back("Volume " + std::to_string(volume)); }
  void SetLoopStatus(const std::string& status) override { calls.push_back("LoopStatus " + status); }
  void SetShuffle(bool shuffle) override { calls.push_back(shuffle ? "Shuffle on" : "Shuffle off"); }
  std::vector<std::string> GetTrackIds() override {
    std::vector<std::string> ids;
    for (const MprisTrack& track : tracks) ids.push_back(track.id);
    return ids;
  }
  // The result follows the order of the ids asked for, not that of tracks. An id that matches no
  // track adds nothing, so the result can be shorter than the request.
  std::vector<MprisTrack> GetTracksMetadata(const std::vector<std::string>& ids) override {
    std::vector<MprisTrack> found;
    for (const std::string& id : ids)
      for (const MprisTrack& track : tracks)
        if (track.id == id) found.push_back(track);
    return found;
  }
  // The suffix " current" appears only when the flag is true; with false the entry ends after the
  // id of the track to insert after.
  void AddTrack(const std::string& uri, const std::string& after, bool current) override {
    calls.push_back("AddTrack " + uri + " " + after + (current ? " current" : ""));
  }
  void RemoveTrack(const std::string& id) override { calls.push_back("RemoveTrack " + id); }
  void GoTo(const std::string& id) override { calls.push_back("GoTo " + id); }

  // The tests edit these fields directly. Nothing here links state to tracks: a test that changes
  // tracks must also raise trackListRevision (for ids or order) or tracksRevision (for metadata)
  // in state itself.
  MprisState state;
  std::vector<MprisTrack> tracks;
  long long positionUs = 0;
  std::vector<std::string> calls;
};

MprisIdentity Identity() { return {"testplayer", "Test Player", "testplayer", {"file"}, {"audio/x-test"}}; }

// Starts a service on the session bus around a FakePlayer. Tests talk to it from the desktop's
// connection, then look at the replies, at player_.calls or at recorded signals.
class MprisService : public testing::Test {
 protected:
  void SetUp() override {
    // The state is filled before Start, so a first Publish with nothing edited since then has no
    // change to report; the Publish test relies on that.
    player_.state.playbackStatus = "Playing";
    player_.state.track = {"/test/track/1", 2500000, "file:///a%20b.mp3", "A B", "Album", {"Artist"}};
    // Track 1 is both the current track and the first of the list. The list starts as 1 2 3, the
    // order the track list tests count from.
    player_.tracks = {player_.state.track, Track(2), Track(3)};
    service_ = CMprisService::Start(player_, Identity());
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a null
    // service_ through Name().
    ASSERT_TRUE(service_) << "no session bus: the suite runs under dbus-run-session";
  }

  // The answer is a D-Bus map that has to be unpacked with qdbus_cast. A reply that carries no map
  // comes out as an empty one, so a failed call shows up as missing values in the checks that
  // follow.
  QVariantMap GetAll(const QString& interface) {
    const QDBusMessage reply = Call(Name(), kPath, kProperties, QStringLiteral("GetAll"), {interface});
    return qdbus_cast<QVariantMap>(reply.arguments().value(0));
  }
  QDBusMessage CallPlayer(const char* method, const QVariantList& arguments = {}) {
    return Call(Name(), kPath, kPlayer, QString::fromLatin1(method), arguments);
  }
  // Asks the service for its name instead of repeating a constant, because the name can carry an
  // instance suffix when the plain one is taken.
  QString Name() const { return QString::fromStdString(service_->GetBusName()); }
  static MprisTrack Track(int n) {
    const std::string number = std::to_string(n);
    return {"/test/track/" + number, n * 1000000LL, "file:///" + number + ".ogg", "Song " + number, "", {}};
  }

  // Declared before service_ so that it is destroyed after it: the service is started on this
  // player and must not outlive it.
  FakePlayer player_;
  std::unique_ptr<CMprisService> service_;
};

TEST_F(MprisService, SaysWhoItIs) {
  EXPECT_EQ(service_->GetBusName(), "org.mpris.MediaPlayer2.testplayer");
  const QVariantMap root = GetAll(QStringLiteral("org.mpris.MediaPlayer2"));
  EXPECT_EQ(root.value("Identity").toString(), "Test Player");
  EXPECT_EQ(root.value("DesktopEntry").toString(), "testplayer");
  EXPECT_EQ(root.value("SupportedUriSchemes").toStringList(), QStringList{"file"});
  EXPECT_EQ(root.value("SupportedMimeTypes").toStringList(), QStringList{"audio/x-test"});
  EXPECT_TRUE(root.value("CanQuit").toBool() && root.value("CanRaise").toBool());
  EXPECT_TRUE(root.value("HasTrackList").toBool());
}

TEST_F(MprisService, PropertiesReadThePlayerWithTheBussTypes) {
  // Set after Start and without a Publish: the value must still be seen, so a property read has to
  // ask the player at that moment.
  player_.positionUs = 1234567;
  const QVariantMap properties = GetAll(kPlayer);
  EXPECT_EQ(properties.value("PlaybackStatus").toString(), "Playing");
  EXPECT_EQ(properties.value("LoopStatus").toString(), "None");
  EXPECT_EQ(properties.value("Position").toLongLong(), 1234567);
  EXPECT_DOUBLE_EQ(properties.value("Rate").toDouble(), 1.0);
  EXPECT_FALSE(properties.value("Shuffle").toBool());
  EXPECT_TRUE(properties.value("CanControl").toBool());
  // Metadata is a map held as a value inside the properties map, so it needs a second qdbus_cast
  // of its own.
  const QVariantMap metadata = qdbus_cast<QVariantMap>(properties.value("Metadata"));
  EXPECT_EQ(qdbus_cast<QDBusObjectPath>(metadata.value("mpris:trackid")).path(), "/test/track/1");
  EXPECT_EQ(metadata.value("mpris:length").toLongLong(), 2500000);
  // The URL keeps its %20 while the title has a real space: the two are separate fields, and the
  // URL must come through unchanged.
  EXPECT_EQ(metadata.value("xesam:url").toString(), "file:///a%20b.mp3");
  EXPECT_EQ(metadata.value("xesam:title").toString(), "A B");
  EXPECT_EQ(qdbus_cast<QStringList>(metadata.value("xesam:artist")), QStringList{"Artist"});
  EXPECT_EQ(metadata.value("xesam:album").toString(), "Album");
  // With no current track the metadata must be an empty map, not a map of empty fields. GetAll is
  // called again because the earlier map is only a snapshot.
  player_.state.track = {};
  EXPECT_TRUE(qdbus_cast<QVariantMap>(GetAll(kPlayer).value("Metadata")).isEmpty());
}

TEST_F(MprisService, CallsAndWritesReachThePlayer) {
  // Call waits for each answer before the next call goes out, so the order of player_.calls below
  // is fixed.
  for (const char* method : {"Play", "Pause", "PlayPause", "Stop", "Next", "Previous"}) CallPlayer(method);
  // The offset is wrapped as a qlonglong because D-Bus matches argument types exactly: a plain int
  // would go out as a 32-bit integer. The value is in microseconds, so this is five seconds back.
  CallPlayer("Seek", {QVariant::fromValue<qlonglong>(-5000000)});
  // The track id has to travel as an object path, which on the bus is a different type from a
  // string.
  CallPlayer("SetPosition",
             {QVariant::fromValue(QDBusObjectPath("/test/track/1")), QVariant::fromValue<qlonglong>(42)});
  CallPlayer("OpenUri", {QStringLiteral("file:///x.mp3")});
  // Set takes the interface, the property name and a variant, hence the QDBusVariant around the
  // value.
  Call(Name(), kPath, kProperties, QStringLiteral("Set"),
       {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.25))});
  Call(Name(), kPath, kProperties, QStringLiteral("Set"),
       {kPlayer, QStringLiteral("LoopStatus"), QVariant::fromValue(QDBusVariant(QStringLiteral("Playlist")))});
  Call(Name(), kPath, QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Raise"));
  Call(Name(), kPath, kProperties, QStringLiteral("Set"),
       {kPlayer, QStringLiteral("Shuffle"), QVariant::fromValue(QDBusVariant(true))});
  Call(Name(), kPath, kTrackList, QStringLiteral("AddTrack"),
       {QStringLiteral("file:///y.ogg"), QVariant::fromValue(QDBusObjectPath("/test/track/2")), true});
  Call(Name(), kPath, kTrackList, QStringLiteral("RemoveTrack"), {QVariant::fromValue(QDBusObjectPath("/test/track/3"))});
  Call(Name(), kPath, kTrackList, QStringLiteral("GoTo"), {QVariant::fromValue(QDBusObjectPath("/test/track/2"))});
  // Comparing the whole vector also shows that no call reached the player twice and that nothing
  // else was recorded.
  EXPECT_EQ(player_.calls,
            (std::vector<std::string>{"Play", "Pause", "PlayPause", "Stop", "Next", "Previous", "Seek -5000000",
                                      "SetPosition /test/track/1 42", "OpenUri file:///x.mp3", "Volume 0.250000",
                                      "LoopStatus Playlist", "Raise", "Shuffle on",
                                      "AddTrack file:///y.ogg /test/track/2 current", "RemoveTrack /test/track/3",
                                      "GoTo /test/track/2"}));
}

// A text longer than any path or URI of one is refused at once with an
// error, whichever method brings it, and a property write that brings one
// is dropped; one of that length still reaches the player.
TEST_F(MprisService, TextsLongerThanAnyPathAreRefusedWithAnError) {
  const QString longest = QStringLiteral("file:///") + QString(kMprisLongestText - 8, QLatin1Char('a'));
  const QString tooLong = longest + QLatin1Char('a');
  const QString longPath = QStringLiteral("/") + QString(kMprisLongestText, QLatin1Char('t'));
  auto trackList = [&](const char* method, const QVariantList& arguments) {
    return Call(Name(), kPath, kTrackList, QString::fromLatin1(method), arguments);
  };
  auto loopStatus = [&](const QString& status) {
    return Call(Name(), kPath, kProperties, QStringLiteral("Set"),
                {kPlayer, QStringLiteral("LoopStatus"), QVariant::fromValue(QDBusVariant(status))});
  };
  // Each call is kept as a function and made inside the loop, so its reply is checked, and
  // labelled on failure, before the next one is sent.
  const struct {
    const char* what;
    std::function<QDBusMessage()> call;
  } cases[] = {
      {"OpenUri", [&] { return CallPlayer("OpenUri", {tooLong}); }},
      {"OpenUri of multi-byte characters", [&] {
         // Only about half as many characters as the limit, but U+97F3 takes three bytes in UTF-8,
         // which makes about one and a half times the limit in bytes. The case holds only if the
         // length is counted in bytes, not in characters.
         return CallPlayer("OpenUri", {QStringLiteral("file:///") + QString(kMprisLongestText / 2, QChar(0x97F3))});
       }},
      {"SetPosition",
       [&] {
         return CallPlayer("SetPosition",
                           {QVariant::fromValue(QDBusObjectPath(longPath)), QVariant::fromValue<qlonglong>(1)});
       }},
      {"AddTrack", [&] { return trackList("AddTrack", {tooLong, QVariant::fromValue(QDBusObjectPath("/t")), false}); }},
      {"AddTrack after a long id",
       [&] {
         return trackList("AddTrack",
                              {QStringLiteral("file:///y.ogg"), QVariant::fromValue(QDBusObjectPath(longPath)), false});
       }},
      {"RemoveTrack", [&] { return trackList("RemoveTrack", {QVariant::fromValue(QDBusObjectPath(longPath))}); }},
      {"GoTo", [&] { return trackList("GoTo", {QVariant::fromValue(QDBusObjectPath(longPath))}); }},
      {"GetTracksMetadata",
       [&] {
         // The first id is valid and held by the player; one overlong id in the list is enough to
         // have the whole call refused.
         const QList<QDBusObjectPath> ids{QDBusObjectPath("/test/track/1"), QDBusObjectPath(longPath)};
         return trackList("GetTracksMetadata", {QVariant::fromValue(ids)});
       }},
  };
  for (const auto& c : cases) {
    const QDBusMessage reply = c.call();
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.what;
    EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs") << c.what;
  }
  // The reply is not looked at here; what counts is that the write does not reach the player,
  // which the next line checks.
  loopStatus(QString(kMprisLongestText + 1, QLatin1Char('N')));
  // Must come before the accepted OpenUri, which adds an entry. GetTracksMetadata is not recorded
  // by the fake, so for that method only the error reply above shows the refusal.
  EXPECT_TRUE(player_.calls.empty());
  EXPECT_EQ(CallPlayer("OpenUri", {longest}).type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(player_.calls, std::vector<std::string>{"OpenUri " + longest.toStdString()});
}

// A call of 70 MB, more than libdbus lets a connection hold before it
// stops reading (63 MiB), is refused, and the calls after it are answered:
// the bus is not left unanswered for good.
TEST_F(MprisService, AHugeCallLeavesTheBusAnswering) {
  // The URI is 70,000,008 bytes long, while 63 MiB is 66,060,288, so the message crosses that mark
  // with its text alone.
  const QDBusMessage refused = CallPlayer("OpenUri", {QStringLiteral("file:///") + QString(70000000, QLatin1Char('a'))});
  EXPECT_EQ(refused.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
  EXPECT_EQ(CallPlayer("Play").type(), QDBusMessage::ReplyMessage);
  // A single entry: the refused OpenUri left no trace in the player.
  EXPECT_EQ(player_.calls, std::vector<std::string>{"Play"});
}

// Ten thousand calls sent at once, as a runaway client does: each reaches
// the player once, in order, and the bus answers the next call.
TEST_F(MprisService, AFloodOfCallsIsServedInOrder) {
  constexpr int kCalls = 10000;
  std::vector<QDBusPendingCall> pending;
  for (int i = 0; i < kCalls; ++i) {
    // Built by hand instead of through CallPlayer, which would wait for each answer and so never
    // have more than one call under way.
    QDBusMessage call = QDBusMessage::createMethodCall(Name(), kPath, kPlayer, QStringLiteral("Seek"));
    call.setArguments({QVariant::fromValue<qlonglong>(i)});
    // The timeout is a minute, since the last calls wait behind thousands of others before they
    // are answered.
    pending.push_back(DesktopConnection().asyncCall(call, 60000));
  }
  // The service answers from this same thread, so the wait has to keep the event loop running; a
  // blocking wait would stop the very answers it waits for.
  for (const QDBusPendingCall& call : pending)
    while (!call.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Fatal, because front and back must not be used on an empty vector. Each call carries its own
  // number, so the first and last entries show the ends of the sequence in place.
  ASSERT_EQ(player_.calls.size(), static_cast<std::size_t>(kCalls));
  EXPECT_EQ(player_.calls.front(), "Seek 0");
  EXPECT_EQ(player_.calls.back(), "Seek " + std::to_string(kCalls - 1));
  EXPECT_EQ(CallPlayer("Play").type(), QDBusMessage::ReplyMessage);
}

TEST_F(MprisService, PublishSendsOnlyWhatChangedAndSeekedAfterAJump) {
  SignalRecorder seen;
  seen.Watch(Name(), kPath, kProperties, QStringLiteral("PropertiesChanged"));
  seen.Watch(Name(), kPath, kPlayer, QStringLiteral("Seeked"));
  RunEvents(100);
  service_->Publish(false);
  // There is no signal to wait for when none is expected, so the test lets events run for a fixed
  // time and then looks.
  RunEvents(200);
  EXPECT_TRUE(seen.received.empty()) << "nothing changed";
  player_.state.playbackStatus = "Paused";
  player_.state.volume = 0.5;
  player_.positionUs = 999;  // the position is never a change
  // Two properties changed before one Publish, and they must arrive together in one signal.
  service_->Publish(false);
  RunEvents(200);
  ASSERT_EQ(seen.received.size(), 1u);
  // The arguments of PropertiesChanged are the interface name, the map of changed values and the
  // list of invalidated names.
  const QList<QVariant> arguments = seen.received[0].arguments();
  EXPECT_EQ(arguments.value(0).toString(), kPlayer);
  const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.value(1));
  // A QVariantMap keeps its keys sorted, so the expected list is alphabetical. Matching it exactly
  // also shows that the new Position was left out.
  EXPECT_EQ(changed.keys(), (QStringList{"PlaybackStatus", "Volume"}));
  EXPECT_EQ(changed.value("PlaybackStatus").toString(), "Paused");
  player_.positionUs = 7000000;
  // Passing true announces a jump. The state is the same as at the last Publish, so Seeked is the
  // only new signal, and it carries the position read from the player.
  service_->Publish(true);
  RunEvents(200);
  ASSERT_EQ(seen.received.size(), 2u);
  EXPECT_EQ(seen.received[1].member(), "Seeked");
  EXPECT_EQ(seen.received[1].arguments().value(0).toLongLong(), 7000000);
}

TEST_F(MprisService, TrackListGivesTheTracksAndTheirMetadata) {
  const QVariantMap properties = GetAll(kTrackList);
  EXPECT_TRUE(properties.value("CanEditTracks").toBool());
  const auto tracks = qdbus_cast<QList<QDBusObjectPath>>(properties.value("Tracks"));
  // Fatal, since tracks[2] is read next.
  ASSERT_EQ(tracks.size(), 3);
  EXPECT_EQ(tracks[2].path(), "/test/track/3");
  const QDBusMessage reply =
      Call(Name(), kPath, kTrackList, QStringLiteral("GetTracksMetadata"),
           {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/test/track/3"), QDBusObjectPath("/x/y")})});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  const auto metadata = qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0));
  ASSERT_EQ(metadata.size(), 1);  // an id it does not hold is left out
  EXPECT_EQ(metadata[0].value("xesam:title").toString(), "Song 3");
  EXPECT_EQ(metadata[0].value("mpris:length").toLongLong(), 3000000);
}

// A track added or removed is told alone, many changes or a new order as
// a new list, new metadata of a track as its change.
TEST_F(MprisService, TrackListChangesAreSignalled) {
  // One recorder watches all four signals, so the order in received is their order across the
  // different kinds. It is never cleared, and the expected counts below are running totals: 2, 3,
  // 4.
  SignalRecorder seen;
  for (const char* name : {"TrackAdded", "TrackRemoved", "TrackListReplaced", "TrackMetadataChanged"})
    seen.Watch(Name(), kPath, kTrackList, QString::fromLatin1(name));
  RunEvents(100);
  player_.tracks.erase(player_.tracks.begin() + 1);       // 1 3
  player_.tracks.insert(player_.tracks.begin(), Track(4));  // 4 1 3
  // Editing tracks does not touch the revision, so the test raises it as a real player would have
  // to.
  ++player_.state.trackListRevision;
  service_->Publish(false);
  RunEvents(200);
  // One removal and one addition in the same Publish are still told one by one, the removal first.
  ASSERT_EQ(seen.received.size(), 2u);
  EXPECT_EQ(seen.received[0].member(), "TrackRemoved");
  EXPECT_EQ(qdbus_cast<QDBusObjectPath>(seen.received[0].arguments().value(0)).path(), "/test/track/2");
  EXPECT_EQ(seen.received[1].member(), "TrackAdded");
  // The second argument of TrackAdded is the track the new one follows. Track 4 went in at the
  // front, so there is none, and kMprisNoTrack stands in its place.
  EXPECT_EQ(qdbus_cast<QDBusObjectPath>(seen.received[1].arguments().value(1)).path(), kMprisNoTrack);

  // The ids stay the same and only their order changes, which added and removed signals could not
  // express.
  std::swap(player_.tracks[0], player_.tracks[2]);  // 3 1 4
  ++player_.state.trackListRevision;
  service_->Publish(false);
  RunEvents(200);
  ASSERT_EQ(seen.received.size(), 3u);
  EXPECT_EQ(seen.received[2].member(), "TrackListReplaced");
  // The second argument of TrackListReplaced is the current track, still the one SetUp put in
  // state.track.
  EXPECT_EQ(qdbus_cast<QDBusObjectPath>(seen.received[2].arguments().value(1)).path(), "/test/track/1");

  // After the swap, index 2 holds track 4. Its id and place stay as they are, so tracksRevision is
  // raised here and not trackListRevision.
  player_.tracks[2].title = "Renamed";
  ++player_.state.tracksRevision;
  service_->Publish(false);
  RunEvents(200);
  ASSERT_EQ(seen.received.size(), 4u);
  EXPECT_EQ(seen.received[3].member(), "TrackMetadataChanged");
  // The first argument is the track's id, the second its whole new metadata.
  EXPECT_EQ(qdbus_cast<QVariantMap>(seen.received[3].arguments().value(1)).value("xesam:title").toString(), "Renamed");
}

// Another copy of the player (another program folder) has the name.
TEST(MprisServiceNextToAnother, TakesAnInstanceName) {
  const QString taken = QStringLiteral("org.mpris.MediaPlayer2.testplayer");
  // The desktop's connection takes the plain name first, so the service finds it owned by another
  // connection.
  ASSERT_TRUE(DesktopConnection().registerService(taken));
  FakePlayer player;
  const auto service = CMprisService::Start(player, Identity());
  // The name is given back before the assertion: a fatal failure returns at once, and a name still
  // held would change the bus name later tests expect.
  DesktopConnection().unregisterService(taken);
  ASSERT_TRUE(service);
  // The service runs in the test's own process, so getpid gives the number in its suffix.
  EXPECT_EQ(service->GetBusName(), "org.mpris.MediaPlayer2.testplayer.instance" + std::to_string(getpid()));
}

TEST(MprisServiceWithoutABus, DoesNotStart) {
  ScopedEnvironment noAddress("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  // Clearing the address alone is not enough, as libdbus can also find a session bus through a
  // socket in the runtime directory.
  ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
  FakePlayer player;
  // Start reports a missing bus by returning null, the same result the fixture's SetUp tests for.
  EXPECT_EQ(CMprisService::Start(player, Identity()), nullptr);
}

}  // namespace
