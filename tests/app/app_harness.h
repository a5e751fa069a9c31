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
  FakePlayer* player = nullptr;
  bool loopEnded = false;

 protected:
  void MainThread() override {
    CApp app(this, [this](IAppServices* services) {
      auto made = std::make_unique<FakePlayer>(services);
      player = made.get();
      if (configure) configure(*made);
      return made;
    });
    QTimer::singleShot(0, [this, &app] {
      if (inLoop && player) inLoop(app, *player);
    });
    app.Run();
    loopEnded = true;
  }
};
