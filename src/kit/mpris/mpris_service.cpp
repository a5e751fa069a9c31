#include "kit/mpris/mpris_service.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <map>
#include <set>

#include "kit/desktop/session_bus.h"
#include "kit/mpris/mpris_adaptors.h"

namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kTrackListInterface = QStringLiteral("org.mpris.MediaPlayer2.TrackList");
// More changes at once than this are told as a new track list.
constexpr std::size_t kMostSingleChanges = 50;

// The properties that changed between two states, as the bus names them.
// Position is not among them: clients follow it from the playback status
// and the Seeked signal.
QVariantMap ChangedProperties(const MprisState& before, const MprisState& now) {
  QVariantMap changed;
  auto put = [&](const char* name, bool differs, const QVariant& value) {
    if (differs) changed[QString::fromLatin1(name)] = value;
  };
  put("PlaybackStatus", before.playbackStatus != now.playbackStatus, QString::fromStdString(now.playbackStatus));
  put("LoopStatus", before.loopStatus != now.loopStatus, QString::fromStdString(now.loopStatus));
  put("Shuffle", before.shuffle != now.shuffle, now.shuffle);
  put("Volume", before.volume != now.volume, now.volume);
  put("Metadata", !(before.track == now.track), MetadataOf(now.track));
  put("CanGoNext", before.canGoNext != now.canGoNext, now.canGoNext);
  put("CanGoPrevious", before.canGoPrevious != now.canGoPrevious, now.canGoPrevious);
  put("CanPlay", before.canPlay != now.canPlay, now.canPlay);
  put("CanPause", before.canPause != now.canPause, now.canPause);
  put("CanSeek", before.canSeek != now.canSeek, now.canSeek);
  return changed;
}

// False when another connection owns the name, which Start takes as the cue to try the next one.
bool TakeName(const QString& name) {
  return QDBusConnection::sessionBus().registerService(name);
}

// libdbus stops reading a connection while the messages it received and
// nobody has freed hold more than 63 MiB, and Qt D-Bus never has it read
// again: one call that large (a 70 MB URI) left the bus unanswered for
// good. With room for two of the largest messages the protocol allows, the
// connection always reads on; such a call is refused at once and its
// memory goes back.
void MakeRoomForTheLargestMessages(const QDBusConnection& bus) {
  if (auto* connection = static_cast<DBusConnection*>(bus.internalPointer()))
    dbus_connection_set_max_received_size(connection, 2L * DBUS_MAXIMUM_MESSAGE_LENGTH);
}

QDBusObjectPath PathOf(const std::string& id) { return QDBusObjectPath(QString::fromStdString(id)); }

QList<QDBusObjectPath> PathsOf(const std::vector<std::string>& ids) {
  QList<QDBusObjectPath> paths;
  for (const std::string& id : ids) paths << PathOf(id);
  return paths;
}

// The ids both lists hold, in each list's order.
std::vector<std::string> Kept(const std::vector<std::string>& ids, const std::set<std::string>& other) {
  std::vector<std::string> kept;
  for (const std::string& id : ids)
    if (other.count(id) != 0) kept.push_back(id);
  return kept;
}

void SendTracksInvalidated() {
  QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                   QStringLiteral("PropertiesChanged"));
  signal << kTrackListInterface << QVariantMap() << QStringList{QStringLiteral("Tracks")};
  QDBusConnection::sessionBus().send(signal);
}

}  // namespace

// The object on the bus, its adaptors (its children) and what the bus was
// last told.
struct CMprisService::Objects {
  explicit Objects(IMprisPlayer& p) : player(p), published(p.GetState()) {
    trackIds = player.GetTrackIds();
    KeepTracks(player.GetTracksMetadata(trackIds));
  }
  void KeepTracks(const std::vector<MprisTrack>& metadata) {
    tracks.clear();
    for (const MprisTrack& track : metadata) tracks[track.id] = track;
  }
  void PublishTrackList();
  void PublishTrackMetadata();

  IMprisPlayer& player;
  CMprisObject root;
  CMprisPlayerAdaptor* playerAdaptor = nullptr;
  CMprisTrackListAdaptor* trackListAdaptor = nullptr;
  MprisState published;
  // What the bus was last told of the track list.
  std::vector<std::string> trackIds;
  std::map<std::string, MprisTrack> tracks;
};

