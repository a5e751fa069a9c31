// The movie back end of a back-end kind: 0 null, 1 graph, 2 AVI. Any other
// kind (or one this build does not have yet) gives none.
#pragma once

#include <memory>

#include "media/movie_base.h"

std::unique_ptr<CMovieBase> CreateMovieBackEnd(int kind);
