#include "media/movie_factory.h"

#include "media/movie_null.h"

std::unique_ptr<CMovieBase> CreateMovieBackEnd(int kind) {
  switch (kind) {
    case 0:
      return std::make_unique<CMovieNull>();
    default:
      return nullptr;
  }
}
