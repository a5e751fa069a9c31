/*
 * Turns the player's plain C++ values into Qt D-Bus types, and the bus's arguments back into
 * standard strings. The root adaptor copies the identity once, when it is built; the track list
 * asks the player anew on each call. The adaptors hold the player by reference, so it must outlive
 * them.
 */
#include "kit/mpris/mpris_adaptors.h"

#include <QDBusError>
#include <QDBusMetaType>

#include "kit/mpris/mpris_service.h"

namespace {

QStringList ToStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

}  // namespace

QVariantMap MetadataOf(const MprisTrack& track) {
  QVariantMap metadata;
  // No id means no track, told by an empty map; otherwise id, URL and title are present, even if
  // the last two are empty.
  if (track.id.empty()) return metadata;
  metadata[QStringLiteral("mpris:trackid")] = QVariant::fromValue(QDBusObjectPath(QString::fromStdString(track.id)));
  if (track.lengthUs > 0) metadata[QStringLiteral("mpris:length")] = static_cast<qlonglong>(track.lengthUs);
  metadata[QStringLiteral("xesam:url")] = QString::fromStdString(track.url);
  metadata[QStringLiteral("xesam:title")] = QString::fromStdString(track.title);
  if (!track.artists.empty()) metadata[QStringLiteral("xesam:artist")] = ToStringList(track.artists);
  if (!track.album.empty()) metadata[QStringLiteral("xesam:album")] = QString::fromStdString(track.album);
  return metadata;
}

CMprisRootAdaptor::CMprisRootAdaptor(QObject* parent, IMprisPlayer& player, const MprisIdentity& identity)
    : QDBusAbstractAdaptor(parent),
      player_(player),
      identity_(QString::fromStdString(identity.identity)),
      desktopEntry_(QString::fromStdString(identity.desktopEntry)),
      uriSchemes_(ToStringList(identity.uriSchemes)),
      mimeTypes_(ToStringList(identity.mimeTypes)) {}

CMprisPlayerAdaptor::CMprisPlayerAdaptor(CMprisObject* parent, IMprisPlayer& player)
    : QDBusAbstractAdaptor(parent), object_(*parent), player_(player) {}

// Counted in characters first, so a huge text costs no conversion.
bool RefusedText(CMprisObject& object, const QString& text) {
  // UTF-8 needs at least one byte per UTF-16 unit, so too many units already means too many bytes.
  // The second test catches texts that grow: 3000 letters "é" are 6000 bytes.
  if (text.size() <= kMprisLongestText && text.toUtf8().size() <= kMprisLongestText) return false;
  const QString why = QStringLiteral("a text of %1 characters: no path or URI is longer than %2 bytes");
  // Outside a D-Bus call there is nobody to answer; the result alone tells of the refusal.
  if (object.calledFromDBus())
    object.sendErrorReply(QDBusError::InvalidArgs, why.arg(text.size()).arg(kMprisLongestText));
  return true;
}

CMprisTrackListAdaptor::CMprisTrackListAdaptor(CMprisObject* parent, IMprisPlayer& player)
    : QDBusAbstractAdaptor(parent), object_(*parent), player_(player) {}

QList<QDBusObjectPath> CMprisTrackListAdaptor::Tracks() const {
  QList<QDBusObjectPath> ids;
  for (const std::string& id : player_.GetTrackIds()) ids << QDBusObjectPath(QString::fromStdString(id));
  return ids;
}

QList<QVariantMap> CMprisTrackListAdaptor::GetTracksMetadata(const QList<QDBusObjectPath>& ids) {
  std::vector<std::string> asked;
  for (const QDBusObjectPath& id : ids) {
    // One overlong id refuses the whole request. The error is already sent, so Qt ignores the
    // empty list returned here.
    if (Refused(id.path())) return {};
    asked.push_back(id.path().toStdString());
  }
  QList<QVariantMap> metadata;
  for (const MprisTrack& track : player_.GetTracksMetadata(asked)) metadata << MetadataOf(track);
  return metadata;
}

// Qt D-Bus can carry these two list types, used by the track list's property, slot and signal,
// only once they are registered.
void RegisterMprisTypes() {
  qDBusRegisterMetaType<QList<QDBusObjectPath>>();
  qDBusRegisterMetaType<QList<QVariantMap>>();
}
