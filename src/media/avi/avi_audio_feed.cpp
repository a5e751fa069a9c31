/*
 * Pulls source samples from the stream on demand and converts them into the caller's block. Each
 * fill first uses up the remainder, then converts either straight into the destination or, for a
 * small gap, through the remainder again. The read point moves by the samples actually read, so
 * consecutive fills continue the track without a gap. Attach must come before a fill can convert
 * anything, and the stream and converter are borrowed, not owned.
 */
#include "media/avi/avi_audio_feed.h"

#include <algorithm>
#include <cstring>

#include "kit/avi/audio_converter.h"
#include "kit/avi/avi_stream.h"
#include "kit/base/error_log.h"

void CAviAudioFeed::Attach(CAviStream* stream, CAudioConverter* converter, unsigned minDst,
                           const WAVEFORMATEX& dstFormat) {
  stream_ = stream;
  converter_ = converter;
  minDst_ = minDst;
  silence_ = dstFormat.wBitsPerSample == 8 ? 0x80 : 0x00;
  nextSample_ = stream ? stream->Start() : 0;
  remainderLeft_ = remainderOffset_ = 0;
}

void CAviAudioFeed::Detach() {
  stream_ = nullptr;
  converter_ = nullptr;
  remainderLeft_ = remainderOffset_ = 0;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(remainder_);
  std::vector<std::uint8_t>().swap(readBuffer_);
}

void CAviAudioFeed::SeekTo(int sample) {
  nextSample_ = sample;
  remainderLeft_ = remainderOffset_ = 0;
  // The converter may still hold data from the old position, which would otherwise sound after the
  // seek.
  if (converter_) converter_->Reset();
}

// Work blocks only grow, so a steady stream reuses them.
void CAviAudioFeed::Grow(std::vector<std::uint8_t>& block, unsigned size) {
  if (block.size() < size) block.resize(size);
}

unsigned CAviAudioFeed::TakeRemainder(std::uint8_t* dst, unsigned len) {
  unsigned n = std::min(remainderLeft_, len);
  if (n > 0) std::memcpy(dst, remainder_.data() + remainderOffset_, n);
  remainderLeft_ -= n;
  // With 100 bytes left and room for 30, the offset becomes 30 and 70 stay; taking those 70 sets
  // it back to 0.
  remainderOffset_ = remainderLeft_ == 0 ? 0 : remainderOffset_ + n;
  return n;
}

unsigned CAviAudioFeed::Fill(std::uint8_t* dst, unsigned len) {
  unsigned placed = TakeRemainder(dst, len);
  dst += placed;
  len -= placed;
  if (len == 0 || !converter_) return placed;
  // Room is left only when the remainder is empty, so the call may overwrite that block. A minDst_
  // of 0 never takes this path.
  if (len < minDst_) return placed + FillThroughRemainder(dst, len);
  unsigned srcBytes = 0;
  if (converter_->StreamSize(len, StreamSizeFrom::Destination, &srcBytes) != 0) {
    CErrorLog::Out("CMovieAVIAUDIO::ReadSoundStream StreamSize Failed:%d (min:%d)", len, minDst_);
    return placed;
  }
  Grow(readBuffer_, srcBytes);
  unsigned got = Read(readBuffer_.data(), srcBytes);
  return placed + Convert(readBuffer_.data(), got, dst, len);
}

// Less room than one conversion: convert one into the remainder and place
// what fits; the rest waits there for the next fill.
unsigned CAviAudioFeed::FillThroughRemainder(std::uint8_t* dst, unsigned len) {
  unsigned srcBytes = 0;
  if (converter_->StreamSize(minDst_, StreamSizeFrom::Destination, &srcBytes) != 0) {
    CErrorLog::Out("CMovieAVIAUDIO::ReadSoundStream StreamSize Failed:%d (min:%d)", len, minDst_);
    return 0;
  }
  Grow(remainder_, minDst_);
  Grow(readBuffer_, srcBytes);
  unsigned got = Read(readBuffer_.data(), srcBytes);
  remainderLeft_ = Convert(readBuffer_.data(), got, remainder_.data(), minDst_);
  remainderOffset_ = 0;
  return TakeRemainder(dst, len);
}

unsigned CAviAudioFeed::Read(std::uint8_t* buffer, unsigned size) {
  if (!stream_ || size == 0) return 0;
  // A read point past the end asks for 0 samples rather than a negative count.
  int samples = std::max(stream_->End() - nextSample_, 0);
  int bytes = 0, read = 0;
  if (stream_->Read(nextSample_, samples, buffer, static_cast<int>(size), &bytes, &read) != 0) return 0;
  nextSample_ += read;
  return static_cast<unsigned>(bytes);
}

unsigned CAviAudioFeed::Convert(const std::uint8_t* src, unsigned srcLen, std::uint8_t* dst, unsigned dstLen) {
  // A null source is allowed with length 0: the converter is still called at the end of the track,
  // so it can give out what it holds.
  if (!dst || (srcLen > 0 && !src)) {
    CErrorLog::Out("CMovieAVIAUDIO::ConverSoundStream acmPrepareHeaderで失敗:%x", 0u);
    return 0;
  }
  unsigned produced = 0;
  int result = converter_->Convert(src, srcLen, dst, dstLen, &produced);
  if (result != 0) {
    CErrorLog::Out("CMovieAVIAUDIO::ConverSoundStream acmStreamConvertで失敗:%x", static_cast<unsigned>(result));
    return 0;
  }
  // Source bytes that gave nothing yet (a decoder filling up) are no end.
  if (produced > 0 || srcLen > 0) return produced;
  // Nothing left to read or convert: the track has ended, silence follows.
  std::memset(dst, silence_, dstLen);
  return dstLen;
}
