/*
 * Builds the filter lists that the file dialogs offer, each entry pairing a translated description
 * with a semicolon-separated pattern string. The patterns for all media and for playlists are made
 * from the media_extensions lists and follow them; the others are written out here.
 */
#include "ui/dialog_filters.h"

#include "kit/text/translated_text.h"
#include "ui/playlist/media_extensions.h"

namespace {

// For example, "m3u" and "pls" become "*.m3u;*.pls"; an empty list gives an empty string.
std::string Patterns(const std::vector<std::string_view>& extensions) {
  std::string patterns;
  for (const std::string_view extension : extensions) {
    if (!patterns.empty()) patterns += ';';
    patterns += "*.";
    patterns += extension;
  }
  return patterns;
}

// Descriptions arrive untranslated: QT_TRANSLATE_NOOP merely marks the literal for extraction, and
// the lookup here has to use the same "FileDialogs" context.
FileFilter Filter(const char* description, std::string patterns) {
  return {Translate("FileDialogs", description), std::move(patterns)};
}

FileFilter AllFiles() { return Filter(QT_TRANSLATE_NOOP("FileDialogs", "All files"), "*.*"); }

FileFilter PlaylistFiles() {
  return Filter(QT_TRANSLATE_NOOP("FileDialogs", "Playlist files"), Patterns(media_extensions::Lists()));
}

}  // namespace

namespace dialog_filters {

// The order matters: kPlaylistFilterIndex is 3, counted from zero, and must keep pointing at
// PlaylistFiles().
std::vector<FileFilter> Media() {
  return {
      Filter(QT_TRANSLATE_NOOP("FileDialogs", "Media files"), Patterns(media_extensions::All())),
      Filter(QT_TRANSLATE_NOOP("FileDialogs", "Movie files"), "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx"),
      Filter(QT_TRANSLATE_NOOP("FileDialogs", "Music files"), "*.wav;*.mp3;*.rmp;*.mid"),
      PlaylistFiles(),
      AllFiles(),
  };
}

std::vector<FileFilter> Playlist() {
  return {Filter(QT_TRANSLATE_NOOP("FileDialogs", "M3U playlist"), "*.m3u"),
          Filter(QT_TRANSLATE_NOOP("FileDialogs", "M3U8 playlist (UTF-8)"), "*.m3u8"),
          Filter(QT_TRANSLATE_NOOP("FileDialogs", "PLS playlist"), "*.pls"), AllFiles()};
}

std::vector<FileFilter> SkinImage() {
  return {Filter(QT_TRANSLATE_NOOP("FileDialogs", "Bitmaps and VXA images"), "*.bmp;*.vxa"), AllFiles()};
}

}  // namespace dialog_filters
