#include "back_end_info.h"

#include "media/media.h"
#include "media/movie.h"
#include "media/movie_dsgb.h"
#include "media/movie_null.h"

namespace {
void DescribeMovie(CMovie& movie, BackEndInfo& info) {
  CMovieBase* inner = movie.GetBackEnd();
  if (!inner) return;
  info.video = inner->HasVideo();
  info.audio = inner->HasAudio();
  if (auto* graph = dynamic_cast<CMovieDSGB*>(inner)) {
    info.kind = "graph";
    if (info.video) {
      info.width = graph->GetVideoWidth();
      info.height = graph->GetVideoHeight();
    }
  } else if (dynamic_cast<CMovieNull*>(inner)) {
    info.kind = "null";
  } else {
    info.kind = "avi";
  }
}
}  // namespace

BackEndInfo DescribeBackEnd(CMedia& media, int openResult) {
  BackEndInfo info;
  CSoundBase* backEnd = media.GetBackEnd();
  if (auto* movie = dynamic_cast<CMovie*>(backEnd)) {
    DescribeMovie(*movie, info);
  }
  return info;
}
