// CMovieBase: the sound interface plus the operations that place a movie's
// picture inside the skin's movie rectangle (slots 16 to 24).
#pragma once

#include "kit/sound/sound_base.h"

class CPlane;
class CDIB32;

class CMovieBase : public CSoundBase {
 public:
  virtual void SetPos(int x, int y) = 0;            // top-left, window pixels
  virtual bool& ShowFlag() = 0;                     // draw-the-picture flag
  virtual CPlane* GetPlane() = 0;                   // current frame, or null
  virtual CDIB32* GetDIB() = 0;                     // current frame, or null
  virtual void SetSize(int w, int h, bool fit) = 0; // <= 0 leaves a side as it is
  virtual bool& KeepAspectFlag() = 0;
  virtual bool& CenterFlag() = 0;
  virtual bool HasAudio() = 0;
  virtual bool HasVideo() = 0;
};
