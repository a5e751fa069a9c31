// The kit's own check of a RIFF (or big-endian RIFX) WAVE file's header,
// made before any library parses the file. Libraries that read WAVE files
// have crashed on headers whose fields do not agree (a block_align that no
// sample layout has, more channels than a block holds), so a file this
// check refuses reaches none of them.
//
// The header holds together when:
// - every chunk before the sound data lies within the file (the data chunk
//   itself may be cut short: a cut recording plays what it holds), and the
//   data chunk follows a "fmt " chunk and holds at least one byte;
// - the format has 1 to 63 channels, a rate of 1 Hz to 1 MHz and a
//   block_align of at least 1;
// - for the kinds whose layout is known, block_align and the bits agree
//   with the channels: PCM (whole bytes per sample), IEEE float (32 or 64
//   bits), A-law and mu-law (8 bits), IMA ADPCM (4-byte words per channel
//   after a 4-byte header, and its samples per block), MS ADPCM (one or two
//   channels, a 7-byte header per channel, its samples per block and its
//   coefficient table), MPEG audio (one or two channels); an extensible
//   format by its sub-format, whose extra fields must fit the chunk.
// Pure C++.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

// What is wrong with the WAVE file read from `in`, which holds fileSize
// bytes, in a sentence for the log; empty when its header holds together.
// A file that is no RIFF WAVE form at all is not this check's business
// (empty).
std::string FindWaveHeaderProblem(std::istream& in, std::uint64_t fileSize);
