// The movie decoders' own threads, set for the frame size: FFmpeg's
// decoders in the graph start one thread per core, which for a small
// picture costs more in switches between them than it gains. In the module
// "gstreamer".
#pragma once

#include <gst/gst.h>

namespace graph {

// Threads for a picture of that size: 1 up to 640 x 480, 2 up to
// 1280 x 720, else 0 (the decoder's choice: one per core).
int DecoderThreadsFor(int width, int height);
// Gives every FFmpeg video decoder that playbin builds its threads once
// the picture's size is known, before the decoder opens.
void SetDecoderThreadsBySize(GstElement* playbin);
// The same for the decoders added anywhere inside a bin of our own.
void SetDecoderThreadsBySizeIn(GstElement* bin);

}  // namespace graph
