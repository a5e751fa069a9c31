// One running copy per executable path: the guard's name is the
// executable's full path with every '/' replaced by '+'. A second start
// asks the running copy to show its window (normally, raised and active)
// and ends; a copy started from another path has a guard of its own.
#pragma once

#include <string>

class CMutex;

namespace single_instance {

std::string GuardName(const std::string& executablePath);
// Takes the guard, or hands over to the copy that holds it: true when this
// process should end now (exit code 0). A guard held by another user's
// process is not ours to use: this copy then runs without one.
bool HandOverToRunningCopy(CMutex& guard);
// In the running copy: a "show" request brings the main window to the front.
void ServeShowRequests(CMutex& guard);

}  // namespace single_instance
