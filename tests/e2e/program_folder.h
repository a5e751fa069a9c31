// The real program in a folder of its own for an end-to-end test: a copy
// of the built program and its translations in <scratch>program/ (so its
// setting.ini and its single-instance guard belong to the test), with or
// without the build's players and pictures beside it, started on a test
// display with silent real-time sound and its log in <scratch>log.txt.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "xvfb_session.h"

namespace program_folder {

// The program this build made; false when the build has none.
bool IsBuilt();
// Copies the program, and with shippedPlayers the build's player/ and
// skin/ folders, into <scratch>program/; that folder.
std::filesystem::path Make(const TempFolder& scratch, bool shippedPlayers);
// Starts <scratch>program/bramble on the display, with HOME and the
// user's config, data and cache folders inside scratch. Entries of environment replace the defaults of the same
// name.
std::unique_ptr<ChildProcess> Start(const XvfbSession& x, const TempFolder& scratch, std::vector<std::string> arguments,
                                    const std::vector<std::string>& environment = {});
// What the program has logged so far.
std::string Log(const TempFolder& scratch);
// Those of the named libraries ("libavformat", "bramble-ffmpeg.so") that
// the running process has mapped, in the order given.
std::vector<std::string> MappedLibraries(int pid, const std::vector<std::string>& names);

}  // namespace program_folder
