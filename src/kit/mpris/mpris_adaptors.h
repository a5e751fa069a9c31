// The three MPRIS interfaces as Qt D-Bus adaptors over an IMprisPlayer:
// properties read the player's state when asked, methods call it. Only
// the kit's MPRIS service uses them.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

#include "kit/mpris/mpris_player.h"

// The player's metadata as the bus carries it (a{sv}).
QVariantMap MetadataOf(const MprisTrack& track);

class CMprisRootAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ CanQuit)
  Q_PROPERTY(bool CanRaise READ CanRaise)
  Q_PROPERTY(bool HasTrackList READ HasTrackList)
  Q_PROPERTY(QString Identity READ Identity)
  Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)

 public:
  CMprisRootAdaptor(QObject* parent, IMprisPlayer& player, const MprisIdentity& identity);

  bool CanQuit() const { return true; }
  bool CanRaise() const { return true; }
  bool HasTrackList() const { return true; }
  QString Identity() const { return identity_; }
  QString DesktopEntry() const { return desktopEntry_; }
  QStringList SupportedUriSchemes() const { return uriSchemes_; }
  QStringList SupportedMimeTypes() const { return mimeTypes_; }

 public Q_SLOTS:
  // Qt offers public slots as bus methods under their own names, so renaming one changes the
  // interface that clients call.
  void Raise() { player_.Raise(); }
  void Quit() { player_.Quit(); }

 private:
  // Held by reference and not owned: the player must outlive the adaptor.
  IMprisPlayer& player_;
  QString identity_, desktopEntry_;
  QStringList uriSchemes_, mimeTypes_;
};

// The object on the bus whose interfaces the adaptors are: Qt D-Bus gives
// it the context of the call being served, so an adaptor can answer with
// an error.
class CMprisObject : public QObject, public QDBusContext {
  Q_OBJECT
};

// True, and the caller answered with an error, when text is longer than
// any path or URI of one: such a text never reaches the player.
bool RefusedText(CMprisObject& object, const QString& text);

// Texts longer than any path or URI of one are answered with an error.
class CMprisPlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
  Q_PROPERTY(QString LoopStatus READ LoopStatus WRITE SetLoopStatus)
  Q_PROPERTY(double Rate READ Rate)
  Q_PROPERTY(bool Shuffle READ Shuffle WRITE SetShuffle)
  Q_PROPERTY(QVariantMap Metadata READ Metadata)
  Q_PROPERTY(double Volume READ Volume WRITE SetVolume)
  Q_PROPERTY(qlonglong Position READ Position)
  Q_PROPERTY(double MinimumRate READ Rate)
  Q_PROPERTY(double MaximumRate READ Rate)
  Q_PROPERTY(bool CanGoNext READ CanGoNext)
  Q_PROPERTY(bool CanGoPrevious READ CanGoPrevious)
  Q_PROPERTY(bool CanPlay READ CanPlay)
  Q_PROPERTY(bool CanPause READ CanPause)
  Q_PROPERTY(bool CanSeek READ CanSeek)
  Q_PROPERTY(bool CanControl READ CanControl)

 public:
  CMprisPlayerAdaptor(CMprisObject* parent, IMprisPlayer& player);

  QString PlaybackStatus() const { return QString::fromStdString(player_.GetState().playbackStatus); }
  QString LoopStatus() const { return QString::fromStdString(player_.GetState().loopStatus); }
  void SetLoopStatus(const QString& status) {
    if (!Refused(status)) player_.SetLoopStatus(status.toStdString());
  }
  double Rate() const { return 1.0; }
  bool Shuffle() const { return player_.GetState().shuffle; }
  void SetShuffle(bool shuffle) { player_.SetShuffle(shuffle); }
  QVariantMap Metadata() const { return MetadataOf(player_.GetState().track); }
  double Volume() const { return player_.GetState().volume; }
  void SetVolume(double volume) { player_.SetVolume(volume); }
  qlonglong Position() const { return player_.GetPositionUs(); }
  bool CanGoNext() const { return player_.GetState().canGoNext; }
  bool CanGoPrevious() const { return player_.GetState().canGoPrevious; }
  bool CanPlay() const { return player_.GetState().canPlay; }
  bool CanPause() const { return player_.GetState().canPause; }
  bool CanSeek() const { return player_.GetState().canSeek; }
  bool CanControl() const { return true; }

 public Q_SLOTS:
  void Next() { player_.Next(); }
  void Previous() { player_.Previous(); }
  void Pause() { player_.Pause(); }
  void PlayPause() { player_.PlayPause(); }
  void Stop() { player_.Stop(); }
  void Play() { player_.Play(); }
  void Seek(qlonglong offset) { player_.Seek(offset); }
  void SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    if (!Refused(trackId.path())) player_.SetPosition(trackId.path().toStdString(), position);
  }
  void OpenUri(const QString& uri) {
    if (!Refused(uri)) player_.OpenUri(uri.toStdString());
  }

 Q_SIGNALS:
  // No method here emits this; Qt relays it to the bus when the adaptor's user does.
  void Seeked(qlonglong Position);

 private:
  bool Refused(const QString& text) { return RefusedText(object_, text); }

  CMprisObject& object_;
  IMprisPlayer& player_;
};

// Track ids and URIs longer than any path or URI of one are answered with
// an error.
class CMprisTrackListAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.TrackList")
  Q_PROPERTY(QList<QDBusObjectPath> Tracks READ Tracks)
  Q_PROPERTY(bool CanEditTracks READ CanEditTracks)

 public:
  CMprisTrackListAdaptor(CMprisObject* parent, IMprisPlayer& player);

  QList<QDBusObjectPath> Tracks() const;
  bool CanEditTracks() const { return true; }

 public Q_SLOTS:
  QList<QVariantMap> GetTracksMetadata(const QList<QDBusObjectPath>& ids);
  void AddTrack(const QString& uri, const QDBusObjectPath& afterTrack, bool setAsCurrent) {
    if (!Refused(uri) && !Refused(afterTrack.path()))
      player_.AddTrack(uri.toStdString(), afterTrack.path().toStdString(), setAsCurrent);
  }
  void RemoveTrack(const QDBusObjectPath& trackId) {
    if (!Refused(trackId.path())) player_.RemoveTrack(trackId.path().toStdString());
  }
  void GoTo(const QDBusObjectPath& trackId) {
    if (!Refused(trackId.path())) player_.GoTo(trackId.path().toStdString());
  }

 Q_SIGNALS:
  void TrackListReplaced(const QList<QDBusObjectPath>& Tracks, const QDBusObjectPath& CurrentTrack);
  void TrackAdded(const QVariantMap& Metadata, const QDBusObjectPath& AfterTrack);
  void TrackRemoved(const QDBusObjectPath& TrackId);
  void TrackMetadataChanged(const QDBusObjectPath& TrackId, const QVariantMap& Metadata);

 private:
  bool Refused(const QString& text) { return RefusedText(object_, text); }

  CMprisObject& object_;
  IMprisPlayer& player_;
};

// Registers the track list's D-Bus types with Qt (once is enough).
void RegisterMprisTypes();
