// Runs a CApp with the fake player inside a real kit application (Qt's
// offscreen platform). inLoop runs once the frame loop has started, from
// inside it; it ends the loop by clearing running (or lets keys or a close
// do so).
#pragma once

#include <QTimer>
#include <functional>

#include "app/app.h"
#include "fake_player.h"
#include "kit/app/app_base.h"

class AppHarness : public CAppBase {
 public:
  std::function<void(FakePlayer&)> configure;     // before Init
  std::function<void(CApp&, FakePlayer&)> inLoop;
  FakePlayer* player = nullptr;  // null once the application has destroyed it
  bool loopEnded = false;
  // The player's counters as the loop left them, readable after Run.
  int firstStartCalls = 0;
  int updates = 0;
  int saves = 0;

 protected:
  void MainThread() override {
    CApp app(this, [this](IAppServices* services) {
      auto made = std::make_unique<FakePlayer>(services);
      player = made.get();
      if (configure) configure(*made);
      return made;
    });
    // Bound to a local context: when Init fails the loop never runs, and a
    // timer left pending would fire in the next test's loop.
    QObject scope;
    QTimer::singleShot(0, &scope, [this, &app] {
      if (inLoop && player) inLoop(app, *player);
    });
    app.Run();
    loopEnded = true;
    if (player) {
      firstStartCalls = player->firstStartCalls;
      updates = player->updates;
      saves = player->saves;
    }
    player = nullptr;  // CApp deletes it on leaving this scope
  }
};
