/*
 * Builds the lists anew on each call from a few shared entries, each pairing a translated
 * description with its patterns, separated by semicolons.
 */
#include "ui/dialog_filters.h"

#include "kit/text/translated_text.h"

namespace {

// The description must be a literal marked with QT_TRANSLATE_NOOP under the same context: the
// marker only lets the translation tools find the text, and the lookup happens here.
FileFilter Filter(const char* description, const char* patterns) {
  return {Translate("FileDialogs", description), patterns};
}

FileFilter AllFiles() { return Filter(QT_TRANSLATE_NOOP("FileDialogs", "All files"), "*.*"); }

FileFilter PlaylistFiles() { return Filter(QT_TRANSLATE_NOOP("FileDialogs", "Playlist files"), "*.m3u;*.pls"); }

}  // namespace

namespace dialog_filters {

// The order matters: kPlaylistFilterIndex counts from 0, so with media, movie and music files
// before it, the playlist entry is number 3.
std::vector<FileFilter> Media() {
  return {
      // The formats the graph also plays, beyond the original list.
      Filter(QT_TRANSLATE_NOOP("FileDialogs", "Media files"),
             "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx;*.wav;*.mp3;*.rmp;*.mid;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac;"
             "*.mp4;*.m4v;*.webm;*.mkv;*.mka;*.m3u;*.pls"),
      Filter(QT_TRANSLATE_NOOP("FileDialogs", "Movie files"), "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx"),
      Filter(QT_TRANSLATE_NOOP("FileDialogs", "Music files"), "*.wav;*.mp3;*.rmp;*.mid"),
      PlaylistFiles(),
      AllFiles(),
  };
}

std::vector<FileFilter> Playlist() { return {PlaylistFiles(), AllFiles()}; }

std::vector<FileFilter> SkinImage() {
  return {Filter(QT_TRANSLATE_NOOP("FileDialogs", "Bitmaps and VXA images"), "*.bmp;*.vxa"), AllFiles()};
}

}  // namespace dialog_filters
