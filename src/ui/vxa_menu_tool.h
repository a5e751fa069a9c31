// The menu's "VXA形式を作成": the kit's menu tool, talking to the user
// through the player window's dialogs.
#pragma once

class IUserDialogs;

// 0 when a file was written; -1 when the user cancelled or the write failed.
int RunVxaMenuTool(IUserDialogs& dialogs);
