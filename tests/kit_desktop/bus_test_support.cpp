/*
 * Plays the desktop's side of the session bus inside the test process. Calls, recorded signals and
 * fake services all go through one shared connection, and waiting is done by running the event
 * loop so that code on the same thread can answer.
 */
#include "bus_test_support.h"

#include <QCoreApplication>
#include <QDBusPendingCall>
#include <QElapsedTimer>

QDBusConnection DesktopConnection() {
  // Its own name makes this a connection separate from Qt's default session bus; it is opened at
  // first use and then kept.
  static const QDBusConnection connection =
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("the desktop"));
  return connection;
}

QDBusMessage Call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(arguments);
  // Without an answer the call ends in an error reply after 5000 ms, so the loop below cannot run
  // forever.
  QDBusPendingCall pending = DesktopConnection().asyncCall(call, 5000);
  while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return pending.reply();
}

void RunEvents(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void SignalRecorder::Watch(const QString& service, const QString& path, const QString& interface, const QString& name) {
  DesktopConnection().connect(service, path, interface, name, this, SLOT(Record(QDBusMessage)));
}

FakeService::FakeService(const QString& name, const QString& path, Answer answer)
    : name_(name), path_(path), answer_(std::move(answer)) {
  // The object comes before the name, so whoever sees the name appear can already call it.
  DesktopConnection().registerVirtualObject(path_, this);
  DesktopConnection().registerService(name_);
}

FakeService::~FakeService() {
  DesktopConnection().unregisterService(name_);
  DesktopConnection().unregisterObject(path_);
}

bool FakeService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  calls.push_back(message);
  connection.send(message.createReply(answer_ ? answer_(message) : QVariantList()));
  // True tells Qt the message was handled, so it sends no error reply of its own.
  return true;
}
