// What the session-bus suites share: a second connection of the test's
// own (the desktop's side), calls on it that wait while the event loop
// runs (the services under test answer from the same thread), and fake
// desktop services that record what they are asked.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

// The desktop's connection to the session bus.
QDBusConnection DesktopConnection();
// Sends a call from the desktop's connection and runs the event loop until
// its answer arrives.
QDBusMessage Call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {});
// Runs the event loop for a while.
void RunEvents(int ms);

// Signals the desktop's connection receives.
class SignalRecorder : public QObject {
  Q_OBJECT

 public:
  // Records the signal of that sender, object, interface and name.
  void Watch(const QString& service, const QString& path, const QString& interface, const QString& name);
  std::vector<QDBusMessage> received;

 public Q_SLOTS:
  void Record(const QDBusMessage& message) { received.push_back(message); }
};

// A service on the desktop's connection: takes a bus name, answers each
// method call with answer(message) (no answer: an empty reply) and keeps
// the calls.
class FakeService : public QDBusVirtualObject {
 public:
  using Answer = std::function<QVariantList(const QDBusMessage&)>;
  FakeService(const QString& name, const QString& path, Answer answer = {});
  ~FakeService() override;

  QString introspect(const QString& path) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  std::vector<QDBusMessage> calls;

 private:
  QString name_, path_;
  Answer answer_;
};
