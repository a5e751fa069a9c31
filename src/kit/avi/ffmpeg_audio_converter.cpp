// CFFmpegAudioConverter: decode with libavcodec, convert with libswresample.
#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "kit/avi/ffmpeg_audio_converter.h"
#include "kit/avi/ffmpeg_avi_stream.h"

namespace {
// The unit must not be 0; 5 rounded to units of 4 gives 8.
unsigned RoundUp(unsigned value, unsigned unit) { return (value + unit - 1) / unit * unit; }

const AVCodecParameters* Parameters(const CFFmpegAviStream* stream) {
  return stream->Context()->streams[stream->Index()]->codecpar;
}

// Relies on libavcodec numbering its PCM codecs in one run, with the ADPCM codecs directly after.
bool IsPcmCodec(AVCodecID id) { return id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT; }
}  // namespace

bool CFFmpegAudioConverter::IsPcm() const { return IsPcmCodec(Parameters(stream_)->codec_id); }

// Works from the stream's own parameters and does not look at src. Six channels of 24-bit PCM, for
// example, suggest two channels of 16 bits at the same rate.
int CFFmpegAudioConverter::Suggest(const WAVEFORMATEX& src, WAVEFORMATEX& dst) {
  const AVCodecParameters* p = Parameters(stream_);
  int channels = p->ch_layout.nb_channels;
  if (!avcodec_find_decoder(p->codec_id) || channels <= 0 || p->sample_rate <= 0) return -1;
  unsigned bits = p->codec_id == AV_CODEC_ID_PCM_U8 ? 8 : 16;
  dst = MakePcmFormat(std::min(channels, 2), static_cast<unsigned>(p->sample_rate), bits);
  return 0;
}

// Starts with Close, so a converter can be opened again with other formats. Any failure after
// allocation also goes through Close and leaves codec_ null, which the other calls test.
int CFFmpegAudioConverter::Open(const WAVEFORMATEX& src, const WAVEFORMATEX& dst) {
  Close();
  const AVCodecParameters* p = Parameters(stream_);
  const AVCodec* codec = avcodec_find_decoder(p->codec_id);
  if (!codec || dst.wFormatTag != WAVE_FORMAT_PCM || dst.nBlockAlign == 0) return -1;
  src_ = src;
  dst_ = dst;
  codec_ = avcodec_alloc_context3(codec);
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  if (!codec_ || !packet_ || !frame_ || avcodec_parameters_to_context(codec_, p) < 0 ||
      avcodec_open2(codec_, codec, nullptr) < 0) {
    Close();
    return -1;
  }
  // Stays null for a codec without a parser, and Feed then cuts the bytes into blocks instead.
  if (!IsPcm()) parser_ = av_parser_init(p->codec_id);
  return 0;
}

// Also works on a half-opened converter, since the FFmpeg free functions accept null pointers and
// reset the ones they are given.
void CFFmpegAudioConverter::Close() {
  swr_free(&resampler_);
  if (parser_) av_parser_close(parser_);
  parser_ = nullptr;
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  carry_.clear();
  held_.clear();
  heldOffset_ = 0;
  flushed_ = false;
}

// For a jump in the source: the codec and formats stay, but everything buffered from the old
// position goes. The parser has no flush call and is made anew; the resampler, which may hold
// delayed samples, is rebuilt by EnsureResampler at the next frame.
void CFFmpegAudioConverter::Reset() {
  if (!codec_) return;
  avcodec_flush_buffers(codec_);
  if (parser_) {
    av_parser_close(parser_);
    parser_ = av_parser_init(Parameters(stream_)->codec_id);
  }
  swr_free(&resampler_);
  carry_.clear();
  held_.clear();
  heldOffset_ = 0;
  flushed_ = false;
}

unsigned CFFmpegAudioConverter::SourceBlock() const {
  // A PCM header without a block size gets it from the format: 2 channels of 16 bits make 4 bytes.
  if (IsPcm() && src_.nBlockAlign == 0) return std::max(1u, src_.nChannels * src_.wBitsPerSample / 8u);
  return std::max<unsigned>(src_.nBlockAlign, 1);
}

unsigned CFFmpegAudioConverter::DestinationBlock() const { return std::max<unsigned>(dst_.nBlockAlign, 1); }

