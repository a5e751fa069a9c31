// Path scanning that never splits a character: byte-wise on valid UTF-8
// text, and on other text with the CP932 lead-byte rule (bytes 0x80-0xA0
// and 0xE0-0xFF start a two-byte character, so a trail byte is never
// taken for a separator). '\' and '/' both separate.
#pragma once

#include <string>
#include <string_view>

namespace path {

bool IsLeadByte(unsigned char c);                       // the CP932 rule
std::string_view FileName(std::string_view p);          // after the last separator
std::string_view Folder(std::string_view p);            // up to, not including, it
std::string_view Extension(std::string_view p);         // after the last '.' of FileName
std::string_view StripExtension(std::string_view p);    // p up to its name's last '.'
std::string ToLowerAscii(std::string_view text);        // never a trail byte
std::string ToForwardSlashes(std::string_view p);       // '\' -> '/', never in a character
bool IsValidUtf8(std::string_view text);                // strict: no overlong forms, no surrogates
std::string Cp932ToUtf8(std::string_view text);         // a byte that is no character -> U+FFFD
std::string ToDisplayText(std::string_view text);       // UTF-8 as is, else from CP932

}  // namespace path
