// What a media file says about itself for a playlist, the desktop's media
// controls and a classic skin's stream figures: its tags (title, artist,
// album, track number), its play time, its sound's format and its
// ReplayGain fields. Kit service, read in the module
// "taglib" (track_info_taglib.cpp) from ID3v1, ID3v2 (2.3 and 2.4) and
// APEv2 tags of MP3 files, the Vorbis comments of FLAC, Ogg Vorbis and
// Opus files, MP4 items and the RIFF INFO or id3 chunk of WAVE files.
//
// ReadTrackInfo reads at once on the calling thread (any thread; the tools
// use it); kit/tags/tag_reader.h reads on a worker for the UI thread.
#pragma once

#include <optional>
#include <string>

namespace tags {

// ReplayGain, as the file's tags give it: gains in dB to apply, relative
// to the ReplayGain reference level (-18 LUFS), and sample peaks (1.0 is
// full scale). An Opus file's R128 gains (relative to -23 LUFS) are given
// here already converted to that reference (+5 dB). Empty: not tagged.
struct ReplayGain {
  std::optional<double> trackGainDb;
  std::optional<double> trackPeak;
  std::optional<double> albumGainDb;
  std::optional<double> albumPeak;

  bool operator==(const ReplayGain&) const = default;
};

// The sound's format as the file's headers give it; 0: unknown.
struct AudioFormat {
  int bitRateKbps = 0;  // the average, for a variable bit rate
  int sampleRate = 0;   // Hz
  int channels = 0;

  bool operator==(const AudioFormat&) const = default;
};

struct TrackInfo {
  // The reader knew the file's format and read it; false for a file that
  // is missing, no regular file, not media, damaged, or when the module
  // is missing. Every other field is then empty.
  bool readable = false;
  std::string title;   // UTF-8; empty: not tagged
  std::string artist;
  std::string album;
  int trackNumber = 0;  // 0: not tagged
  int lengthMs = 0;     // 0: unknown
  ReplayGain replayGain;
  AudioFormat format;

  bool operator==(const TrackInfo&) const = default;
};

// Reads the file's headers and tags (not its whole body). Never blocks on
// a pipe or a device: only regular files are opened.
TrackInfo ReadTrackInfo(const std::string& path);

}  // namespace tags
