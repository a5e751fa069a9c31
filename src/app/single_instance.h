// One running copy per executable path: the guard's name is the
// executable's full path with every '/' replaced by '+'. A second start
// hands its files to the running copy, which takes them as files dropped
// onto the player (the playlist is replaced and the first one plays); a
// list longer than one request holds goes in several, the later ones
// added to the playlist. A second start without files asks it to come to
// the front. Either way the
// running copy's window is shown normally, raised and active, and the
// second start ends. A copy started from another path has a guard of its
// own.
//
// A second start never ends on a guess: when the running copy does not
// answer, or the guard cannot be had (no private folder for it), this
// copy runs on its own.
#pragma once

#include <string>
#include <vector>

class CMutex;

namespace single_instance {

std::string GuardName(const std::string& executablePath);
// Takes the guard, or hands the files over to the copy that holds it:
// true when they were delivered and this process should end now (exit
// code 0).
bool HandOverToRunningCopy(CMutex& guard, const std::vector<std::string>& files, int timeoutMs = 5000);
// In the running copy, once it has started: takes the requests of later
// starts (and those that waited meanwhile).
void ServeRequests(CMutex& guard);

}  // namespace single_instance
