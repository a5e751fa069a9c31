// ICommandTarget: the player window's commands (kit/window/commands.h) as
// the skin's controls reach them: a button sends its command, and asks
// whether a command is enabled or checked by the command table's rules.
// The ui subsystem implements it; the skin sees only this.
// UI thread only.
#pragma once

class ICommandTarget {
 public:
  virtual ~ICommandTarget() = default;

  // The command runs after the frame that sent it, as a menu choice does.
  virtual void Send(int id) = 0;
  virtual bool IsEnabled(int id) = 0;
  virtual bool IsChecked(int id) = 0;
};

// The commands of a player without a window (a headless tool, a preview):
// what it sends goes nowhere, and nothing is enabled or checked.
class CNoCommands : public ICommandTarget {
 public:
  void Send(int) override {}
  bool IsEnabled(int) override { return false; }
  bool IsChecked(int) override { return false; }
};
