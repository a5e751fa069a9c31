/*
 * Maps the numeric movie back-end kind to a new object the caller owns, and picks a second back
 * end for files the graph refused.
 */
#include "media/movie_factory.h"

#include "kit/graph/direct_show.h"
#include "kit/mediafile/media_sniff.h"
#include "kit/file/regular_file.h"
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

std::unique_ptr<CMovieBase> FallbackMovieBackEndFor(int kind, const char* path) {
  if (kind != 1 || !IsReadableRegularFile(path)) return nullptr;
  MediaFileKind file = SniffMediaFile(path);
  if (file == MediaFileKind::kMidi || file == MediaFileKind::kWave) return nullptr;
  // The probe comes last, so unreadable, MIDI and WAVE files are turned away without asking for
  // the graph service.
  CDirectShow probe;
  if (!CDirectShow::IsAvailable()) return nullptr;
  return std::make_unique<CMovieAVI>(CAviFile::Containers::kAny);
}
