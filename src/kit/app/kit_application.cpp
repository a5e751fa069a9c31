#include "kit/app/kit_application.h"

#include <malloc.h>

#include <QApplication>

#include "kit/app/ui_font.h"
#include "kit/file/file.h"

namespace {

// Qt starts on X11 by default, also in a Wayland session; there the
// program runs natively, and through X11 when the Wayland plugin cannot
// start (not installed, no compositor). QT_QPA_PLATFORM, when set, decides
// alone.
bool PrefersWayland() {
  return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

char platformOption[] = "-platform";
char waylandThenX11[] = "wayland;xcb";

}  // namespace

CKitApplication::CKitApplication(char* programName) : argv_{programName, nullptr, nullptr, nullptr} {
  // Every track starts new threads in the media graph, and glibc gives
  // threads arenas of their own (up to eight per core) that keep what was
  // freed in them: over a long playlist the player's memory would grow by
  // megabytes an hour without a byte leaked. Two arenas serve a player;
  // set before the first thread starts.
  mallopt(M_ARENA_MAX, 2);
  if (PrefersWayland()) {
    argv_[argc_++] = platformOption;
    argv_[argc_++] = waylandThenX11;
  }
  application_ = std::make_unique<QApplication>(argc_, argv_);
  // The Wayland app id, matching the desktop file.
  QGuiApplication::setDesktopFileName(QStringLiteral("bramble"));
  LoadUserLanguage(CFile::ExecutableFolder() + "translations");
}

CKitApplication::~CKitApplication() = default;
