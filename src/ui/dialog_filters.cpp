#include "ui/dialog_filters.h"

namespace dialog_filters {

const std::vector<FileFilter>& Media() {
  static const std::vector<FileFilter> filters = {
      // The formats the graph also plays, beyond the original list.
      {"メディアファイル",
       "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx;*.wav;*.mp3;*.rmp;*.mid;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac;*.mp4;"
       "*.m4v;*.webm;*.mkv;*.mka;*.m3u;*.pls"},
      {"動画ファイル", "*.avi;*.mpg;*.mpeg;*.wmv;*.asf;*.asx"},
      {"音楽ファイル", "*.wav;*.mp3;*.rmp;*.mid"},
      {"プレイリストファイル", "*.m3u;*.pls"},
      {"すべてのファイル", "*.*"},
  };
  return filters;
}

const std::vector<FileFilter>& Playlist() {
  static const std::vector<FileFilter> filters = {
      {"プレイリストファイル", "*.m3u;*.pls"},
      {"すべてのファイル", "*.*"},
  };
  return filters;
}

const std::vector<FileFilter>& SkinImage() {
  static const std::vector<FileFilter> filters = {
      {"白抜きビットマップ,VXAファイル", "*.bmp;*.vxa"},
      {"すべてのファイル", "*.*"},
  };
  return filters;
}

}  // namespace dialog_filters
