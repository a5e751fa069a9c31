// Back-end modules: the platform libraries that only some files need (the
// graph's GStreamer, FFmpeg, libsndfile, FluidSynth, SDL audio, libzip)
// live in small shared libraries, bramble-NAME.so, loaded the first time
// a back end needs one, so that a start without media loads none of them.
//
// Modules come from one folder only: the sub-folder `modules` of the
// running program's own folder (the folder its executable lies in, links
// resolved), in a build folder as in an installed copy (cmake/
// BrambleTargets.cmake puts them there); nothing else is ever searched. BRAMBLE_MODULE_DIR, when set, names that folder instead:
// a hook for tests and benchmarks, whose programs lie elsewhere.
//
// A module file is checked before it is mapped and must carry this
// build's ABI record for its name (kit/module/module_record.h). A module
// that is missing, refused, does not load or lacks an entry point makes
// its entry null: the caller's open fails, and one log line says which
// file and why. A module's notices to the user (kit/base/user_notice.h)
// reach the program's handler: the loader hands each module the
// program's Say.
//
// Any thread; a module stays loaded until the process ends.
#pragma once

namespace module {

// The address of the module's entry point `symbol`, or null.
void* Entry(const char* name, const char* symbol);

// The entry point as a function of type Signature, or null.
template <class Signature>
Signature* Function(const char* name, const char* symbol) {
  return reinterpret_cast<Signature*>(Entry(name, symbol));
}

}  // namespace module

// Marks a module's entry point: a C function that the kit looks up by name.
#define BRAMBLE_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
