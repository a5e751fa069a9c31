// CFile: the kit's file layer. Relative names resolve against the base
// directory (the executable's folder), never against the current folder;
// '\' and '/' both separate folders, and a name that does not exist as
// written is matched component by component without regard to case.
//
// A name that starts with one separator is rooted at '/'; if it still
// does not exist and is not valid UTF-8, it is tried once more converted
// from CP932. Directories are never plain files.
//
// Read result codes: 0 success, 1 found neither as a plain file nor in an
// archive (or the archive is unreadable), 2 the plain file's size cannot
// be determined, 3 no memory for the content, 4 reading failed or a packed
// entry could not be unpacked, 5 closing the file failed, 6 the file is
// larger than the caller accepts (nothing of it is read).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFile {
 public:
  // The folder of the running executable, with a trailing '/' ("/" when
  // the system cannot tell); the application sets it as the base directory.
  static std::string ExecutableFolder();
  // The full path of the running executable ("" when the system cannot tell).
  static std::string ExecutablePath();
  // The base directory, with a trailing '/' (added when missing). Set once
  // at start-up, on the UI thread; until then it is ExecutableFolder().
  static void SetBaseDirectory(const std::string& directory);
  static const std::string& GetBaseDirectory();
  // Absolute, resolved form of a name (see above). When nothing on disk
  // matches, the folders that did match followed by the rest as written,
  // so a new file still lands in the folder its name means.
  static std::string MakeFullName(const std::string& name);

  // Reads a whole file; from the resource archive beside its folder when
  // there is no plain file; unscrambled when it carries the marker. A
  // failed Read keeps the content of the previous one.
  int Read(const std::string& name);
  // The same for a file of at most largest bytes (as stored on disk, or
  // as unpacked from the archive); a larger one gives 6 at once.
  int Read(const std::string& name, std::size_t largest);
  // The content of the last successful Read, followed by one zero byte.
  const std::uint8_t* GetMemory() const { return content_.data(); }
  std::size_t GetSize() const { return content_.empty() ? 0 : content_.size() - 1; }

  // The existence test: true when the name opens for reading as a plain
  // file (archives are not consulted).
  static bool Exists(const std::string& name);
  // The size of the plain file the existence test opens; -1 when none.
  static std::int64_t GetPlainFileSize(const std::string& name);

  // Writes a whole file, creating or truncating it. 0 done, 1 cannot be
  // opened or created, 2 the write failed, 3 closing failed.
  static int Write(const std::string& name, const void* data, std::size_t size);
  // Replaces a whole file so that it is never seen half written: the data
  // goes to a temporary file in the same folder (created new, never
  // through a link), is flushed to the disk, and then renamed over the old
  // file, whose permissions it keeps. A link is written through to its
  // target, so the link stays. A file this process may not write, or
  // whose permissions let nobody write it, is left alone. On failure the
  // old file is untouched, no temporary file is left, and errno says why.
  // 0 done, 1 no temporary file can be created there, 2 the write or the
  // flush failed, 3 closing failed, 4 the rename failed, 5 the file may
  // not be written.
  static int WriteAtomically(const std::string& name, const void* data, std::size_t size);
  // The same, but never through a link: a name held by anything but a
  // regular file (a link, a named pipe, a device, a folder) is left alone
  // too (5). For files the player makes in folders it did not make.
  static int WriteAtomicallyWithoutLinks(const std::string& name, const void* data, std::size_t size);

 private:
  std::vector<std::uint8_t> content_;
};
