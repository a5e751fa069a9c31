// The real player on the fixture skin (tests/skin/player_fixture.h) with
// its real window: scripted dialogs, no session bus. What the skin's
// controls send runs as it does in the program, once the main window's
// posted messages are delivered after a frame (Click).
#pragma once

#include "skin/player_fixture.h"
#include "support/scoped_environment.h"
#include "ui/player_control_adapter.h"
#include "ui/player_wnd.h"
#include "ui_fakes.h"

// Public, so that tables of cases can drive it.
class RealPlayerTest : public PlayerTest {
 public:
  using PlayerTest::app;
  using PlayerTest::frame;
  using PlayerTest::media;
  using PlayerTest::OpenAndPlay;
  using PlayerTest::player;

  void SetUp() override {
    PlayerTest::SetUp();
    ASSERT_TRUE(Start());
  }
  std::unique_ptr<IPlayerWindow> MakeWindow(CPlayer* player) override {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    auto made = std::make_unique<CPlayerWnd>(std::make_unique<CPlayerControl>(player), std::move(dialogs));
    window_ = made.get();
    return made;
  }

  // A frame, then the commands it sent.
  void Step(int x, int y, bool left = false) {
    Frame(x, y, left);
    app.Window().DeliverPostedMessages();
  }
  // A click: over it, pressed, released.
  void Click(int x, int y) {
    Step(x, y);
    Step(x, y, true);
    Step(x, y);
  }
  // How often the media back end was asked for call.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(media.state->calls.begin(), media.state->calls.end(), call));
  }

  // No session bus: nothing reaches the desktop.
  ScopedEnvironment noBus_{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
  CPlayerWnd* window_ = nullptr;
  ScriptedDialogs* dialogs_ = nullptr;
};
