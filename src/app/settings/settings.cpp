// Reading and writing "setting.ini" (see settings.h).
#include "app/settings/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/file/user_folders.h"
#include "kit/profile/ini_document.h"
#include "kit/profile/profile.h"

namespace {

constexpr std::size_t kBufferSize = 1024;

bool IsWritableFolder(const std::string& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// A build folder or a copy unpacked to run in place; never an installed copy.
bool KeepsSettingsBesideTheProgram() {
  return !IsInstalledCopy() && IsWritableFolder(CFile::GetBaseDirectory());
}

std::string ConfigFolder() {
  const std::string config = UserBaseFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? config : config + "/bramble/";
}

std::string ReadText(const std::string& file, const char* section, const char* key, const char* fallback) {
  char buffer[kBufferSize] = {};
  GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file.c_str());
  return buffer;
}

void SetFormatted(CIniDocument& document, const char* section, const char* key, const char* format, auto value) {
  char buffer[kBufferSize] = {};
  std::snprintf(buffer, sizeof buffer, format, value);
  document.Set(section, key, buffer);
}

}  // namespace

bool IsInstalledCopy() { return CFile::Exists(CFile::MakeFullName(kInstalledMarkerName)); }

std::string SettingsFilePath() {
  const std::string config = ConfigFolder();
  if (config.empty() || KeepsSettingsBesideTheProgram()) return CFile::MakeFullName(kSettingFileName);
  return CFile::MakeFullName(config + kSettingFileName);
}

bool LoadSettings(PlayerSettings& settings) {
  const std::string file = SettingsFilePath();
  // A file far larger than settings ever are is no settings file; the
  // profile functions neither read nor replace it.
  const std::int64_t size = CFile::GetPlainFileSize(file);
  const bool tooLarge = size > static_cast<std::int64_t>(kLargestProfileSize);
  if (size < 0 || tooLarge) {
    if (tooLarge)
      CErrorLog::Out("%s is larger than %zu bytes: left alone", file.c_str(), kLargestProfileSize);
    else
      CErrorLog::Out("%s ない", file.c_str());
    settings.playerFolder = "default";
    settings.fitMovie = true;
    settings.keepAspect = true;
    settings.repeatTrack = false;
    settings.repeatPlaylist = false;
    settings.positionX = 0;
    settings.positionY = 0;
    settings.volume = kFullVolume;
    return false;
  }
  settings.skinImagePath = ReadText(file, "skin", "skin", "");
  settings.playerFolder = ReadText(file, "skin", "player", "default");
  settings.positionX = GetPrivateProfileInt("position", "x", 0, file.c_str());
  settings.positionY = GetPrivateProfileInt("position", "y", 0, file.c_str());
  settings.fitMovie = GetPrivateProfileInt("option", "resize", 0, file.c_str()) != 0;
  settings.repeatTrack = GetPrivateProfileInt("option", "loop", 0, file.c_str()) != 0;
  settings.keepAspect = GetPrivateProfileInt("option", "aspect", 0, file.c_str()) != 0;
  settings.repeatPlaylist = GetPrivateProfileInt("option", "repeat", 0, file.c_str()) != 0;
  settings.volume =
      std::clamp(GetPrivateProfileInt("option", "volume", kFullVolume, file.c_str()), kSilence, kFullVolume);
  return true;
}

void SaveSettings(const PlayerSettings& settings) {
  const std::string file = SettingsFilePath();
  std::error_code ignored;  // a folder that cannot be made fails the writes below
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  // All nine keys go into the file in one replacement, so a program
  // killed while saving leaves either the old set or the new one, never a
  // mix. A file that exists but cannot be read is not overwritten.
  CIniDocument document;
  if (document.Load(file) != 0) return;
  SetFormatted(document, "skin", "skin", "%s", settings.skinImagePath.c_str());
  SetFormatted(document, "skin", "player", "%s", settings.playerFolder.c_str());
  SetFormatted(document, "position", "x", "%d", settings.positionX);
  SetFormatted(document, "position", "y", "%d", settings.positionY);
  SetFormatted(document, "option", "loop", "%d", settings.repeatTrack ? 1 : 0);
  SetFormatted(document, "option", "resize", "%d", settings.fitMovie ? 1 : 0);
  SetFormatted(document, "option", "aspect", "%d", settings.keepAspect ? 1 : 0);
  SetFormatted(document, "option", "repeat", "%d", settings.repeatPlaylist ? 1 : 0);
  SetFormatted(document, "option", "volume", "%d", settings.volume);
  const std::string text = document.Serialize();
  if (CFile::WriteAtomically(file, text.data(), text.size()) == 5)
    CErrorLog::Out("%s may not be written: left as it was", file.c_str());
}
