// What the reader finds in files tagged the ways players and taggers
// write them, and that it refuses what is no media without blocking.
#include "kit/tags/track_info.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "support/temp_folder.h"

namespace tags {

// Failures name the fields.
void PrintTo(const TrackInfo& info, std::ostream* out) {
  const auto number = [](const std::optional<double>& value) { return value ? std::to_string(*value) : "-"; };
  const ReplayGain& gain = info.replayGain;
  *out << (info.readable ? "readable" : "unreadable") << " '" << info.title << "' '" << info.artist << "' '"
       << info.album << "' #" << info.trackNumber << " " << info.lengthMs << " ms, gain " << number(gain.trackGainDb)
       << " " << number(gain.trackPeak) << " " << number(gain.albumGainDb) << " " << number(gain.albumPeak);
}

}  // namespace tags

namespace {

using tags::ReplayGain;
using tags::TrackInfo;

// One second and a half of a tone, with ffmpeg's arguments (tags) added.
std::string Tone(const TempFolder& folder, const std::string& name, const std::string& arguments) {
  const std::string path = folder.Path(name);
  const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i sine=d=1.5 " + arguments + " '" + path + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return path;
}

void Append(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

std::string Le32(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// An APEv2 tag (footer only, UTF-8 items) as taggers append it to an MP3.
std::string ApeTag(const std::vector<std::pair<std::string, std::string>>& items) {
  std::string body;
  for (const auto& [key, value] : items) body += Le32(value.size()) + Le32(0) + key + '\0' + value;
  return body + "APETAGEX" + Le32(2000) + Le32(body.size() + 32) + Le32(items.size()) + Le32(0) +
         std::string(8, '\0');
}

// An ID3v1.1 tag: fixed fields, the track number in the comment's last byte.
std::string Id3v1Tag(const std::string& title, const std::string& artist, int track) {
  const auto field = [](std::string text, size_t size) { return text.append(size - text.size(), '\0'); };
  return "TAG" + field(title, 30) + field(artist, 30) + field("", 30) + field("", 4) + field("", 28) + '\0' +
         static_cast<char>(track) + '\xFF';
}

constexpr const char* kTags =
    "-metadata title='Nachtlied – Über' -metadata artist=Owl -metadata album=Woods -metadata track=7/12 ";
constexpr const char* kGain = "-metadata REPLAYGAIN_TRACK_GAIN='-3.50 dB' -metadata REPLAYGAIN_TRACK_PEAK=0.912 "
                              "-metadata REPLAYGAIN_ALBUM_GAIN='+1.25 dB' -metadata REPLAYGAIN_ALBUM_PEAK=0.99 ";

struct Case {
  const char* name;
  std::string arguments;
  TrackInfo expected;
};

TrackInfo Tagged(ReplayGain gain = {}) {
  return {true, "Nachtlied – Über", "Owl", "Woods", 7, 1500, gain, {}};
}

const ReplayGain kFullGain{-3.5, 0.912, 1.25, 0.99};

class TrackInfoTable : public testing::TestWithParam<Case> {
 protected:
  static TempFolder* folder_;
  static void SetUpTestSuite() { folder_ = new TempFolder; }
  static void TearDownTestSuite() { delete folder_; }
};
TempFolder* TrackInfoTable::folder_ = nullptr;

TEST_P(TrackInfoTable, ReadsTagsLengthAndReplayGain) {
  const Case& c = GetParam();
  TrackInfo read = tags::ReadTrackInfo(Tone(*folder_, c.name, c.arguments));
  // Encoders pad MP3 and AAC frames: the length is the stream's, within a frame or two.
  EXPECT_NEAR(read.lengthMs, c.expected.lengthMs, 60) << c.name;
  read.lengthMs = c.expected.lengthMs;
  read.format = {};  // AudioFormatTable's
  EXPECT_EQ(read, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TrackInfoTable,
    testing::Values(
        Case{"id3v24.mp3", std::string(kTags) + kGain, Tagged(kFullGain)},
        Case{"id3v23.mp3", std::string(kTags) + kGain + "-id3v2_version 3", Tagged(kFullGain)},
        Case{"comments.flac", std::string(kTags) + kGain, Tagged(kFullGain)},
        Case{"comments.ogg", std::string(kTags) + kGain + "-c:a libvorbis", Tagged(kFullGain)},
        // R128 gains win in Opus: -512/256 dB from -23 LUFS is +3 dB from -18.
        Case{"r128.opus", std::string(kTags) + kGain + "-metadata R128_TRACK_GAIN=-512 -metadata R128_ALBUM_GAIN=128",
             Tagged({3.0, 0.912, 5.5, 0.99})},
        Case{"items.m4a", std::string(kTags) + "-c:a aac", Tagged()},
        Case{"info.wav", kTags, Tagged()},
        Case{"untagged.mp3", "", TrackInfo{true, "", "", "", 0, 1500, {}, {}}}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// The sound's format as a classic skin shows it beside the title: the bit
// rate (the average of a variable one), the rate and the channels.
TEST(TrackInfo, AudioFormatComesFromTheStreamHeaders) {
  TempFolder folder;
  const struct {
    const char* name;
    const char* arguments;
    tags::AudioFormat expected;
  } cases[] = {
      {"cbr.mp3", "-ac 2 -ar 44100 -b:a 128k", {128, 44100, 2}},
      {"mono.mp3", "-ac 1 -ar 22050 -b:a 32k", {32, 22050, 1}},
      {"pcm.wav", "-ac 2 -ar 48000 -c:a pcm_s16le", {1536, 48000, 2}},
  };
  for (const auto& c : cases) {
    const tags::AudioFormat read = tags::ReadTrackInfo(Tone(folder, c.name, c.arguments)).format;
    // An MP3's average counts its header and padding: a few percent over a second and a half.
    EXPECT_NEAR(read.bitRateKbps, c.expected.bitRateKbps, c.expected.bitRateKbps / 20) << c.name;
    EXPECT_EQ(read.sampleRate, c.expected.sampleRate) << c.name;
    EXPECT_EQ(read.channels, c.expected.channels) << c.name;
  }
}

// An MP3 whose ID3v2 tag names only the title, followed by an APEv2 tag
// with the album and its gain and an ID3v1 tag with artist and track:
// each field is taken from the first tag that has it.
TEST(TrackInfo, FieldsOfAnMp3ComeFromEachOfItsTags) {
  TempFolder folder;
  const std::string path = Tone(folder, "three-tags.mp3", "-metadata title=Fox");
  Append(path, ApeTag({{"Album", "Den"}, {"REPLAYGAIN_ALBUM_GAIN", "-0.75 dB"}}) + Id3v1Tag("Old fox", "Vixen", 3));
  const TrackInfo read = tags::ReadTrackInfo(path);
  EXPECT_EQ(read.title, "Fox");
  EXPECT_EQ(read.artist, "Vixen");
  EXPECT_EQ(read.album, "Den");
  EXPECT_EQ(read.trackNumber, 3);
  EXPECT_EQ(read.replayGain, (ReplayGain{std::nullopt, std::nullopt, -0.75, std::nullopt}));
}

// Taggers write MP4 ReplayGain as iTunes freeform items, in either case.
TEST(TrackInfo, Mp4ReplayGainComesFromFreeformItems) {
  TempFolder folder;
  const std::string path = Tone(folder, "gain.m4a", "-metadata title=Quiet -c:a aac");
  {
    TagLib::MP4::File file(path.c_str());
    ASSERT_TRUE(file.isValid());
    file.tag()->setItem("----:com.apple.iTunes:replaygain_track_gain", TagLib::StringList("-6.02 dB"));
    file.tag()->setItem("----:com.apple.iTunes:REPLAYGAIN_ALBUM_PEAK", TagLib::StringList("0.5"));
    file.tag()->setItem("----:com.apple.iTunes:replaygain_album_gain", TagLib::StringList("loud"));
    ASSERT_TRUE(file.save());
  }
  const TrackInfo read = tags::ReadTrackInfo(path);
  EXPECT_EQ(read.title, "Quiet");
  EXPECT_EQ(read.replayGain, (ReplayGain{-6.02, std::nullopt, std::nullopt, 0.5}));
}

TEST(TrackInfo, WhatIsNoMediaIsUnreadableAndNeverBlocks) {
  TempFolder folder;
  const std::string pipe = folder.Path("pipe.mp3");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // opened for reading, it would wait for a writer
  std::filesystem::create_directory(folder.Path("folder.flac"));
  for (const std::string& path : {folder.Path("missing.mp3"), pipe, folder.Path("folder.flac"),
                                  folder.Put("text.mp3", "just some words, no frames at all\n"),
                                  folder.Put("empty.flac", ""), folder.Put("noise.ogg", std::string(4096, '\x5A'))})
    EXPECT_EQ(tags::ReadTrackInfo(path), TrackInfo{}) << path;
}

}  // namespace
