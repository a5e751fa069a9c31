/*
 * Describes the back end a CMedia holds after an open, telling its kind by dynamic_cast. A CMovie
 * is a wrapper, so its kind, streams and size come from the object inside it, while a sound back
 * end has audio only when the open returned 0. A back end that matches no cast keeps the kind
 * "none".
 */
#include "back_end_info.h"

#include "kit/sound/midi_output.h"
#include "kit/sound/stream_sound.h"
#include "media/avi/movie_avi.h"
#include "media/media.h"
#include "media/movie.h"
#include "media/movie_dsgb.h"
#include "media/movie_null.h"

namespace {
void DescribeMovie(CMovie& movie, BackEndInfo& info) {
  CMovieBase* inner = movie.GetBackEnd();
  // Without an inner back end the defaults stand: "none", no streams, size 0.
  if (!inner) return;
  info.video = inner->HasVideo();
  info.audio = inner->HasAudio();
  if (auto* graph = dynamic_cast<CMovieDSGB*>(inner)) {
    info.kind = "graph";
    if (info.video) {
      info.width = graph->GetVideoWidth();
      info.height = graph->GetVideoHeight();
    }
  } else if (auto* avi = dynamic_cast<CMovieAVI*>(inner)) {
    info.kind = "avi";
    // The size is read through the video stream's pointer, so it stays 0 by 0 when there is none.
    if (info.video && avi->Video()) {
      info.width = avi->Video()->VideoWidth();
      info.height = avi->Video()->VideoHeight();
    }
  } else if (dynamic_cast<CMovieNull*>(inner)) {
    info.kind = "null";
  }
}
}  // namespace

BackEndInfo DescribeBackEnd(CMedia& media, int openResult) {
  BackEndInfo info;
  CSoundBase* backEnd = media.GetBackEnd();
  if (auto* movie = dynamic_cast<CMovie*>(backEnd)) {
    DescribeMovie(*movie, info);
  } else if (dynamic_cast<CStreamSound*>(backEnd)) {
    info.kind = "stream";
    info.audio = openResult == 0;
  } else if (dynamic_cast<CMIDIOutput*>(backEnd)) {
    info.kind = "midi";
    info.audio = openResult == 0;
  }
  return info;
}
