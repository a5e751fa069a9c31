// bramble-pack: resource archives and scrambled files for skin authors.
//   create [--v1|--v2] [--pack] [--scramble] OUT.dat FILE...
//   list ARCHIVE                one JSON object per record
//   cat ARCHIVE MEMBER          the member as the player reads it
//   scramble IN OUT / unscramble IN OUT
// Exit 0 on success; otherwise one line on standard error and exit 1.
// --help prints the usage on standard output.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/json_text.h"
#include "formats/archive_reader.h"
#include "formats/archive_writer.h"
#include "formats/scramble.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Prints one line and returns the exit code 1, so that a command can end with "return Fail(...)".
int Fail(const std::string& message) {
  std::fprintf(stderr, "bramble-pack: %s\n", message.c_str());
  return 1;
}

constexpr const char* kUsage =
    "usage: bramble-pack create [--v1|--v2] [--pack] [--scramble] OUT.dat FILE... | list ARCHIVE | "
    "cat ARCHIVE MEMBER | scramble IN OUT | unscramble IN OUT";

// A wrong call is a failure like the others: exit 1 and standard error. Only --help prints the
// same text to standard output with exit 0.
int Usage() { return Fail(kUsage); }

// Replaces the contents of bytes with the whole file. An empty file counts as read and leaves
// bytes empty.
bool ReadFile(const std::string& name, Bytes& bytes) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int WriteFile(const std::string& name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing writes out what is still buffered, so it comes before the test. A failed open, write
  // or flush all leave the stream in a failed state, and the one check below covers them.
  out.close();
  return out ? 0 : Fail("cannot write " + name);
}

// "skins/a.bmp" gives "a.bmp". A name that ends in a slash gives an empty string, which Create
// refuses.
std::string BaseName(const std::string& name) {
  const std::size_t separator = name.find_last_of('/');
  return separator == std::string::npos ? name : name.substr(separator + 1);
}

int Create(const std::vector<std::string>& args) {
  archive::WriteOptions options;
  bool scrambled = false, versionGiven = false;
  // args[0] is the command itself. The loop stops at the first argument without "--", which is the
  // archive's name; everything after it is a member.
  std::size_t i = 1;
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    if (args[i] == "--v1" || args[i] == "--v2") {
      options.version = args[i] == "--v1" ? 1 : 2;
      versionGiven = true;
    } else if (args[i] == "--pack") {
      options.pack = true;
    } else if (args[i] == "--scramble") {
      scrambled = true;
    } else {
      return Usage();
    }
  }
  // i never passes args.size(), so the unsigned subtraction cannot wrap. The archive's name and at
  // least one file must be left.
  if (args.size() - i < 2) return Usage();
  // Checked after the loop, so the order of the options does not matter. Only an explicit --v1
  // conflicts; --pack alone keeps the default version.
  if (options.pack && versionGiven && options.version == 1) return Fail("--pack needs a version-2 archive");
  std::vector<archive::Member> members;
  // All files are read before the archive is opened for writing, so an unreadable one leaves an
  // existing archive untouched.
  for (std::size_t f = i + 1; f < args.size(); ++f) {
    archive::Member member{BaseName(args[f]), {}};
    if (!ReadFile(args[f], member.content)) return Fail("cannot read " + args[f]);
    // The limit counts bytes, not characters: 31 pass and 32 do not, and a UTF-8 name reaches it
    // with fewer letters.
    if (member.name.empty() || member.name.size() > 31) return Fail("name does not fit in 31 bytes: " + args[f]);
    // Scrambled before the archive is written, so any packing works on the scrambled bytes. Cat
    // goes the other way: it reads the member first and unscrambles it last.
    if (scrambled) member.content = scramble::Scramble(member.content.data(), member.content.size());
    members.push_back(std::move(member));
  }
  Bytes bytes;
  // The archive is built in memory, so a failure here leaves no partial file behind.
  if (!archive::Write(members, options, bytes)) return Fail("the archive would pass 4 GiB");
  return WriteFile(args[i], bytes);
}

int List(const std::string& name) {
  Bytes bytes;
  if (!ReadFile(name, bytes)) return Fail("cannot read " + name);
  CMemoryArchiveSource source(bytes.data(), bytes.size());
  std::vector<archive::Record> records;
  if (archive::ListRecords(source, records) != archive::kOk) return Fail(name + " is not a readable archive");
  for (const archive::Record& r : records)
    std::printf("{\"name\":%s,\"offset\":%u,\"size\":%u,\"stored\":%u}\n", JsonQuoted(r.name).c_str(), r.offset,
                r.size, r.stored);
  return 0;
}

int Cat(const std::string& name, const std::string& member) {
  Bytes bytes, content;
  if (!ReadFile(name, bytes)) return Fail("cannot read " + name);
  CMemoryArchiveSource source(bytes.data(), bytes.size());
  if (const int result = archive::ReadMember(source, member, content); result != archive::kOk)
    return Fail("cannot read " + member + " from " + name + " (code " + std::to_string(result) + ")");
  // The result is ignored on purpose: a member without the mark goes out as it is.
  scramble::UnscrambleIfMarked(content);
  std::fwrite(content.data(), 1, content.size(), stdout);
  // Buffered bytes may reach the output only at the flush, so its result decides the exit code.
  return std::fflush(stdout) == 0 ? 0 : Fail("cannot write to standard output");
}

int Scramble(const std::string& inName, const std::string& outName, bool undo) {
  Bytes bytes;
  if (!ReadFile(inName, bytes)) return Fail("cannot read " + inName);
  // Unscrambling works in place and, unlike Cat, treats an unmarked file as an error, before the
  // output is opened. The scramble direction does not look for a mark.
  if (undo && !scramble::UnscrambleIfMarked(bytes)) return Fail(inName + " is not scrambled");
  return WriteFile(outName, undo ? bytes : scramble::Scramble(bytes.data(), bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name is dropped, so args[0] is the command.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  // Create counts its own arguments, as their number is open. The other commands need an exact
  // count, and a wrong one falls through to the usage text.
  if (args[0] == "create") return Create(args);
  if (args.size() == 2 && args[0] == "list") return List(args[1]);
  if (args.size() == 3 && args[0] == "cat") return Cat(args[1], args[2]);
  if (args.size() == 3 && (args[0] == "scramble" || args[0] == "unscramble"))
    return Scramble(args[1], args[2], args[0] == "unscramble");
  return Usage();
}
