// CFile: the kit's file layer. Relative names resolve against the base
// directory (the executable's folder), never against the current folder;
// '\' and '/' both separate folders, and a name that does not exist as
// written is matched component by component without regard to case.
//
// Read result codes: 0 success, 1 found neither as a plain file nor in an
// archive (or the archive is unreadable), 2 the plain file's size cannot
// be determined, 3 no memory for the content, 4 reading failed or a packed
// entry could not be unpacked, 5 closing the file failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFile {
 public:
  // The base directory, with a trailing '/'. Set once at start-up.
  static void SetBaseDirectory(const std::string& directory);
  static const std::string& GetBaseDirectory();
  // Absolute, resolved form of a name (see above); the name itself when
  // nothing on disk matches it.
  static std::string MakeFullName(const std::string& name);

  // Reads a whole file; from the resource archive beside its folder when
  // there is no plain file; unscrambled when it carries the marker.
  int Read(const std::string& name);
  // The content of the last successful Read, followed by one zero byte.
  const std::uint8_t* GetMemory() const { return content_.data(); }
  std::size_t GetSize() const { return content_.empty() ? 0 : content_.size() - 1; }

  // The existence test: true when the name opens for reading as a plain
  // file (archives are not consulted).
  static bool Exists(const std::string& name);

  // Writes a whole file, creating or truncating it. 0 done, 1 cannot be
  // opened or created, 2 the write failed, 3 closing failed.
  static int Write(const std::string& name, const void* data, std::size_t size);

 private:
  std::vector<std::uint8_t> content_;
};
