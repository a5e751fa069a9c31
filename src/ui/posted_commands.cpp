/*
 * Without a main window a command is dropped silently, while the state queries still go straight
 * to the dispatcher.
 */
#include "ui/posted_commands.h"

#include "kit/window/window.h"
#include "ui/command_dispatch.h"

void CPostedCommands::Send(int id) {
  if (mainWindow_ != nullptr) mainWindow_->PostMessage(WM_COMMAND, static_cast<WPARAM>(id));
}

bool CPostedCommands::IsEnabled(int id) { return commands_.IsEnabled(id); }

bool CPostedCommands::IsChecked(int id) { return commands_.IsChecked(id); }
