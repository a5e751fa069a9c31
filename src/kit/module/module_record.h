// The ABI record every back-end module exports, and what the loader
// expects of it. A module hands C++ objects across (classes with virtual
// functions, standard strings and vectors), so a module built from other
// interface headers than the program would call the wrong functions; the
// record says which interface the module was built from, and the loader
// checks it before it uses any other entry point of the module.
//
// The ABI version is derived by the build from the text of the kit's side
// of the module (the headers and sources of the library the module
// implements, with every header of src/ they include, and the loader's
// own headers): any change of them gives the module and the program a new
// version together, so a module of another build is refused.
#pragma once

#include <cstdint>
#include <string>

namespace module {

// "BRAMBLE" and the record's layout, 1.
inline constexpr std::uint64_t kRecordMagic = 0x01454C424D415242ULL;
inline constexpr const char* kRecordSymbol = "bramble_module_record";

struct Record {
  std::uint64_t magic;  // kRecordMagic
  std::uint64_t abi;    // the ABI version of the interface it was built from
  char name[32];        // the module's NAME, as in bramble-NAME.so, NUL-terminated
};

// The ABI version that this build's module `name` carries; 0 for a name
// that is no module of this build.
std::uint64_t ExpectedAbi(const std::string& name);

}  // namespace module
