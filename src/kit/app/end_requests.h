// What asks the program to end from outside its window: the signals
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, a terminal closing,
// Ctrl+C), and the end of the desktop session, whose session manager asks
// running programs to keep their data first. Both arrive on the UI thread
// through the event loop. After the first signal its default action comes
// back, so a second one ends the program at once.
// UI thread only; a CKitApplication must exist.
#pragma once

#include <functional>

namespace end_requests {

// Starts watching; onSignal runs for each signal, onSessionEnd when the
// session manager asks. Replaces what an earlier Watch set.
void Watch(std::function<void()> onSignal, std::function<void()> onSessionEnd);
// Stops watching; the signals' default actions come back.
void Stop();

}  // namespace end_requests
