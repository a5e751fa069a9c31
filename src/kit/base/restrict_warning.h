// GCC 12 warns wrongly, at -O3, that building a std::string from a literal
// ("literal" + text, insert of a literal) may copy overlapping bytes
// (-Wrestrict). These switch the warning off around the one statement
// where it fires; other compilers see nothing.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#define BRAMBLE_RESTRICT_WARNING_OFF _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define BRAMBLE_RESTRICT_WARNING_ON _Pragma("GCC diagnostic pop")
#else
#define BRAMBLE_RESTRICT_WARNING_OFF
#define BRAMBLE_RESTRICT_WARNING_ON
#endif
