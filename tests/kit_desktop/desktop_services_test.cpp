// Notifications and the screen saver, against fake desktop services.
#include <gtest/gtest.h>

#include "bus_test_support.h"
#include "kit/desktop/desktop_notifier.h"
#include "kit/desktop/screen_saver.h"

namespace {

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");

TEST(DesktopNotifier, AServerShowsTheMessage) {
  // The fake server answers with the unsigned number 7 because Notify returns the new
  // notification's id as a uint32.
  FakeService server(kNotifications, "/org/freedesktop/Notifications",
                     [](const QDBusMessage&) { return QVariantList{7u}; });
  CDesktopNotifier notifier;
  bool unanswered = false;
  notifier.Notify("Bramble", "Cannot play a.mp3.", [&] { unanswered = true; });
  // The call reaches the fake server through the event loop, so nothing is recorded until events
  // have run.
  RunEvents(300);
  ASSERT_EQ(server.calls.size(), 1u);
  const QDBusMessage& call = server.calls[0];
  EXPECT_EQ(call.member(), "Notify");
  EXPECT_EQ(call.arguments().value(0).toString(), "Bramble");
  // Notify's arguments are application name, replaced id, icon, summary and body, so one title
  // serves as both 0 and 3, and the text is 4.
  EXPECT_EQ(call.arguments().value(3).toString(), "Bramble");
  EXPECT_EQ(call.arguments().value(4).toString(), "Cannot play a.mp3.");
  EXPECT_FALSE(unanswered);
}

TEST(DesktopNotifier, WithoutAServerTheFallbackSaysIt) {
  CDesktopNotifier notifier;
  bool unanswered = false;
  notifier.Notify("Bramble", "Nobody listens.", [&] { unanswered = true; });
  RunEvents(300);
  EXPECT_TRUE(unanswered);
}

TEST(ScreenSaver, HeldWhileAskedAndLetGoWithItsToken) {
  FakeService service(kScreenSaver, "/org/freedesktop/ScreenSaver", [](const QDBusMessage& call) {
    return call.member() == "Inhibit" ? QVariantList{42u} : QVariantList{};
  });
  {
    CScreenSaverInhibitor inhibitor("Playing a movie");
    inhibitor.SetHeld(true);
    // Asking twice while held must not send a second Inhibit: one UnInhibit would then leave the
    // other hold standing.
    inhibitor.SetHeld(true);
    RunEvents(200);
    inhibitor.SetHeld(false);
    inhibitor.SetHeld(true);
    RunEvents(200);
  }  // lets go when it ends
  RunEvents(200);
  std::vector<std::string> calls;
  // Inhibit carries the application name and then the reason, so its reason is argument 1;
  // UnInhibit's only argument is the token, here the 42 the service handed out.
  for (const QDBusMessage& call : service.calls)
    calls.push_back(call.member().toStdString() + " " +
                    call.arguments().value(call.member() == "Inhibit" ? 1 : 0).toString().toStdString());
  EXPECT_EQ(calls, (std::vector<std::string>{"Inhibit Playing a movie", "UnInhibit 42", "Inhibit Playing a movie",
                                             "UnInhibit 42"}));
}

}  // namespace
