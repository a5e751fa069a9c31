// The media types the player opens, as the desktop names them: what its
// desktop entry (data/desktop/bramble.desktop, MimeType) offers to open
// and what it tells the desktop's media controls. Plain C++.
#pragma once

#include <string>
#include <vector>

const std::vector<std::string>& PlayableMimeTypes();
