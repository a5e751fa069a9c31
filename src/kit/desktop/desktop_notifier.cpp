/*
 * Posts a notification over D-Bus without waiting for the server. Notify returns at once, and a
 * watcher owned by calls_ later looks at the answer, of which only an error is reported.
 */
#include "kit/desktop/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>

#include "kit/desktop/session_bus.h"

CDesktopNotifier::CDesktopNotifier() : calls_(std::make_unique<QObject>()) {}

CDesktopNotifier::~CDesktopNotifier() = default;

void CDesktopNotifier::Notify(const std::string& summary, const std::string& body,
                              std::function<void()> onUnanswered) {
  // On this path the callback runs before Notify returns, so callers must be ready for that.
  if (!session_bus::IsAvailable()) {
    if (onUnanswered) onUnanswered();
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // The order and types must match the server's method: 0u replaces no earlier notification, and
  // -1 leaves the display time to the server.
  call << QStringLiteral("Bramble") << 0u << QStringLiteral("bramble") << QString::fromStdString(summary)
       << QString::fromStdString(body) << QStringList() << QVariantMap() << -1;
  // As a child of calls_, the watcher dies with the notifier, and onUnanswered can't run after
  // that.
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), calls_.get());
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [onUnanswered = std::move(onUnanswered)](QDBusPendingCallWatcher* finished) {
                     if (finished->isError() && onUnanswered) onUnanswered();
                     // Deferred because the watcher is still emitting the signal that runs this
                     // code.
                     finished->deleteLater();
                   });
}
