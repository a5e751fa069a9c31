/*
 * Only the step from depth 0 to 1 and the one back to 0 touch the cursor and the flag; brackets
 * between them just count.
 */
#include "ui/menu_bracket.h"

#include "kit/app/app_services.h"
#include "kit/window/window.h"

CMenuBracket::CMenuBracket(IAppServices* app, int& depth) : app_(app), depth_(depth) {
  if (depth_++ > 0) return;
  if (CWindow* window = app_->GetMainWindow()) window->ShowCursorState(true);
  app_->SetMenuMode(true);
}

CMenuBracket::~CMenuBracket() {
  if (--depth_ > 0) return;
  app_->SetMenuMode(false);
  if (CWindow* window = app_->GetMainWindow()) window->ShowCursorState(false);
}
