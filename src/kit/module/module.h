// Back-end modules: the platform libraries that only some files need (the
// graph's GStreamer, FFmpeg, libsndfile, FluidSynth, SDL audio) live in
// small shared libraries, bramble-NAME.so, installed beside the program
// and loaded the first time a back end needs one, so that a start without
// media loads none of them.
//
// A module is looked for in BRAMBLE_MODULE_DIR when that is set (tests,
// benchmarks), else in the running program's folder and then in the
// program folder of an installed copy as seen from the tools' folder. A
// module that is missing, does not load or lacks an entry point makes its
// entry null: the caller's open fails, and the reason is logged once.
// A module's notices to the user (kit/base/user_notice.h) reach the
// program's handler: the loader hands each module the program's Say.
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
