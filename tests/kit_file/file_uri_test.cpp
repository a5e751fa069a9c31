/*
 * Pins the conversion between file URIs and paths in both directions. A table pairs URIs with the
 * path ToPath must return, or with nullopt where it must refuse, and PathOf is held to its
 * fallback for text that is no file URI. Encoding is checked by exact text for two paths and by a
 * round trip for awkward ones.
 */
#include "kit/file/file_uri.h"

#include <gtest/gtest.h>

namespace {

struct UriCase {
  const char* uri;
  std::optional<std::string> path;
};

const UriCase kUriCases[] = {
    {"file:///home/me/a%20b.mp3", "/home/me/a b.mp3"},
    {"file://localhost/x/%22quoted%22.wav", "/x/\"quoted\".wav"},
    {"FILE:///upper/case", "/upper/case"},
    {"file:/short/form.ogg", "/short/form.ogg"},
    {"file:///%E9%9F%B3%E6%A5%BD/%e6%9b%b2.mp3", "/音楽/曲.mp3"},
    {"file:///a%2Fb/c%3Fd%23e", "/a/b/c?d#e"},
    {"file:///x.mp3?query#fragment", "/x.mp3"},
    {"file:///100%.mp3", "/100%.mp3"},  // a lone '%' stays
    {"file:///bad%zz", "/bad%zz"},
    {"file:///nul%00byte", std::nullopt},
    {"file://otherhost/x.mp3", std::nullopt},
    {"file://", std::nullopt},
    {"file:relative", std::nullopt},
    {"http://example.invalid/a.mp3", std::nullopt},
    {"/plain/path.mp3", std::nullopt},
    {"fil", std::nullopt},
};

TEST(FileUri, DecodesFileUrisOnly) {
  for (const UriCase& c : kUriCases) {
    SCOPED_TRACE(c.uri);
    EXPECT_EQ(file_uri::ToPath(c.uri), c.path);
  }
  // PathOf returns its argument unchanged where ToPath would give nullopt.
  EXPECT_EQ(file_uri::PathOf("/plain/a b.mp3"), "/plain/a b.mp3");
  EXPECT_EQ(file_uri::PathOf("http://example.invalid/a"), "http://example.invalid/a");
  EXPECT_EQ(file_uri::PathOf("file:///a%20b"), "/a b");
}

TEST(FileUri, EncodesEveryPathSoItDecodesBack) {
  EXPECT_EQ(file_uri::FromPath("/home/me/a b#1.mp3"), "file:///home/me/a%20b%231.mp3");
  EXPECT_EQ(file_uri::FromPath("/音"), "file:///%E9%9F%B3");
  // With its '%' left bare, "/%41?x#y" would come back as "/A". The next path is not valid UTF-8,
  // so escaping has to work on bytes.
  for (const char* path : {"/a \"b\" 'c'.wav", "/%41?x#y", "/\x95\x5C\\raw\xff", "/tab\tnew\nline"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(file_uri::ToPath(file_uri::FromPath(path)), path);
  }
}

}  // namespace
