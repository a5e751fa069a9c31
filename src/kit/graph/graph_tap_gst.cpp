// CGstGraph: the tap on what plays (kit/sound/audio_tap.h). A probe on the
// audio sink's input keeps the latest frames in a ring; reading copies
// them out in order. The probe runs on the streaming thread: one lock.
#include <gst/audio/audio.h>

#include <algorithm>

#include "kit/graph/graph_impl.h"

namespace {

// The sample at a frame and channel of a buffer in one of the two formats
// the graphs send (the kit's samples are floats, decoders' often 16-bit).
float SampleAt(const GstAudioInfo& info, const guint8* data, size_t frame, int channel) {
  const size_t at = frame * static_cast<size_t>(info.channels) + static_cast<size_t>(channel);
  if (GST_AUDIO_INFO_FORMAT(&info) == GST_AUDIO_FORMAT_F32) return reinterpret_cast<const float*>(data)[at];
  return reinterpret_cast<const gint16*>(data)[at] / 32768.0f;
}

}  // namespace

void graph::TapRing::Put(GstPad* pad, GstBuffer* buffer) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  GstAudioInfo info;
  const bool known = caps && gst_audio_info_from_caps(&info, caps) &&
                     (GST_AUDIO_INFO_FORMAT(&info) == GST_AUDIO_FORMAT_F32 ||
                      GST_AUDIO_INFO_FORMAT(&info) == GST_AUDIO_FORMAT_S16) &&
                     GST_AUDIO_INFO_LAYOUT(&info) == GST_AUDIO_LAYOUT_INTERLEAVED && info.channels > 0;
  if (caps) gst_caps_unref(caps);
  GstMapInfo map;
  if (!known || !gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
  const size_t frames = map.size / static_cast<size_t>(GST_AUDIO_INFO_BPF(&info));
  std::lock_guard<std::mutex> hold(lock);
  for (size_t frame = frames - std::min(frames, static_cast<size_t>(kAudioTapFrames)); frame < frames; ++frame) {
    tap.left[next] = SampleAt(info, map.data, frame, 0);
    tap.right[next] = SampleAt(info, map.data, frame, info.channels > 1 ? 1 : 0);
    next = (next + 1) % kAudioTapFrames;
  }
  gst_buffer_unmap(buffer, &map);
}

void graph::TapRing::Read(AudioTap& out) {
  std::lock_guard<std::mutex> hold(lock);
  for (size_t i = 0; i < static_cast<size_t>(kAudioTapFrames); ++i) {
    const size_t from = (next + i) % kAudioTapFrames;
    out.left[i] = tap.left[from];
    out.right[i] = tap.right[from];
  }
}

GstPadProbeReturn CGstGraph::Impl::OnTapBuffer(GstPad* pad, GstPadProbeInfo* info, gpointer ring) {
  static_cast<graph::TapRing*>(ring)->Put(pad, GST_PAD_PROBE_INFO_BUFFER(info));
  return GST_PAD_PROBE_OK;
}

void CGstGraph::Impl::Tap() {
  if (!tapRing || tapped || !audioSink) return;
  GstPad* pad = gst_element_get_static_pad(audioSink, "sink");
  if (!pad) return;
  gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, OnTapBuffer, tapRing.get(), nullptr);
  gst_object_unref(pad);
  tapped = true;
}

bool CGstGraph::ReadAudioTap(AudioTap& tap) {
  if (!impl_->tapRing) impl_->tapRing = std::make_shared<graph::TapRing>();
  impl_->Tap();
  if (!impl_->tapped) return false;
  impl_->tapRing->Read(tap);
  return true;
}
