// CPlane: a surface that the display can show. On this platform every
// surface is a CDIB32 in memory, so a plane is one by another name.
#pragma once

#include "kit/surface/dib32.h"

class CPlane : public CDIB32 {};
