/*
 * Tells whether the session bus can be used, looking at the environment and file system before
 * touching Qt's connection.
 */
#include "kit/desktop/session_bus.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <cstdlib>
#include <string>

namespace session_bus {

namespace {

bool AddressIsKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || *runtime != '/') return false;
  struct stat info {};
  return stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

// The order matters: sessionBus() would try to connect, so it is reached only with a known
// address.
bool IsAvailable() { return AddressIsKnown() && QDBusConnection::sessionBus().isConnected(); }

}  // namespace session_bus
