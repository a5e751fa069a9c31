// The texts that tell the user about streams from the network, in the user
// interface's language: why one could not play or was given up, that a
// lost one is being tried again, and why a name was not taken as a
// location.
#pragma once

#include <string>

#include "kit/graph/stream_status.h"
#include "kit/location/location.h"
#include "ui/playlist/name_expansion.h"

namespace stream_notices {

// "Cannot play radio.example.org/live: the server answered 404."
std::string Failed(const std::string& url, const StreamStatus& status);
// "The connection to radio.example.org/live was lost: trying again (2)."
std::string Reconnecting(const std::string& url, const StreamStatus& status);
// "Cannot open ftp://host/a.mp3: Bramble plays files and http: or https:
// addresses, not ftp:."; null refusal: empty.
std::string Refused(const std::string& name, const location::Location& refused);
// "Cannot read the playlist radio.example.org/radio.pls: the server
// answered 404."
std::string ListFailed(const FailedList& list);
// Why a URL did not open at all: the graph plays streams, and without it
// nothing does.
std::string WhyNoStream();

}  // namespace stream_notices
