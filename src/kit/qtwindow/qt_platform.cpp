/*
 * Tests Qt's platform name by prefix, so "wayland-egl" counts too.
 */
#include "kit/qtwindow/qt_platform.h"

#include <QGuiApplication>

bool qt_platform::IsWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