// Estimates buffer sizes in either direction. PCM converts block for block, so 600 bytes in blocks
// of 6 become 400 in blocks of 4. Compressed sound goes by byte rates: 1600 bytes at 16000 a
// second become 17640 at 176400 a second.
int CFFmpegAudioConverter::StreamSize(unsigned bytes, StreamSizeFrom from, unsigned* result) {
  if (!codec_ || !result) return -1;
  const unsigned srcBlock = SourceBlock(), dstBlock = DestinationBlock();
  // Compressed sources: the stream's byte rate against the PCM's (a guess of
  // 8:1 when the file does not say).
  const double srcRate = IsPcm() ? double(dst_.nSamplesPerSec) * srcBlock
                                 : (src_.nAvgBytesPerSec ? src_.nAvgBytesPerSec : dst_.nAvgBytesPerSec / 8.0);
  const double dstRate = dst_.nAvgBytesPerSec;
  if (srcRate <= 0 || dstRate <= 0) return -1;
  if (from == StreamSizeFrom::Source) {
    double out = IsPcm() ? double(bytes / srcBlock) * dstBlock : bytes * dstRate / srcRate;
    *result = RoundUp(static_cast<unsigned>(out), dstBlock);
    return 0;
  }
  // PCM already held needs no new source, so the answer can be 0. Otherwise the source size is
  // rounded up to at least one whole block.
  unsigned needed = bytes > Held() ? bytes - Held() : 0;
  double in = IsPcm() ? double(RoundUp(needed, dstBlock) / dstBlock) * srcBlock : needed * srcRate / dstRate;
  *result = needed == 0 ? 0 : RoundUp(std::max(1u, static_cast<unsigned>(in + 0.999)), srcBlock);
  return 0;
}

int CFFmpegAudioConverter::Convert(const std::uint8_t* src, unsigned srcLen, std::uint8_t* dst, unsigned dstLen,
                                   unsigned* produced) {
  if (!codec_ || !produced || (srcLen > 0 && !src) || (dstLen > 0 && !dst)) return -1;
  // An empty source means the end of the stream. The flush waits until the held PCM no longer
  // fills the destination, and runs once; the caller can keep calling with no source until nothing
  // is produced.
  if (srcLen > 0) Feed(src, srcLen);
  else if (Held() < dstLen && !flushed_) Flush();
  unsigned n = std::min(Held(), dstLen);
  // Only whole PCM blocks go out: room for 10 bytes with blocks of 4 takes 8, and the rest stays
  // held.
  n -= n % DestinationBlock();
  if (n > 0) std::memcpy(dst, held_.data() + heldOffset_, n);
  heldOffset_ += n;
  // Giving out PCM only moves the offset; the buffer is emptied once everything in it has been
  // taken.
  if (heldOffset_ == held_.size()) {
    held_.clear();
    heldOffset_ = 0;
  }
  *produced = n;
  return 0;
}

bool CFFmpegAudioConverter::Feed(const std::uint8_t* src, unsigned srcLen) {
  return parser_ ? FeedParsed(src, srcLen) : FeedBlocks(src, srcLen);
}

// PCM goes to the decoder as many whole blocks at once; other block codecs
// one block per packet, as their files store them.
bool CFFmpegAudioConverter::FeedBlocks(const std::uint8_t* src, unsigned srcLen) {
  carry_.insert(carry_.end(), src, src + srcLen);
  const unsigned block = SourceBlock();
  // With blocks of 4, 3 bytes carried over and 7 new ones make 10: 8 are decoded and 2 wait for
  // the next call.
  const unsigned whole = static_cast<unsigned>(carry_.size()) / block * block;
  const unsigned step = IsPcm() ? whole : block;
  unsigned at = 0;
  // The test for a step above 0 matters for PCM, where less than one block makes the step 0 and
  // the loop would not end.
  for (; step > 0 && at + step <= whole; at += step) {
    // The packet only borrows carry_'s memory, so the bytes may be erased only after decoding.
    packet_->data = carry_.data() + at;
    packet_->size = static_cast<int>(step);
    Decode(packet_);
  }
  carry_.erase(carry_.begin(), carry_.begin() + at);
  return true;
}

