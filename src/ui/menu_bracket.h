// CMenuBracket: what surrounds every menu, dialog and tool of the player
// window. While one is open the system cursor is shown and the display's
// menu flag is raised (the player then leaves the cursor alone); when the
// outermost one closes the flag is lowered and the cursor hidden again.
#pragma once

class CWindow;
class IAppServices;

class CMenuBracket {
 public:
  // depth counts the brackets open at once, so a nested one does not end
  // the outer one early.
  CMenuBracket(IAppServices* app, int& depth);
  ~CMenuBracket();
  CMenuBracket(const CMenuBracket&) = delete;
  CMenuBracket& operator=(const CMenuBracket&) = delete;

 private:
  IAppServices* app_;
  int& depth_;
};
