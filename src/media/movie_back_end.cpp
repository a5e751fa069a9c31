/*
 * Records the movie rectangle and fit option without redrawing anything itself.
 */
#include "media/movie_back_end.h"

void CMovieBackEnd::SetPos(int x, int y) {
  movieX_ = x;
  movieY_ = y;
}

void CMovieBackEnd::SetSize(int w, int h, bool fit) {
  if (w > 0) targetW_ = w;
  if (h > 0) targetH_ = h;
  fit_ = fit;
}
