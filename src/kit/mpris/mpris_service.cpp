#include "kit/mpris/mpris_service.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>

#include "kit/desktop/session_bus.h"
#include "kit/mpris/mpris_adaptors.h"

namespace {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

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
  put("Volume", before.volume != now.volume, now.volume);
  put("Metadata", !(before.track == now.track), MetadataOf(now.track));
  put("CanGoNext", before.canGoNext != now.canGoNext, now.canGoNext);
  put("CanGoPrevious", before.canGoPrevious != now.canGoPrevious, now.canGoPrevious);
  put("CanPlay", before.canPlay != now.canPlay, now.canPlay);
  put("CanPause", before.canPause != now.canPause, now.canPause);
  put("CanSeek", before.canSeek != now.canSeek, now.canSeek);
  return changed;
}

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

}  // namespace

// The object on the bus, its adaptors (its children) and what the bus was
// last told.
struct CMprisService::Objects {
  explicit Objects(IMprisPlayer& p) : player(p), published(p.GetState()) {}
  IMprisPlayer& player;
  CMprisObject root;
  CMprisPlayerAdaptor* playerAdaptor = nullptr;
  MprisState published;
};

std::unique_ptr<CMprisService> CMprisService::Start(IMprisPlayer& player, const MprisIdentity& identity) {
  if (!session_bus::IsAvailable()) return nullptr;
  auto objects = std::make_unique<Objects>(player);
  new CMprisRootAdaptor(&objects->root, player, identity);
  objects->playerAdaptor = new CMprisPlayerAdaptor(&objects->root, player);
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
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(QString::fromStdString(busName_));
  bus.unregisterObject(kObjectPath);
}

void CMprisService::Publish(bool seeked) {
  const MprisState now = objects_->player.GetState();
  const QVariantMap changed = ChangedProperties(objects_->published, now);
  objects_->published = now;
  if (!changed.isEmpty()) {
    QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
  }
  if (seeked) emit objects_->playerAdaptor->Seeked(objects_->player.GetPositionUs());
}
