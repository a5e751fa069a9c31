#include "media/movie_factory.h"

#include "media/avi/movie_avi.h"
#include "media/movie_dsgb.h"
#include "media/movie_null.h"

std::unique_ptr<CMovieBase> CreateMovieBackEnd(int kind) {
  switch (kind) {
    case 0:
      return std::make_unique<CMovieNull>();
    case 1:
      return std::make_unique<CMovieDSGB>();
    case 2:
      return std::make_unique<CMovieAVI>();
    default:
      return nullptr;
  }
}
