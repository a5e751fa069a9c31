// Which window system Qt runs on, for the few things the main window does
// differently there.
#pragma once

namespace qt_platform {

// Qt's Wayland platform: the compositor places every window and keeps
// none on top at a client's request; a client's window shape is what it
// paints transparent plus its input region.
bool IsWayland();

}  // namespace qt_platform