// Tracks removed and added, each with its own signal, while the others
// keep their order; any other change, or many at once, as a new list.
void CMprisService::Objects::PublishTrackList() {
  const std::vector<std::string> now = player.GetTrackIds();
  const std::set<std::string> before(trackIds.begin(), trackIds.end());
  const std::set<std::string> after(now.begin(), now.end());
  const std::vector<std::string> stayed = Kept(trackIds, after);
  std::vector<std::string> added;
  for (const std::string& id : now)
    if (before.count(id) == 0) added.push_back(id);
  const std::size_t removed = trackIds.size() - stayed.size();
  const std::vector<MprisTrack> metadata = player.GetTracksMetadata(now);
  if (stayed != Kept(now, before) || added.size() + removed > kMostSingleChanges) {
    const std::string current = published.track.id.empty() ? kMprisNoTrack : published.track.id;
    emit trackListAdaptor->TrackListReplaced(PathsOf(now), PathOf(current));
  } else {
    for (const std::string& id : trackIds)
      if (after.count(id) == 0) emit trackListAdaptor->TrackRemoved(PathOf(id));
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (before.count(now[i]) != 0) continue;
      const auto track = std::find_if(metadata.begin(), metadata.end(), [&](const MprisTrack& t) { return t.id == now[i]; });
      if (track == metadata.end()) continue;
      emit trackListAdaptor->TrackAdded(MetadataOf(*track), PathOf(i == 0 ? kMprisNoTrack : now[i - 1]));
    }
  }
  SendTracksInvalidated();
  trackIds = now;
  KeepTracks(metadata);
}

void CMprisService::Objects::PublishTrackMetadata() {
  const std::vector<MprisTrack> metadata = player.GetTracksMetadata(trackIds);
  for (const MprisTrack& track : metadata) {
    const auto known = tracks.find(track.id);
    if (known != tracks.end() && !(known->second == track))
      emit trackListAdaptor->TrackMetadataChanged(PathOf(track.id), MetadataOf(track));
  }
  KeepTracks(metadata);
}

std::unique_ptr<CMprisService> CMprisService::Start(IMprisPlayer& player, const MprisIdentity& identity) {
  if (!session_bus::IsAvailable()) return nullptr;
  RegisterMprisTypes();
  auto objects = std::make_unique<Objects>(player);
  new CMprisRootAdaptor(&objects->root, player, identity);
  objects->playerAdaptor = new CMprisPlayerAdaptor(&objects->root, player);
  objects->trackListAdaptor = new CMprisTrackListAdaptor(&objects->root, player);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(kObjectPath, &objects->root, QDBusConnection::ExportAdaptors)) return nullptr;
  MakeRoomForTheLargestMessages(bus);
  QString name = QStringLiteral("org.mpris.MediaPlayer2.") + QString::fromStdString(identity.busName);
  if (!TakeName(name)) {
    name += QStringLiteral(".instance") + QString::number(getpid());
    if (!TakeName(name)) {
      bus.unregisterObject(kObjectPath);
      return nullptr;
    }
  }
  return std::unique_ptr<CMprisService>(new CMprisService(name.toStdString(), std::move(objects)));
}

CMprisService::CMprisService(std::string busName, std::unique_ptr<Objects> objects)
    : busName_(std::move(busName)), objects_(std::move(objects)) {}

CMprisService::~CMprisService() {
  // This body runs before objects_ is destroyed, so the object leaves the bus while root still
  // exists.
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(QString::fromStdString(busName_));
  bus.unregisterObject(kObjectPath);
}

void CMprisService::Publish(bool seeked) {
  const MprisState now = objects_->player.GetState();
  const QVariantMap changed = ChangedProperties(objects_->published, now);
  const bool listChanged = now.trackListRevision != objects_->published.trackListRevision;
  const bool tracksChanged = now.tracksRevision != objects_->published.tracksRevision;
  objects_->published = now;
  if (listChanged)
    objects_->PublishTrackList();
  else if (tracksChanged)
    objects_->PublishTrackMetadata();
  if (!changed.isEmpty()) {
    QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
  }
  if (seeked) emit objects_->playerAdaptor->Seeked(objects_->player.GetPositionUs());
}
