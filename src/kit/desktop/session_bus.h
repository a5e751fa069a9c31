// The desktop session's message bus, as the kit's desktop services reach
// it. Kit service; the Qt D-Bus code is session_bus.cpp.
// UI thread only.
#pragma once

namespace session_bus {

// Whether there is a session bus to talk to: its address is in the
// environment ($DBUS_SESSION_BUS_ADDRESS) or the user's runtime folder
// holds its socket, and a connection to it stands. Without either nothing
// is tried: no bus is started and nothing waits.
bool IsAvailable();

}  // namespace session_bus
