// The movie back end of a back-end kind: 0 null, 1 graph, 2 AVI. Any other
// kind (or one this build does not have yet) gives none.
#pragma once

#include <memory>

#include "media/movie_base.h"

std::unique_ptr<CMovieBase> CreateMovieBackEnd(int kind);

// The back end that takes over a file the kind's own back end could not
// open, or null. The graph (kind 1) hands a movie it cannot build to
// FFmpeg (the AVI back end over any container), as long as the graph
// service itself works: without it nothing is a movie it cannot build.
// MIDI and WAVE files stay with the graph, which reads them through the
// kit's own checked readers.
std::unique_ptr<CMovieBase> FallbackMovieBackEndFor(int kind, const char* path);
