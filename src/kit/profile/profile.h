// The profile (INI) functions with the rules Windows programs rely on:
// sections in brackets, "key=value" lines, section and key names matched
// without regard to ASCII case, blanks around names and values ignored,
// lines starting with ';' are comments. Reads accept LF and CR LF; writes
// use CR LF and keep every other line of the file as it was. The file
// name resolves as the file layer's names do (CFile::MakeFullName).
// Not thread-safe against other writers of the same file.
#pragma once

#include <cstddef>

// Copies the value of section/key into buffer, cut to bufferSize - 1
// characters and ended with a zero; defaultValue (nullptr = "") when the
// file, the section or the key is missing. Returns the characters copied.
std::size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    char* buffer, std::size_t bufferSize, const char* fileName);

// The value as a number: defaultValue when the file, the section or the
// key is missing; an optional sign and the leading digits otherwise, so
// "12ab" is 12 and a value that is not a number is 0.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);

// Sets section/key to value, replacing the key's line in place (a line
// that already holds the value stays as written), adding
// the key at the end of its section, or the section at the end of the
// file; creates the file (not its folder) when missing. A null value
// removes the key, a null key the whole section. The file is replaced
// atomically (CFile::WriteAtomically). Returns false, leaving the file as
// it was, when it cannot be read or written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);
