#include "kit/location/location.h"

#include <gtest/gtest.h>

namespace {

using location::Refusal;

struct NameCase {
  std::string name;
  bool isUrl;
  std::string text;  // what the player keeps (empty when refused)
  Refusal refusal;
  std::string scheme = {};
};

const NameCase kNames[] = {
    // Streams: scheme and host lower-cased, blanks and UTF-8 escaped.
    {"http://127.0.0.1:8000/live", true, "http://127.0.0.1:8000/live", Refusal::kNone},
    {"HTTPS://Radio.Example.ORG/Live Now?q=a b", true, "https://radio.example.org/Live%20Now?q=a%20b", Refusal::kNone},
    {"http://[::1]:8000/", true, "http://[::1]:8000/", Refusal::kNone},
    {"http://host", true, "http://host", Refusal::kNone},
    {"http://user:Pass@Host/x", true, "http://user:Pass@host/x", Refusal::kNone},
    {"http://例え.jp/曲", true, "http://例え.jp/%E6%9B%B2", Refusal::kNone},
    // Broken URLs of the two schemes we play.
    {"http:/one-slash", false, "", Refusal::kMalformedUrl},
    {"http:host/x", false, "", Refusal::kMalformedUrl},
    {"http:///no-host", false, "", Refusal::kMalformedUrl},
    {"http://host:99999/", false, "", Refusal::kMalformedUrl},
    {"http://host:8a/", false, "", Refusal::kMalformedUrl},
    {"http://host/a\r\nInjected: 1", false, "", Refusal::kMalformedUrl},
    {"http://host/nul%00", false, "", Refusal::kMalformedUrl},
    {"http://[::1/", false, "", Refusal::kMalformedUrl},
    // Files, as today.
    {"/music/a b.mp3", false, "/music/a b.mp3", Refusal::kNone},
    {"relative/song.ogg", false, "relative/song.ogg", Refusal::kNone},
    {"file:///music/a%20b.mp3", false, "/music/a b.mp3", Refusal::kNone},
    {"C:\\Music\\song.mp3", false, "C:\\Music\\song.mp3", Refusal::kNone},
    {"track: live.mp3", false, "track: live.mp3", Refusal::kNone},
    {"file://otherhost/share/a.mp3", false, "", Refusal::kOtherComputer},
    {"file:relative", false, "", Refusal::kMalformedUrl},
    // Other schemes.
    {"ftp://host/a.mp3", false, "", Refusal::kUnsupportedScheme, "ftp"},
    {"RTSP://cam/stream", false, "", Refusal::kUnsupportedScheme, "rtsp"},
    {"smb://nas/music/a.mp3", false, "", Refusal::kUnsupportedScheme, "smb"},
    // Bounds.
    {"", false, "", Refusal::kEmpty},
    {"http://h/" + std::string(location::kMaxLength, 'a'), false, "", Refusal::kTooLong},
    {"/" + std::string(location::kMaxLength, 'a'), false, "", Refusal::kTooLong},
};

TEST(Location, AcceptsStreamsAndFilesAndRefusesTheRest) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.name.substr(0, 80));
    const location::Location parsed = location::Parse(c.name);
    EXPECT_EQ(parsed.refusal, c.refusal);
    EXPECT_EQ(parsed.isUrl, c.isUrl);
    EXPECT_EQ(parsed.text, c.text);
    EXPECT_EQ(parsed.scheme, c.scheme);
    if (parsed.Accepted()) {
      EXPECT_EQ(location::IsUrl(parsed.text), c.isUrl);
    }
  }
}

TEST(Location, ListsFromTheNetworkNameOnlyStreams) {
  EXPECT_TRUE(location::ParseRemoteListEntry("http://127.0.0.1:8000/live").Accepted());
  EXPECT_TRUE(location::ParseRemoteListEntry("https://h/a.mp3").Accepted());
  for (const char* local : {"/etc/hostname", "file:///etc/hostname", "file://localhost/etc/passwd",
                            "file://otherhost/x", "music/a.mp3", "C:\\Music\\a.mp3", "\\\\server\\share\\a.mp3"}) {
    SCOPED_TRACE(local);
    EXPECT_EQ(location::ParseRemoteListEntry(local).refusal, Refusal::kLocalInRemoteList);
  }
  EXPECT_EQ(location::ParseRemoteListEntry("ftp://h/a").refusal, Refusal::kUnsupportedScheme);
}

TEST(Location, NamesAUrlAsAPersonReadsIt) {
  EXPECT_EQ(location::DisplayName("http://127.0.0.1:8000/live.mp3?sid=1#x"), "127.0.0.1:8000/live.mp3");
  EXPECT_EQ(location::DisplayName("https://user:secret@radio.example.org/"), "radio.example.org");
  EXPECT_EQ(location::DisplayName("http://h/%E6%9B%B2%20one"), "h/曲 one");
  EXPECT_EQ(location::DisplayName("http://h/bad%FF%0A"), "h/bad%FF%0A");  // not text: as it stands
}

TEST(Location, TellsPlaylistUrlsByTheirPath) {
  for (const char* list : {"http://h/radio.pls", "http://h/a/Station.M3U", "https://h/x.m3u8?token=1", "http://h/x.pls#top"})
    EXPECT_TRUE(location::IsRemoteListUrl(list)) << list;
  for (const char* stream : {"http://h/live.mp3", "http://h/pls", "http://h/?f=x.pls", "http://h", "/local/a.m3u"})
    EXPECT_FALSE(location::IsRemoteListUrl(stream)) << stream;
}

}  // namespace
