// What the kit reads itself from an MPEG audio (MP3) file before a decoder
// sees it: the tags around the audio (ID3v2 at the start, ID3v1 and APEv2
// at the end), the first frame's header and, when the encoder wrote one,
// the frame count of a Xing/Info or VBRI header. From them comes the play
// time at open: exact with a frame count, else the audio's bytes at the
// first frame's bitrate (exact for a constant bitrate). Pure C++.
#pragma once

#include <cstdint>
#include <string>

struct MpegAudioFrame {
  int version = 0;          // 1, 2, or 25 for MPEG-2.5
  int layer = 0;            // 1 to 3
  int bitrate = 0;          // bits a second
  int sampleRate = 0;
  int channels = 0;
  int samplesPerFrame = 0;
  int bytes = 0;            // the whole frame, header included
};

// The frame whose 4-byte header starts at `header`; false when it is none
// (free-format frames included: their length is unknown).
bool ParseMpegAudioFrame(const std::uint8_t* header, MpegAudioFrame& frame);

struct MpegAudioInfo {
  bool isMpegAudio = false;      // two frames in a row after the leading tags
  // The first frame follows the leading tags at once: the file is MPEG
  // audio throughout, not a container that happens to hold some.
  bool startsAtTheTags = false;
  std::uint64_t audioOffset = 0;  // the first frame
  std::uint64_t audioBytes = 0;   // from there to the trailing tags
  MpegAudioFrame first;
  std::uint32_t frameCount = 0;   // from a Xing/Info or VBRI header; 0 none

  std::uint64_t DurationNs() const;  // 0 when it is no MPEG audio
};

MpegAudioInfo ReadMpegAudioInfo(const std::string& path);
