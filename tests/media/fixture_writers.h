// Media files written byte by byte for the cases no encoder makes on
// request: MIDI with tempo changes, WAV layouts, hostile headers.
#pragma once

#include <cstdint>
#include <vector>

namespace fixtures {

// A standard MIDI file: four quarter notes at 120 bpm (2000 ms).
std::vector<std::uint8_t> MidiSong();
// Organ notes: two quarters at 120 bpm (1 s), one at 60 bpm (1 s), two at 240 bpm
// (0.5 s), then a quarter's rest at 240 bpm before the end of track: 2750
// ms. Applying the last tempo to the whole piece would give 1500 ms.
std::vector<std::uint8_t> MidiWithTempoChanges();
// 35 bytes: a MIDI header, then a track whose length field says 0xFFFFFFFF.
std::vector<std::uint8_t> MidiWithEndlessTrack();
// One second of a 440 Hz tone at 22050 Hz as plain PCM (format tag 1, no
// channel mask), in every channel; big-endian as RIFX.
std::vector<std::uint8_t> PcmWave(int channels, int bits, bool bigEndian);
// A part of one endless sine as plain PCM: the seconds from startSeconds
// on, so parts cut one after the other join without a break in the wave.
struct Sine {
  int rate = 44100;
  int channels = 2;
  int bits = 16;
  bool bigEndian = false;
  double frequency = 441;  // 100 frames a period at 44.1 kHz
  double amplitude = 0.25;
  double startSeconds = 0;
  double seconds = 1;
};
std::vector<std::uint8_t> SineWave(const Sine& sine);
// An ASF file whose header says its packets vary in size (minimum 0): the
// graph's ASF demuxer refuses such files, FFmpeg reads them.
std::vector<std::uint8_t> WithVariablePacketSize(std::vector<std::uint8_t> asf);
// A Matroska file whose header gives another duration (in milliseconds at
// the usual time scale) than its streams hold.
std::vector<std::uint8_t> WithMatroskaDuration(std::vector<std::uint8_t> mkv, double ms);

}  // namespace fixtures
