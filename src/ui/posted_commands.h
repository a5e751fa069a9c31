// CPostedCommands: the command table as the skin's controls reach it
// (ICommandTarget). A control's command is posted to the main window as
// WM_COMMAND, so it runs after the frame that sent it, as a menu choice
// does (a dialog it opens never runs inside a frame); its rules are the
// table's.
// UI thread only.
#pragma once

#include "skin/command_target.h"

class CCommandDispatch;
class CWindow;

class CPostedCommands : public ICommandTarget {
 public:
  CPostedCommands(CCommandDispatch& commands, CWindow* mainWindow) : commands_(commands), mainWindow_(mainWindow) {}

  void Send(int id) override;
  bool IsEnabled(int id) override;
  bool IsChecked(int id) override;

 private:
  CCommandDispatch& commands_;
  CWindow* mainWindow_;
};
