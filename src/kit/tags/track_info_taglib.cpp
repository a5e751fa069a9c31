// The track information of a media file by TagLib, in the module "taglib"
// (kit/tags/track_info.h says what is read).
#include <taglib/apetag.h>
#include <taglib/fileref.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "kit/file/regular_file.h"
#include "kit/module/module.h"
#include "kit/tags/track_info.h"

namespace tags {
namespace {

// The property maps of the file's tags, the preferred first: an MP3 may
// carry ID3v2, APEv2 and ID3v1 at once, and TagLib's merged map shows only
// the first of them.
std::vector<TagLib::PropertyMap> PropertyMapsOf(TagLib::File& file) {
  std::vector<TagLib::PropertyMap> maps{file.properties()};
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(&file)) {
    if (mpeg->hasAPETag()) maps.push_back(mpeg->APETag()->properties());
    if (mpeg->hasID3v1Tag()) maps.push_back(mpeg->ID3v1Tag()->properties());
  }
  return maps;
}

std::string FirstValue(const std::vector<TagLib::PropertyMap>& maps, const char* key) {
  for (const TagLib::PropertyMap& map : maps) {
    auto found = map.find(key);
    if (found != map.end() && !found->second.isEmpty() && !found->second.front().isEmpty())
      return found->second.front().to8Bit(true);
  }
  return {};
}

// A number at the start of a text ("-3.50 dB", "+1.5dB", "0.98", "7/12"),
// in any locale; nothing when there is none or it is not finite.
std::optional<double> LeadingNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  if (begin < end && *begin == '+') ++begin;
  double value = 0;
  if (std::from_chars(begin, end, value).ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// An MP4 file's freeform item "----:com.apple.iTunes:NAME", whatever the
// letter case of NAME (taggers write both).
std::string FreeformItem(TagLib::MP4::File& file, const char* name) {
  const TagLib::String wanted = TagLib::String("----:com.apple.iTunes:") + name;
  for (const auto& [key, item] : file.tag()->itemMap())
    if (key.upper() == wanted.upper() && !item.toStringList().isEmpty()) return item.toStringList().front().to8Bit(true);
  return {};
}

std::optional<double> GainField(TagLib::File& file, const std::vector<TagLib::PropertyMap>& maps, const char* key) {
  std::string text = FirstValue(maps, key);
  if (text.empty())
    if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(&file); mp4 && mp4->tag()) text = FreeformItem(*mp4, key);
  return LeadingNumber(text);
}

// An Opus file's R128 gain: a Q7.8 integer relative to -23 LUFS, given in
// dB relative to ReplayGain's -18 LUFS.
std::optional<double> R128Gain(const std::vector<TagLib::PropertyMap>& maps, const char* key) {
  const std::optional<double> q78 = LeadingNumber(FirstValue(maps, key));
  if (!q78) return std::nullopt;
  return *q78 / 256.0 + 5.0;
}

ReplayGain ReplayGainOf(TagLib::File& file, const std::vector<TagLib::PropertyMap>& maps) {
  ReplayGain gain{GainField(file, maps, "REPLAYGAIN_TRACK_GAIN"), GainField(file, maps, "REPLAYGAIN_TRACK_PEAK"),
                  GainField(file, maps, "REPLAYGAIN_ALBUM_GAIN"), GainField(file, maps, "REPLAYGAIN_ALBUM_PEAK")};
  if (dynamic_cast<TagLib::Ogg::Opus::File*>(&file)) {
    // The Opus way wins over ReplayGain fields a tagger may have added.
    if (auto track = R128Gain(maps, "R128_TRACK_GAIN")) gain.trackGainDb = track;
    if (auto album = R128Gain(maps, "R128_ALBUM_GAIN")) gain.albumGainDb = album;
  }
  return gain;
}

// The merged tag's field where it has one (it falls back from ID3v2 to
// APE to ID3v1 field by field), else the first property map's (a WAVE
// file's RIFF INFO chunk shows only there).
std::string TextField(const TagLib::String& merged, const std::vector<TagLib::PropertyMap>& maps, const char* key) {
  return merged.isEmpty() ? FirstValue(maps, key) : merged.to8Bit(true);
}

int TrackNumberOf(const TagLib::Tag* tag, const std::vector<TagLib::PropertyMap>& maps) {
  if (tag && tag->track() > 0) return static_cast<int>(tag->track());
  const std::optional<double> number = LeadingNumber(FirstValue(maps, "TRACKNUMBER"));
  return number && *number >= 1 && *number < 1e6 ? static_cast<int>(*number) : 0;
}

}  // namespace
}  // namespace tags

// The module's entry point behind tags::ReadTrackInfo.
BRAMBLE_MODULE_ENTRY void bramble_read_track_info(const char* path, tags::TrackInfo* info) {
  using namespace tags;
  if (!IsReadableRegularFile(path)) return;  // a pipe or a device would block the reader
  TagLib::FileRef ref(path, true, TagLib::AudioProperties::Average);
  // A file of a known kind without a sound stream (a text named .mp3) is no media.
  if (ref.isNull() || !ref.file()->isValid() || !ref.audioProperties() || ref.audioProperties()->sampleRate() <= 0)
    return;
  TagLib::File& file = *ref.file();
  const std::vector<TagLib::PropertyMap> maps = PropertyMapsOf(file);
  const TagLib::Tag* tag = ref.tag();
  const TagLib::String none;
  info->readable = true;
  info->title = TextField(tag ? tag->title() : none, maps, "TITLE");
  info->artist = TextField(tag ? tag->artist() : none, maps, "ARTIST");
  info->album = TextField(tag ? tag->album() : none, maps, "ALBUM");
  info->trackNumber = TrackNumberOf(tag, maps);
  const TagLib::AudioProperties& sound = *ref.audioProperties();
  info->lengthMs = std::max(0, sound.lengthInMilliseconds());
  info->format = {std::max(0, sound.bitrate()), sound.sampleRate(), std::max(0, sound.channels())};
  info->replayGain = ReplayGainOf(file, maps);
}
