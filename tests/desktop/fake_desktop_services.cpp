// Fake desktop services for the end-to-end suite: a notification server
// and a screen saver on the session bus that answer as the real ones do
// and write each call they get as one line ("Notify SUMMARY: BODY",
// "Inhibit REASON", "UnInhibit") to the file given, after "ready" once
// both names are theirs.
//
//   bramble_fake_desktop_services FILE
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>

namespace {

class Service : public QDBusVirtualObject {
 public:
  explicit Service(QFile& log) : log_(log) {}
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
    const QList<QVariant> arguments = call.arguments();
    QString line = call.member();
    QVariantList answer;
    if (call.member() == "Notify") {
      line += " " + arguments.value(3).toString() + ": " + arguments.value(4).toString();
      answer << ++lastId_;
    } else if (call.member() == "Inhibit") {
      line += " " + arguments.value(1).toString();
      answer << ++lastId_;
    }
    Write(line);
    connection.send(call.createReply(answer));
    return true;
  }

  void Write(const QString& line) {
    log_.write((line + "\n").toUtf8());
    log_.flush();
  }

 private:
  QFile& log_;
  uint lastId_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  QFile log(QString::fromLocal8Bit(argv[1]));
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return 2;
  Service service(log);
  QDBusConnection bus = QDBusConnection::sessionBus();
  const bool ready = bus.registerVirtualObject("/org/freedesktop/Notifications", &service) &&
                     bus.registerVirtualObject("/org/freedesktop/ScreenSaver", &service) &&
                     bus.registerService("org.freedesktop.Notifications") &&
                     bus.registerService("org.freedesktop.ScreenSaver");
  if (!ready) return 1;
  service.Write("ready");
  return application.exec();
}
