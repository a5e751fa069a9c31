// CFFmpegAviStream over libavformat: the stream's own reader, seeking by
// the file's index.
#include <algorithm>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
}

#include "kit/avi/ffmpeg_audio_converter.h"
#include "kit/avi/ffmpeg_avi_stream.h"
#include "kit/avi/ffmpeg_frame_decoder.h"

namespace {
// Seek passes its target sample as the fallback, so a packet without any timestamp counts as
// starting right there and ends the search.
std::int64_t PacketTime(const AVPacket* packet, std::int64_t fallback) {
  if (packet->pts != AV_NOPTS_VALUE) return packet->pts;
  if (packet->dts != AV_NOPTS_VALUE) return packet->dts;
  return fallback;
}

// Tries the stream's duration, then its frame count, then the container's duration converted from
// microseconds to the stream's time base. A length that is unknown or beyond 32 bits becomes -1,
// which TimeToSample handles separately.
std::int32_t StreamLength(const AVFormatContext* context, const AVStream* stream) {
  std::int64_t length = stream->duration;
  if (length == AV_NOPTS_VALUE || length <= 0) length = stream->nb_frames;
  if (length <= 0 && context->duration > 0)
    length = av_rescale_q(context->duration, AV_TIME_BASE_Q, stream->time_base);
  if (length <= 0 || length > INT32_MAX) return -1;
  return static_cast<std::int32_t>(length);
}
}  // namespace

CFFmpegAviStream::CFFmpegAviStream(AVFormatContext* context, int index) : context_(context), index_(index) {
  packet_ = av_packet_alloc();
  // The demuxer may then drop the other streams' packets instead of returning them; NextPacket
  // still checks the index.
  for (unsigned i = 0; i < context_->nb_streams; ++i)
    if (static_cast<int>(i) != index_) context_->streams[i]->discard = AVDISCARD_ALL;
  ReadHeader();
  // Needs ReadHeader to have run. A first Read from the start sample then goes on without a seek.
  position_ = info_.dwStart;
}

CFFmpegAviStream::~CFFmpegAviStream() {
  av_packet_free(&packet_);
  avformat_close_input(&context_);
}

void CFFmpegAviStream::ReadHeader() {
  const AVStream* stream = context_->streams[index_];
  const AVCodecParameters* codec = stream->codecpar;
  info_.fccType = codec->codec_type == AVMEDIA_TYPE_VIDEO ? streamtypeVIDEO : streamtypeAUDIO;
  info_.fccHandler = codec->codec_tag;
  // One sample is one tick of the time base. A denominator of 0 leaves dwRate 0, which both time
  // conversions test before dividing.
  info_.dwScale = static_cast<std::uint32_t>(std::max(stream->time_base.num, 1));
  info_.dwRate = static_cast<std::uint32_t>(std::max(stream->time_base.den, 0));
  std::int64_t start = stream->start_time;
  info_.dwStart = start == AV_NOPTS_VALUE || start < 0 || start > INT32_MAX ? 0 : static_cast<std::int32_t>(start);
  info_.dwLength = StreamLength(context_, stream);
  info_.frameWidth = codec->width;
  info_.frameHeight = codec->height;
}

int CFFmpegAviStream::TimeToSample(int ms) const {
  if (info_.dwRate == 0) return info_.dwStart;
  // Multiplies in 64 bits and rounds down: at rate 25 and scale 1, 1990 ms is 49.75, so sample 49
  // after the start.
  std::int64_t sample = av_rescale_rnd(std::max(ms, 0), info_.dwRate, std::int64_t{info_.dwScale} * 1000, AV_ROUND_DOWN);
  sample += info_.dwStart;
  // With a length of -1, End() would lie below the start and break std::clamp's requirement that
  // low is not above high.
  std::int64_t end = info_.dwLength < 0 ? INT32_MAX : End();
  return static_cast<int>(std::clamp<std::int64_t>(sample, info_.dwStart, end));
}

int CFFmpegAviStream::SampleToTime(int sample) const {
  if (info_.dwRate == 0) return 0;
  // Counts from the start sample, which is 0 ms. Since both directions round down, a round trip
  // can land one sample early: at 30 per second sample 1 gives 33 ms, and 33 ms gives sample 0.
  return static_cast<int>(av_rescale_rnd(sample - info_.dwStart, std::int64_t{info_.dwScale} * 1000, info_.dwRate, AV_ROUND_DOWN));
}

int CFFmpegAviStream::ReadFormat(WAVEFORMATEX& format, std::vector<std::uint8_t>* codecData) const {
  const AVCodecParameters* codec = context_->streams[index_]->codecpar;
  if (codec->codec_type != AVMEDIA_TYPE_AUDIO) return -1;
  format = WAVEFORMATEX{};
  format.wFormatTag = static_cast<std::uint16_t>(codec->codec_tag);
  format.nChannels = static_cast<std::uint16_t>(codec->ch_layout.nb_channels);
  format.nSamplesPerSec = static_cast<std::uint32_t>(std::max(codec->sample_rate, 0));
  format.nAvgBytesPerSec = static_cast<std::uint32_t>(std::max<std::int64_t>(codec->bit_rate / 8, 0));
  format.nBlockAlign = static_cast<std::uint16_t>(std::max(codec->block_align, 0));
  format.wBitsPerSample = static_cast<std::uint16_t>(std::max(codec->bits_per_coded_sample, 0));
  format.cbSize = static_cast<std::uint16_t>(std::max(codec->extradata_size, 0));
  if (codecData) codecData->assign(codec->extradata, codec->extradata + format.cbSize);
  return 0;
}

