// Module files that are no whole shared object: each is refused before it
// is mapped, with one log line naming the file and why. Mapping a module
// cut off at 4096 bytes or more would end the process with SIGBUS.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "kit/module/module_load.h"
#include "module_log.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The whole file is read as raw bytes. BRAMBLE_MODULE_DIR must be set, because building a
// std::string from a null getenv result is undefined. A file that cannot be opened yields an empty
// vector, which the size check in the test below catches.
Bytes BuiltZipModule() {
  const std::string path = std::string(std::getenv("BRAMBLE_MODULE_DIR")) + "/bramble-zip.so";
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// size must not exceed bytes.size(), or the end iterator would lie past the vector.
Bytes Head(const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); }

// Taking bytes by value leaves the caller's good module intact for the next case. The type of
// value sets how many bytes are overwritten, so callers spell it out: Elf64_Half{0} clears two
// bytes, where a plain 0 would clear four and spill into the next field.
template <class Field>
Bytes WithHeaderField(Bytes bytes, std::size_t offset, Field value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

// One way to spoil a good module: name is both the subfolder it is written to and the label of a
// failure, and reason is the start of the text the log must give.
struct Damage {
  const char* name;
  std::function<Bytes(const Bytes&)> make;
  const char* reason;
};

TEST(ModuleFile, DamagedModulesAreRefusedBeforeTheyAreMapped) {
  const Bytes good = BuiltZipModule();
  // Above 8192 bytes, the cut at 4096 really removes something and half the file still holds at
  // least 4096 bytes.
  ASSERT_GT(good.size(), 8192u);
  // Reasons stop before numbers that depend on the build. For e_phoff, ~0 - 8 is 2^64 - 9: adding
  // a single 56-byte program header would wrap to 47, a harmless looking end, so the overflow
  // itself has to be noticed.
  const Damage damages[] = {
      {"empty", [](const Bytes&) { return Bytes{}; }, "it is not an ELF file"},
      {"text", [](const Bytes&) { return Bytes{'n', 'o', 't', ' ', 'E', 'L', 'F', '\n'}; }, "it is not an ELF file"},
      {"magic", [](const Bytes& b) { return Head(b, 4); }, "it is truncated: its ELF header ends at byte 64, the file has 4"},
      {"header", [](const Bytes& b) { return Head(b, 64); }, "it is truncated: its program header table ends at byte"},
      {"page", [](const Bytes& b) { return Head(b, 4096); }, "it is truncated: its section header table ends at byte"},
      {"half", [](const Bytes& b) { return Head(b, b.size() / 2); }, "it is truncated: its section header table"},
      {"last_byte", [](const Bytes& b) { return Head(b, b.size() - 1); }, "it is truncated: its section header table"},
      // Without section headers to betray it, the segments still do.
      {"page_without_sections",
       [](const Bytes& b) {
         // Both fields are cleared before the cut, so no section header table is left to fail
         // first and the segment check is the one that answers.
         return Head(WithHeaderField(WithHeaderField(b, offsetof(Elf64_Ehdr, e_shoff), Elf64_Off{0}),
                                     offsetof(Elf64_Ehdr, e_shnum), Elf64_Half{0}),
                     4096);
       },
       "it is truncated: a loaded segment ends at byte"},
      {"program_headers_beyond_any_file",
       [](const Bytes& b) { return WithHeaderField(b, offsetof(Elf64_Ehdr, e_phoff), ~Elf64_Off{0} - 8); },
       "it is truncated: its program header table ends beyond any file"},
      {"other_word_size", [](const Bytes& b) { return WithHeaderField(b, EI_CLASS, std::uint8_t{ELFCLASS32}); },
       "it is not a shared object of this machine's kind"},
      {"no_shared_object", [](const Bytes& b) { return WithHeaderField(b, offsetof(Elf64_Ehdr, e_type), Elf64_Half{ET_REL}); },
       "it is not a shared object of this machine's kind"},
  };
  // The log is shared by the whole process, so a subfolder per case gives each refusal a path of
  // its own to be found by.
  TempFolder folder;
  for (const Damage& damage : damages) {
    const std::string path = folder.Put(std::string(damage.name) + "/bramble-zip.so", damage.make(good));
    EXPECT_EQ(module::LoadFile(path, "zip"), nullptr) << damage.name;
    EXPECT_NE(moduleLog.Text().find("module: " + path + " is refused: " + damage.reason), std::string::npos)
        << damage.name << "\n" << moduleLog.Text();
  }
  // The control: the undamaged bytes, copied the same way, do load, so the refusals above come
  // from the damage and not from the copying.
  EXPECT_NE(module::LoadFile(folder.Put("whole/bramble-zip.so", good), "zip"), nullptr) << moduleLog.Text();
}

// Neither a folder nor a named pipe is opened as a module (a pipe's open
// would wait for a writer forever).
TEST(ModuleFile, OnlyARegularFileIsAModule) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path("folder/bramble-zip.so"));
  std::filesystem::create_directories(folder.Path("pipe"));
  ASSERT_EQ(mkfifo(folder.Path("pipe/bramble-zip.so").c_str(), 0600), 0);
  for (const char* kind : {"folder", "pipe"}) {
    // Both carry a proper module file name, so only the kind of file can be the ground for
    // refusal.
    const std::string path = folder.Path(std::string(kind) + "/bramble-zip.so");
    EXPECT_EQ(module::LoadFile(path, "zip"), nullptr) << kind;
    EXPECT_NE(moduleLog.Text().find("module: " + path + " is refused: it is not a regular file"), std::string::npos)
        << kind << "\n" << moduleLog.Text();
  }
}

}  // namespace
