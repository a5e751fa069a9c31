/*
 * Computes what the table's text and level rules show, and finds rows and part names in the table.
 * The text and level functions keep no state: each call reads the host afresh, every frame, so
 * they must stay cheap. An empty string means there is nothing to show. Part indexes are sums over
 * the rows before, so the table's order fixes them.
 */
#include "skin/control_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "skin/volume_mapping.h"

namespace {

// printf into a string.
template <class... Arguments>
std::string Format(const char* format, Arguments... arguments) {
  // Results are cut at 63 characters, so this suits short number texts only.
  char text[64];
  std::snprintf(text, sizeof text, format, arguments...);
  return text;
}

// The format of what plays or is paused; empty otherwise.
tags::AudioFormat PlayingFormat(IControlHost& host) {
  return host.GetTransport().active ? host.GetAudioFormat() : tags::AudioFormat{};
}

}  // namespace

std::string LengthText(int lengthMs) {
  if (lengthMs <= 0) return {};
  const int seconds = lengthMs / 1000;
  // 3725000 ms is 3725 s: 1 hour, 3725 / 60 % 60 = 2 minutes and 5 seconds, "1:02:05".
  if (seconds >= 3600) return Format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return Format("%d:%02d", seconds / 60, seconds % 60);
}

std::string TitleOf(IControlHost& host) { return host.GetTitleText(); }

std::string PlaylistTimesOf(IControlHost& host) {
  const auto clock = [](int ms) { return ms > 0 ? LengthText(ms) : std::string("0:00"); };
  return clock(host.GetTransport().fileOpened ? host.GetLength() : 0) + "/" + clock(host.GetPlaylistLengthMs());
}

std::string PlaylistPositionOf(IControlHost& host) {
  if (!host.GetTransport().active) return {};
  const int seconds = std::max(host.GetPosition(), 0) / 1000;
  // Minutes run on past an hour: 3725 s gives "62:05".
  return Format("%2d:%02d", seconds / 60, seconds % 60);
}

std::string BitRateOf(IControlHost& host) {
  const int kbps = PlayingFormat(host).bitRateKbps;
  if (kbps <= 0) return {};
  // 1411 kbit/s gives 1411 / 100 = 14, "14H"; the cap at 99 keeps the text three characters wide.
  return kbps < 1000 ? Format("%3d", kbps) : Format("%2dH", std::min(kbps / 100, 99));
}

std::string SampleRateOf(IControlHost& host) {
  const int rate = PlayingFormat(host).sampleRate;
  return rate > 0 ? Format("%2d", std::min(rate / 1000, 99)) : std::string();
}

std::string StreamInfoOf(IControlHost& host) {
  const tags::AudioFormat format = PlayingFormat(host);
  std::string text;
  const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
  if (format.bitRateKbps > 0) add(Format("%d kbit/s", format.bitRateKbps));
  if (format.sampleRate > 0) add(Format("%d kHz", format.sampleRate / 1000));
  if (format.channels == 1) add("mono");
  if (format.channels == 2) add("stereo");
  if (format.channels > 2) add(Format("%d channels", format.channels));
  return text;
}

double VolumeLevel(IControlHost& host) {
  constexpr unsigned int kMax = 1000;
  return VolumeToSlider().Map(host.GetVolume(), kMax) / static_cast<double>(kMax);
}

double BalanceLevel(IControlHost& host) { return std::min(std::fabs(host.GetBalance()), 1.0); }

const ControlRow* FindControl(std::string_view stem) {
  // The whole stem must match: the part name "#btn_play1" finds nothing.
  for (const ControlRow& row : kControlTable)
    if (stem == row.stem) return &row;
  return nullptr;
}

int FirstPartOf(const ControlRow& row) {
  int first = 0;
  for (const ControlRow& other : kControlTable) {
    // Rows are compared by address, so row must be an element of kControlTable itself; a copy
    // gives -1. The rows before "#volume" have 1 + 1 + 3 parts, so its first part is 5.
    if (&other == &row) return first;
    first += KindOf(other).parts;
  }
  return -1;
}

std::string PartNameOf(const ControlRow& row, int offset) {
  const std::string stem = row.stem;
  switch (KindOf(row).naming) {
    case PartNaming::kStem: return stem;
    case PartNaming::kNumbered: return stem + std::to_string(offset + 1);
    case PartNaming::kTrackAndBoxes: return offset == 0 ? stem + "_slider" : stem + "_box" + std::to_string(offset);
  }
  return stem;
}