bool CFFmpegAudioConverter::FeedParsed(const std::uint8_t* src, unsigned srcLen) {
  while (srcLen > 0) {
    std::uint8_t* data = nullptr;
    int size = 0;
    // The parser may take bytes without returning a frame, because it gathers one across calls. A
    // returned frame is decoded at once, as its data need not outlive the next parse.
    int used = av_parser_parse2(parser_, codec_, &data, &size, src, static_cast<int>(srcLen), AV_NOPTS_VALUE,
                                AV_NOPTS_VALUE, 0);
    if (used < 0) return false;
    src += used;
    srcLen -= static_cast<unsigned>(used);
    if (size > 0) {
      packet_->data = data;
      packet_->size = size;
      Decode(packet_);
    }
  }
  return true;
}

// A packet the decoder refuses is skipped: a damaged stretch of the track
// plays as a gap, the rest still plays.
bool CFFmpegAudioConverter::Decode(const AVPacket* packet) {
  int sent = avcodec_send_packet(codec_, packet);
  while (avcodec_receive_frame(codec_, frame_) == 0) {
    Resample(frame_);
    av_frame_unref(frame_);
  }
  // The decoder did not take the packet because its output was full. The loop above has emptied
  // it, so the same packet is sent again and not lost.
  if (sent == AVERROR(EAGAIN)) return Decode(packet);
  return sent == 0;
}

// A damaged stream may change its format, rate or channels from one frame
// to the next: the resampler is made again for each new input, never fed
// samples laid out otherwise than it expects.
bool CFFmpegAudioConverter::EnsureResampler(const AVFrame* frame) {
  if (resampler_ && frame->format == resamplerFormat_ && frame->sample_rate == resamplerRate_ &&
      frame->ch_layout.nb_channels == resamplerChannels_)
    return true;
  swr_free(&resampler_);
  resamplerFormat_ = frame->format;
  resamplerRate_ = frame->sample_rate;
  resamplerChannels_ = frame->ch_layout.nb_channels;
  AVChannelLayout in{}, out{};
  // Without a known speaker order the default layout for the channel count is used, with the
  // source format's count as a lower bound.
  if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels <= 0)
    av_channel_layout_default(&in, std::max(frame->ch_layout.nb_channels, int{src_.nChannels}));
  else
    av_channel_layout_copy(&in, &frame->ch_layout);
  av_channel_layout_default(&out, dst_.nChannels);
  AVSampleFormat format = dst_.wBitsPerSample == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16;
  int made = swr_alloc_set_opts2(&resampler_, &out, format, static_cast<int>(dst_.nSamplesPerSec), &in,
                                 static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&out);
  if (made < 0 || swr_init(resampler_) < 0) {
    swr_free(&resampler_);
    return false;
  }
  return true;
}

bool CFFmpegAudioConverter::Resample(const AVFrame* frame) {
  if (frame && !EnsureResampler(frame)) return false;
  if (!resampler_) return false;
  // An upper bound that includes samples the resampler has delayed. held_ grows to that size,
  // swr_convert writes interleaved PCM straight into it, and the second resize trims it to what
  // was made. A null frame feeds nothing and draws out the delayed rest.
  int room = swr_get_out_samples(resampler_, frame ? frame->nb_samples : 0);
  if (room <= 0) return true;
  size_t at = held_.size();
  held_.resize(at + static_cast<size_t>(room) * dst_.nBlockAlign);
  std::uint8_t* out = held_.data() + at;
  int made = swr_convert(resampler_, &out, room, frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                         frame ? frame->nb_samples : 0);
  held_.resize(at + static_cast<size_t>(std::max(made, 0)) * dst_.nBlockAlign);
  return made >= 0;
}

// The end of the stream: what the parser, the decoder and the resampler
// still hold comes out.
void CFFmpegAudioConverter::Flush() {
  // Stays set until Reset or Close, so further empty calls do not send the end to the decoder
  // again.
  flushed_ = true;
  if (parser_) {
    std::uint8_t* data = nullptr;
    int size = 0;
    // Empty input tells the parser that no more follows, and it gives up the last frame it was
    // gathering.
    av_parser_parse2(parser_, codec_, &data, &size, nullptr, 0, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    if (size > 0) {
      packet_->data = data;
      packet_->size = size;
      Decode(packet_);
    }
  }
  // A null packet starts draining; after it the decoder takes no new packets until Reset flushes
  // it. The order here is parser, decoder, resampler, as each may pass its last data to the next.
  avcodec_send_packet(codec_, nullptr);
  while (avcodec_receive_frame(codec_, frame_) == 0) {
    Resample(frame_);
    av_frame_unref(frame_);
  }
  Resample(nullptr);
}
