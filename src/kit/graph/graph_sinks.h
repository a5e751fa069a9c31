// The sinks at the ends of a graph (GStreamer code; kit-internal).
#pragma once

#include <gst/gst.h>

#include <string>
#include <vector>

#include "kit/graph/audio_outputs.h"

class IVideoFrameSink;

namespace graph {

// A new audio sink for one graph: BRAMBLE_AUDIO_SINK's description when
// set, else the chosen output (an id of kit/graph/audio_outputs.h) when
// its device opens, else the sound server's sink when one answers (asked
// once per process), else a silent sink that keeps real time. A chosen
// output that is not there is said once. Null on failure.
GstElement* MakeAudioSink(const std::string& output);
// The outputs the device monitor lists now (kit/graph/audio_outputs.h).
std::vector<AudioOutput> ListOutputs();
// Whether a sink sets its own volume (else the graph adds a volume stage).
bool HasOwnVolume(GstElement* sink);
// A new video sink: conversion to BGRx and an appsink whose frames (the
// preroll frame included) go to the video window.
GstElement* MakeVideoSink(IVideoFrameSink* video);
// The caps negotiated at a sink's input, or null (caller unrefs).
GstCaps* NegotiatedCaps(GstElement* sink);

}  // namespace graph
