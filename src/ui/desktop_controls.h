// CDesktopControls: the player's place among the desktop's own controls:
// its media player object on the session bus (CMprisBridge behind
// CMprisService), and the screen saver held off while a movie plays.
// OnFrame, after every frame of the player, is the one place that sees
// every change of state and tells the bus about it. Without a session bus
// all of it quietly does nothing.
// UI thread only.
#pragma once

#include <memory>

#include "kit/desktop/screen_saver.h"
#include "kit/mpris/mpris_service.h"
#include "ui/mpris_bridge.h"

class CDesktopControls {
 public:
  CDesktopControls(CPlayerWnd& window, IPlayerControl& player, CCommandDispatch& commands, CTransport& transport,
                   CTagReader* tagReader);
  ~CDesktopControls();

  void OnFrame();
  // The name on the bus; empty when there is none.
  std::string GetBusName() const;

 private:
  IPlayerControl& player_;
  CMprisBridge bridge_;
  std::unique_ptr<CMprisService> service_;
  CScreenSaverInhibitor screenSaver_;
  int seekCount_ = 0;
};
