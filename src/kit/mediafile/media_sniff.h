// The kind of a media file by its first bytes, for choosing who reads it
// before any library has seen it. Pure C++.
#pragma once

#include <string>

enum class MediaFileKind {
  kOther,
  kMidi,         // "MThd", or a RIFF MIDI form ("RMID")
  kWave,         // a RIFF or big-endian RIFX WAVE form
  kMpegProgram,  // an MPEG program stream (pack header first)
  kMpegVideo,    // an MPEG-1/2 video elementary stream (sequence header first)
  kMatroska,     // an EBML document: Matroska or WebM
};

MediaFileKind SniffMediaFile(const std::string& path);
