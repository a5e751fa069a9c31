// Media files made when the tests run: ffmpeg's test sources for sound and
// pictures, and small writers of our own for MIDI and RIFF-wrapped MP3.
// Everything lands in one fresh temporary folder per test program, made
// on first use and removed at exit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fixture_writers.h"

namespace fixtures {

// Path of a generated file by name: "tone.wav" (440 Hz, 1 s), "tone.mp3" (2 s),
// "tone.rmp" (ffmpeg's RIFF-wrapped MP3), "odd.rmp" (RIFF-wrapped MP3 with
// an odd data chunk and its pad byte), "odd8.wav" (8-bit, odd sample
// count), "song.mid" (2 s at 120 bpm), "clip.avi" (320x240 + sound, 2 s),
// "mp3sound.avi" (a movie with MP3 sound),
// "clip.mpg" (MPEG-1 program stream), "clip.wmv" and "clip.asf",
// "undecodable.avi" (a picture stream no decoder knows); the kinds of file
// the graph got wrong (see media_files_test.cpp and fixture_writers.h) and
// the formats offered beyond the original list.
std::string Path(const std::string& name);
// A fresh file in the temporary folder with the given bytes.
std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes);
std::string Folder();

// The 16-bit samples of a WAV file (channel 0), read without trusting the
// header's sizes; empty when it is not a WAV file.
std::vector<std::int16_t> ReadWavSamples(const std::string& path, int* rate = nullptr);

// Counts of open threads and file descriptors of this process.
int CountThreads();
int CountFileDescriptors();
long ResidentKiB();

}  // namespace fixtures
