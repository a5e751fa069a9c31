// Generated AVI files and sound analysis for the AVI back end's tests.
// Files are made with ffmpeg's test sources in one temporary folder per
// test program, each on first use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/directsound/wave_format.h"

namespace avi_test {

// The folder the fixtures live in (created on first use).
const std::string& TempDir();

// Makes (once) TempDir()/name with ffmpeg and these arguments placed
// between "-y" and the output name; "" when ffmpeg fails.
std::string MakeFile(const std::string& name, const std::string& ffmpegArgs);

// The fixtures the suites share.
std::string ToneAvi(const std::string& audioCodec);  // 64x48, 2 s, 440 Hz
std::string SilentAvi();                             // picture only
std::string SoundOnlyAvi();                          // sound only
std::string SeekAvi();                               // 12 s, 880 Hz from 10 s, red = frame * 4
std::string ShortTrackAvi();                         // 2 s of picture, 0.5 s of 8-bit sound

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Frequency of the loudest stretch of PCM (first channel), in Hz; 0 when
// the stretch is silent.
double ToneFrequency(const std::vector<std::uint8_t>& pcm, const WAVEFORMATEX& format, size_t from = 0,
                     size_t to = SIZE_MAX);

void SleepMs(int ms);

}  // namespace avi_test

namespace avi_test {
std::string SolidAvi(const std::string& name, int width, int height, const std::string& geq);
}  // namespace avi_test
