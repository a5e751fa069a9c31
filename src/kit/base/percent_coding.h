// Percent escapes (RFC 3986): a byte written as '%' and two hex digits,
// as URIs and the single-instance requests carry arbitrary bytes in text.
// Plain C++; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace percent_coding {

// text with every byte that keep refuses written as %XX (capital digits).
std::string Encode(std::string_view text, bool (*keep)(char));
// The byte of the escape that starts at text[at], or -1 when no '%' and
// two hex digits (either case) stand there.
int EscapeAt(std::string_view text, std::size_t at);

}  // namespace percent_coding
