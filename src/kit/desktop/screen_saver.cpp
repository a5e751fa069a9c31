/*
 * Asks the desktop's screen saver service to stay off and gives the request back later. SetHeld
 * records the wish in held_ and sends the matching call. The service's token arrives
 * asynchronously, so the reply handler compares it with the wish at that moment and either keeps
 * it in cookie_ or returns it.
 */
#include "kit/desktop/screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "kit/desktop/session_bus.h"

namespace {

QDBusMessage ScreenSaverCall(const char* method) {
  return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                        QStringLiteral("/org/freedesktop/ScreenSaver"),
                                        QStringLiteral("org.freedesktop.ScreenSaver"), QString::fromLatin1(method));
}

}  // namespace

CScreenSaverInhibitor::CScreenSaverInhibitor(std::string reason)
    : reason_(std::move(reason)), calls_(std::make_unique<QObject>()) {}

CScreenSaverInhibitor::~CScreenSaverInhibitor() { SetHeld(false); }

void CScreenSaverInhibitor::SetHeld(bool held) {
  if (held == held_) return;
  // Set before the request goes out, because the reply handler reads it.
  held_ = held;
  if (held) {
    Inhibit();
  } else if (cookie_ != 0) {
    // With no token yet there is nothing to return here; a pending reply sees held_ false and
    // returns its own.
    UnInhibit(cookie_);
    cookie_ = 0;
  }
}

// The token comes later; if we let go meanwhile, it is given back at once.
void CScreenSaverInhibitor::Inhibit() {
  if (!session_bus::IsAvailable()) return;
  QDBusMessage call = ScreenSaverCall("Inhibit");
  call << QStringLiteral("Bramble") << QString::fromStdString(reason_);
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), calls_.get());
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this](QDBusPendingCallWatcher* finished) {
    const QDBusPendingReply<uint> reply = *finished;
    finished->deleteLater();
    // held_ stays true after an error, so no new request is made until the caller lets go and
    // holds again.
    if (reply.isError()) return;
    // Hold, release and hold again before any reply sends two requests: if tokens 7 and 8 arrive,
    // 7 is kept and 8 is returned, so one release is enough.
    if (held_ && cookie_ == 0) cookie_ = reply.value();
    else UnInhibit(reply.value());
  });
}

void CScreenSaverInhibitor::UnInhibit(unsigned cookie) {
  if (!session_bus::IsAvailable()) return;
  QDBusMessage call = ScreenSaverCall("UnInhibit");
  call << cookie;
  QDBusConnection::sessionBus().send(call);
}