// Bytes of one sample when the packet holds a whole number of fixed-size
// samples (PCM); 0 when a packet is one sample of its own (compressed).
int CFFmpegAviStream::BytesPerSample() const {
  // A packet of 4096 bytes lasting 1024 samples gives 4; one lasting a single tick gives 0 and is
  // treated as indivisible.
  if (!packetValid_ || packet_->duration <= 1 || packet_->size % packet_->duration != 0) return 0;
  return static_cast<int>(packet_->size / packet_->duration);
}

bool CFFmpegAviStream::NextPacket() {
  packetValid_ = false;
  av_packet_unref(packet_);
  while (av_read_frame(context_, packet_) >= 0) {
    // Empty packets are passed over, since Read would find no bytes to copy in them and stop.
    if (packet_->stream_index == index_ && packet_->size > 0) {
      packetOffset_ = 0;
      packetValid_ = true;
      return true;
    }
    av_packet_unref(packet_);
  }
  atEnd_ = true;
  return false;
}

// Moves the read point to a sample: to the index entry at or before it,
// then forward through the packets that end before it.
bool CFFmpegAviStream::Seek(int sample) {
  atEnd_ = false;
  packetValid_ = false;
  // When no entry is found at or before the sample, the stream's start serves instead and the loop
  // below walks forward from there.
  if (av_seek_frame(context_, index_, sample, AVSEEK_FLAG_BACKWARD) < 0 &&
      av_seek_frame(context_, index_, info_.dwStart, AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  position_ = sample;
  while (NextPacket()) {
    std::int64_t time = PacketTime(packet_, sample);
    std::int64_t duration = std::max<std::int64_t>(packet_->duration, 1);
    if (time + duration <= sample) continue;
    int bytesPerSample = BytesPerSample();
    // The sample lies inside this packet: if the packet starts at 1000 with 4 bytes a sample,
    // sample 1010 begins at byte 40.
    if (bytesPerSample > 0 && time < sample) packetOffset_ = static_cast<int>((sample - time) * bytesPerSample);
    return true;
  }
  // A sample past the last packet is no error: NextPacket has set atEnd_, so Read returns 0 with
  // no bytes.
  return true;
}

int CFFmpegAviStream::Read(int start, int samples, void* buffer, int size, int* bytesRead, int* samplesRead) {
  int done = 0;
  int taken = 0;
  // Reading on from position_ keeps the current packet and its offset; any other start discards
  // them and seeks.
  if (start != position_ && !Seek(start)) return -1;
  auto* out = static_cast<std::uint8_t*>(buffer);
  while (done < size && taken < samples && (packetValid_ || (!atEnd_ && NextPacket()))) {
    int remaining = packet_->size - packetOffset_;
    int bytesPerSample = BytesPerSample();
    int bytes = std::min(remaining, size - done);
    // Cuts to whole samples: 10 bytes of room at 4 bytes a sample take 8 bytes, or fewer if the
    // caller wants fewer samples.
    if (bytesPerSample > 0) bytes = std::min(bytes / bytesPerSample, samples - taken) * bytesPerSample;
    // The room left is smaller than one sample. Without this exit the loop would never advance.
    if (bytes <= 0) break;
    std::memcpy(out + done, packet_->data + packetOffset_, static_cast<size_t>(bytes));
    done += bytes;
    packetOffset_ += bytes;
    // A compressed packet may be split over several reads. Until its last byte is taken position_
    // stays put, so a call can return bytes but 0 samples, and the next Read from the same start
    // continues inside the packet.
    int advance = bytesPerSample > 0 ? bytes / bytesPerSample : 0;
    if (packetOffset_ >= packet_->size) {
      // A compressed packet counts as read once all of it is.
      if (bytesPerSample == 0) advance = static_cast<int>(std::max<std::int64_t>(packet_->duration, 1));
      packetValid_ = false;
    }
    position_ += advance;
    taken += advance;
  }
  if (bytesRead) *bytesRead = done;
  if (samplesRead) *samplesRead = taken;
  return 0;
}

// The decoder shares this stream's demuxer and keeps a pointer to the stream. Open decodes the
// first frame, so a stream that yields no picture is refused here.
std::unique_ptr<CAviFrameDecoder> CFFmpegAviStream::NewFrameDecoder() {
  auto decoder = std::make_unique<CFFmpegFrameDecoder>();
  if (decoder->Open(this) != 0) return nullptr;
  return decoder;
}

std::unique_ptr<CAudioConverter> CFFmpegAviStream::NewAudioConverter() const {
  return std::make_unique<CFFmpegAudioConverter>(this);
}
