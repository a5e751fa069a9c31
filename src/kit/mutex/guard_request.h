// The request a second start sends to the copy that holds the guard: a
// list of texts (any bytes). On the wire each text is one line, "+" and
// the text with every byte outside printable ASCII, and '%', written as
// %XX; an empty line ends the request. A request is at most kMaxBytes on
// the wire (a few hundred file names): the holder drops a longer one, so
// a longer list goes in several. Plain C++; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace guard_request {

inline constexpr std::size_t kMaxBytes = 64 << 10;

std::string Encode(const std::vector<std::string>& items);

enum class Status { kIncomplete, kComplete, kMalformed };
// The request at the front of bytes: kComplete fills items; kIncomplete
// while its ending line has not arrived; kMalformed for a line that is no
// item or an escape that is no %XX.
Status Decode(std::string_view bytes, std::vector<std::string>& items);

}  // namespace guard_request
