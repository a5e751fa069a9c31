/*
 * Answers an appsrc's requests for data from one byte window of a file. Open must succeed before
 * Attach, which passes the window's size on and registers the callbacks. From then on OnSeekData
 * moves the read position and OnNeedData reads from it and advances it, both under one lock. The
 * callbacks hold a bare pointer to the source, so it has to outlive the appsrc's use of them.
 */
#include <fcntl.h>
#include <gst/app/gstappsrc.h>
#include <unistd.h>

#include <algorithm>

#include "kit/graph/graph_range_source.h"

namespace graph {

constexpr guint kBlockBytes = 16384;

RangeSource::~RangeSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool RangeSource::Open(const std::string& path, std::uint64_t offset, std::uint64_t size) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  offset_ = offset;
  size_ = size;
  return fd_ >= 0;
}

void RangeSource::Attach(GstElement* appsrc) {
  g_object_set(appsrc, "stream-type", GST_APP_STREAM_TYPE_RANDOM_ACCESS, "format", GST_FORMAT_BYTES, "size",
               static_cast<gint64>(size_), nullptr);
  GstAppSrcCallbacks callbacks{};
  callbacks.need_data = [](GstAppSrc* src, guint length, gpointer self) {
    OnNeedData(GST_ELEMENT(src), length, self);
  };
  callbacks.seek_data = [](GstAppSrc* src, guint64 offset, gpointer self) {
    return OnSeekData(GST_ELEMENT(src), offset, self);
  };
  gst_app_src_set_callbacks(GST_APP_SRC(appsrc), &callbacks, this, nullptr);
}

void RangeSource::OnNeedData(GstElement* appsrc, guint length, gpointer self) {
  auto* source = static_cast<RangeSource*>(self);
  std::unique_lock<std::mutex> hold(source->lock_);
  std::uint64_t left = source->size_ - std::min(source->position_, source->size_);
  // With a size of 20000 and requests of 4096, the first block is 16384 bytes, the second the
  // remaining 3616, and the third request finds nothing left and ends the stream.
  guint want = static_cast<guint>(std::min<std::uint64_t>(left, length ? std::max(length, kBlockBytes) : kBlockBytes));
  if (want == 0) {
    // The lock is released before calling into the appsrc, which takes locks of its own.
    hold.unlock();
    gst_app_src_end_of_stream(GST_APP_SRC(appsrc));
    return;
  }
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, want, nullptr);
  GstMapInfo map;
  gst_buffer_map(buffer, &map, GST_MAP_WRITE);
  ssize_t got = ::pread(source->fd_, map.data, want, static_cast<off_t>(source->offset_ + source->position_));
  gst_buffer_unmap(buffer, &map);
  // A read error or a file shorter than the window ends the stream just as the window's end does.
  if (got <= 0) {
    gst_buffer_unref(buffer);
    hold.unlock();
    gst_app_src_end_of_stream(GST_APP_SRC(appsrc));
    return;
  }
  // A short read is normal: the buffer shrinks to what came, and the position advances by the same
  // amount.
  gst_buffer_set_size(buffer, got);
  GST_BUFFER_OFFSET(buffer) = source->position_;
  source->position_ += static_cast<std::uint64_t>(got);
  hold.unlock();
  gst_app_src_push_buffer(GST_APP_SRC(appsrc), buffer);
}

gboolean RangeSource::OnSeekData(GstElement*, guint64 offset, gpointer self) {
  auto* source = static_cast<RangeSource*>(self);
  std::lock_guard<std::mutex> hold(source->lock_);
  // Offsets count from the window's start. One equal to the size is accepted, and the next request
  // then ends the stream.
  if (offset > source->size_) return FALSE;
  source->position_ = offset;
  return TRUE;
}

}  // namespace graph
