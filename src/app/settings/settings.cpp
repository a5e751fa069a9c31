// Reading and writing "setting.ini" (see settings.h).
#include "app/settings/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/file/file.h"
#include "kit/file/user_folders.h"
#include "kit/profile/ini_document.h"
#include "kit/profile/profile.h"
#include "kit/text/translated_text.h"

namespace {

// Room for one value and its closing zero, shared by ReadText and SetFormatted; the latter keeps
// at most 1023 characters of a value.
constexpr std::size_t kBufferSize = 1024;

// AT_EACCESS asks with the effective user and group, the ones a later write is judged by; plain
// access() would ask with the real ones. A folder that does not exist counts as not writable.
bool IsWritableFolder(const std::string& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// A build folder or a copy unpacked to run in place; never an installed copy.
bool KeepsSettingsBesideTheProgram() {
  // The marker has to be asked about as well as the permission: root can write to an installed
  // copy's folder, so the permission alone would keep the settings there.
  return !IsInstalledCopy() && IsWritableFolder(CFile::GetBaseDirectory());
}

// Empty when there is no base folder to build on. The check keeps that case from turning into
// "/bramble/", a folder at the root of the file system, and SettingsFilePath tests for it.
std::string ConfigFolder() {
  const std::string config = UserBaseFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? config : config + "/bramble/";
}

// The fallback comes back when the key is missing, so a caller that must tell a missing key from a
// stored one passes "" and tests for empty text, as LoadPlace does.
std::string ReadText(const std::string& file, const char* section, const char* key, const char* fallback) {
  char buffer[kBufferSize] = {};
  GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file.c_str());
  return buffer;
}

// The format must fit the type of value exactly, since auto accepts anything and snprintf cannot
// convert: "%d" for int, "%ld" for the long that lround returns, "%s" for a C string.
void SetFormatted(CIniDocument& document, const char* section, const char* key, const char* format, auto value) {
  char buffer[kBufferSize] = {};
  std::snprintf(buffer, sizeof buffer, format, value);
  document.Set(section, key, buffer);
}

// Gains are kept in hundredths of a decibel, as the volume is.
double GainDb(const std::string& file, const char* key, double rangeDb) {
  // A stored -650 gives -6.5 dB. With a range of 15, a stored 2000 gives 20 dB and is brought down
  // to 15. A missing key gives 0 dB.
  const int hundredths = GetPrivateProfileInt("sound", key, 0, file.c_str());
  return std::clamp(hundredths / 100.0, -rangeDb, rangeDb);
}

// Rounding matters because a decimal gain is seldom exact in binary: 0.29 * 100 comes out just
// under 29, and cutting it off would store 28 and lower the gain with a save.
void SetGain(CIniDocument& document, const char* key, double db) {
  SetFormatted(document, "sound", key, "%ld", std::lround(db * 100));
}

constexpr double kReplayGainPreampRangeDb = 15;

// Each key in this section is a preset's name, and LoadPresets takes every entry for a preset, so
// no other setting can be kept here.
constexpr char kPresetSection[] = "equalizer presets";

// Up to `gains.size()` gains in 1/100 dB, separated by commas; the rest stay.
template <std::size_t N>
void ReadGains(const std::string& text, std::array<double, N>& gains) {
  // Before clamping, "300,,-150" sets the first three gains to 3, 0 and -1.5 dB, because atoi
  // reads the empty piece as 0. Empty text sets nothing, so the caller's array must already hold
  // the values wanted for absent numbers. Numbers beyond the array's size are ignored.
  std::istringstream numbers(text);
  std::string number;
  for (double& db : gains) {
    if (!std::getline(numbers, number, ',')) break;
    db = std::clamp(std::atoi(number.c_str()) / 100.0, -kEqualizerRangeDb, kEqualizerRangeDb);
  }
}

// The reverse of ReadGains: 3 and -1.5 dB become "300,-150". The text is empty only before the
// first number, which is how the comma is left out there.
template <std::size_t N>
std::string WriteGains(const std::array<double, N>& gains) {
  std::string text;
  for (double db : gains) {
    if (!text.empty()) text += ',';
    text += std::to_string(std::lround(db * 100));
  }
  return text;
}

// A file that cannot be loaded yields no presets, the same as one without the section.
std::vector<EqualizerPreset> LoadPresets(const std::string& file) {
  std::vector<EqualizerPreset> presets;
  CIniDocument document;
  if (document.Load(file) != 0) return presets;
  for (const auto& [name, value] : document.Entries(kPresetSection)) {
    // One array holds the preamp at index 0 and the bands from index 1, the order SavePresets
    // writes. It starts at zero, so a preset with too few numbers gets 0 dB for the rest.
    std::array<double, kEqualizerBands + 1> gains{};  // the preamp first
    ReadGains(value, gains);
    EqualizerPreset preset{name, gains[0], {}};
    std::copy(gains.begin() + 1, gains.end(), preset.bandsDb.begin());
    presets.push_back(preset);
  }
  return presets;
}

// Presets kept stay where they are in the file; deleted ones leave it.
void SavePresets(CIniDocument& document, const std::vector<EqualizerPreset>& presets) {
  for (const auto& [name, value] : document.Entries(kPresetSection))
    if (std::none_of(presets.begin(), presets.end(), [&](const EqualizerPreset& p) { return p.name == name; }))
      document.RemoveKey(kPresetSection, name);
  for (const EqualizerPreset& preset : presets) {
    // The braces set only index 0, the preamp; the copy below then fills every band after it.
    std::array<double, kEqualizerBands + 1> gains{preset.preampDb};
    std::copy(preset.bandsDb.begin(), preset.bandsDb.end(), gains.begin() + 1);
    document.Set(kPresetSection, preset.name, WriteGains(gains));
  }
}

void LoadSound(const std::string& file, SoundOptions& sound) {
  // Starting from the defaults matters because some reads below may leave a field alone: an
  // unknown replaygain mode and a short or missing eq_bands list would otherwise keep values from
  // before the load.
  sound = SoundOptions{};
  const int mode = GetPrivateProfileInt("sound", "replaygain", 0, file.c_str());
  // The range is checked before the cast, so a stored 7 leaves the default mode instead of making
  // an enum value that has no name.
  if (mode >= 0 && mode <= 2) sound.replayGain.mode = static_cast<ReplayGainMode>(mode);
  sound.replayGain.preampDb = GainDb(file, "preamp", kReplayGainPreampRangeDb);
  sound.equalizer.enabled = GetPrivateProfileInt("sound", "equalizer", 0, file.c_str()) != 0;
  sound.equalizer.preampDb = GainDb(file, "eq_preamp", kEqualizerRangeDb);
  ReadGains(ReadText(file, "sound", "eq_bands", ""), sound.equalizer.bandsDb);
  sound.output = ReadText(file, "sound", "output", "");
  sound.equalizer.automatic = GetPrivateProfileInt("sound", "eq_auto", 0, file.c_str()) != 0;
}

void SaveSound(CIniDocument& document, const SoundOptions& sound) {
  // The enumerator's number is what the file holds and what LoadSound casts back, so renumbering
  // ReplayGainMode would change the meaning of saved files.
  SetFormatted(document, "sound", "replaygain", "%d", static_cast<int>(sound.replayGain.mode));
  SetGain(document, "preamp", sound.replayGain.preampDb);
  SetFormatted(document, "sound", "equalizer", "%d", sound.equalizer.enabled ? 1 : 0);
  SetGain(document, "eq_preamp", sound.equalizer.preampDb);
  document.Set("sound", "eq_bands", WriteGains(sound.equalizer.bandsDb));
  document.Set("sound", "output", sound.output);
  SetFormatted(document, "sound", "eq_auto", "%d", sound.equalizer.automatic ? 1 : 0);
}

constexpr char kWindowSection[] = "windows";

// The coordinates are read as text first because 0 is a valid position: as numbers, a missing key
// and a stored "0" would look alike. With x "0" and y "40" the window is placed at 0,40; with y
// missing it is not placed, though its shown flag still counts.
WindowPlace LoadPlace(const std::string& file, const std::string& name) {
  const std::string x = ReadText(file, kWindowSection, (name + "_x").c_str(), "");
  const std::string y = ReadText(file, kWindowSection, (name + "_y").c_str(), "");
  const bool shown = GetPrivateProfileInt(kWindowSection, name.c_str(), 0, file.c_str()) != 0;
  if (x.empty() || y.empty()) return {shown, false, 0, 0};
  return {shown, true, std::atoi(x.c_str()), std::atoi(y.c_str())};
}

// A place is written once there is one.
void SavePlace(CIniDocument& document, const std::string& name, const WindowPlace& place) {
  SetFormatted(document, kWindowSection, name.c_str(), "%d", place.shown ? 1 : 0);
  // Coordinate keys already in the document are not touched in this case.
  if (!place.placed) return;
  SetFormatted(document, kWindowSection, (name + "_x").c_str(), "%d", place.x);
  SetFormatted(document, kWindowSection, (name + "_y").c_str(), "%d", place.y);
}

}  // namespace

bool IsInstalledCopy() { return CFile::Exists(CFile::MakeFullName(kInstalledMarkerName)); }

// The place is worked out anew at each call, so a load and a later save meet at the same file only
// while the marker, the folder's permission and the config folder stay the same.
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
  // The limit is cast to signed because size is negative when there is no file to measure.
  // Compared as unsigned, -1 would become a huge number and a missing file would be reported as
  // too large.
  const bool tooLarge = size > static_cast<std::int64_t>(kLargestProfileSize);
  if (size < 0 || tooLarge) {
    if (tooLarge)
      CErrorLog::Out("%s is larger than %zu bytes: left alone", file.c_str(), kLargestProfileSize);
    else
      CErrorLog::Out("%s ない", file.c_str());
    // Each field other than skinImagePath is set by hand, so nothing else survives from an earlier
    // load; a new setting needs a line here as well as in the reads below.
    settings.playerFolder = "default";
    settings.fitMovie = true;
    settings.keepAspect = true;
    settings.repeatTrack = false;
    settings.repeatPlaylist = false;
    settings.positionX = 0;
    settings.positionY = 0;
    settings.volume = kFullVolume;
    settings.shuffle = false;
    settings.resumePlayback = false;
    settings.sound = SoundOptions{};
    settings.equalizerPresets.clear();
    settings.balance = 0;
    settings.equalizerWindow = {};
    settings.playlistWindow = {};
    settings.shaded = false;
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
  // kSilence is the lower bound and kFullVolume the upper: a stored 500 becomes 0, and -20000
  // becomes -10000.
  settings.volume =
      std::clamp(GetPrivateProfileInt("option", "volume", kFullVolume, file.c_str()), kSilence, kFullVolume);
  settings.shuffle = GetPrivateProfileInt("option", "shuffle", 0, file.c_str()) != 0;
  settings.resumePlayback = GetPrivateProfileInt("option", "resume", 0, file.c_str()) != 0;
  LoadSound(file, settings.sound);
  settings.equalizerPresets = LoadPresets(file);
  settings.balance = std::clamp(GetPrivateProfileInt("option", "balance", 0, file.c_str()), -100, 100);
  settings.equalizerWindow = LoadPlace(file, "equalizer");
  settings.playlistWindow = LoadPlace(file, "playlist");
  settings.shaded = GetPrivateProfileInt(kWindowSection, "shaded", 0, file.c_str()) != 0;
  // Says only that a file was there; keys may still have been missing or brought into range.
  return true;
}

void SaveSettings(const PlayerSettings& settings) {
  const std::string file = SettingsFilePath();
  std::error_code ignored;  // a folder that cannot be made fails the writes below
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  // All eleven keys go into the file in one replacement, so a program
  // killed while saving leaves either the old set or the new one, never a
  // mix. A file that exists but cannot be read is not overwritten.
  CIniDocument document;
  // Loading comes before any change because SavePresets compares against the stored entries, and
  // lines this code does not know must be in the document to be written back.
  if (document.Load(file) != 0) return;
  SetFormatted(document, "skin", "skin", "%s", settings.skinImagePath.c_str());
  SetFormatted(document, "skin", "player", "%s", settings.playerFolder.c_str());
  SetFormatted(document, "position", "x", "%d", settings.positionX);
  SetFormatted(document, "position", "y", "%d", settings.positionY);
  SetFormatted(document, "option", "loop", "%d", settings.repeatTrack ? 1 : 0);
  SetFormatted(document, "option", "resize", "%d", settings.fitMovie ? 1 : 0);
  SetFormatted(document, "option", "aspect", "%d", settings.keepAspect ? 1 : 0);
  SetFormatted(document, "option", "repeat", "%d", settings.repeatPlaylist ? 1 : 0);
  // Written as it is; LoadSettings is where the range is enforced.
  SetFormatted(document, "option", "volume", "%d", settings.volume);
  SetFormatted(document, "option", "shuffle", "%d", settings.shuffle ? 1 : 0);
  SetFormatted(document, "option", "resume", "%d", settings.resumePlayback ? 1 : 0);
  SetFormatted(document, "option", "balance", "%d", settings.balance);
  SaveSound(document, settings.sound);
  SavePresets(document, settings.equalizerPresets);
  SavePlace(document, "equalizer", settings.equalizerWindow);
  SavePlace(document, "playlist", settings.playlistWindow);
  SetFormatted(document, kWindowSection, "shaded", "%d", settings.shaded ? 1 : 0);
  const std::string text = document.Serialize();
  const int written = CFile::WriteAtomically(file, text.data(), text.size());
  // This result gets a log line only, while the other failures below also reach the user.
  if (written == 5) {
    CErrorLog::Out("%s may not be written: left as it was", file.c_str());
  } else if (written != 0) {
    // A full disk, most likely: the old file stays, and the user hears of
    // it once, since every later save will fail the same way.
    const std::string why = std::strerror(errno);
    // The reason was copied into a string before this call, since logging may itself change errno
    // or reuse the buffer behind strerror.
    CErrorLog::Out("%s cannot be saved: %s", file.c_str(), why.c_str());
    user_notice::SayOnce("settings not saved",
                         FillArguments(Translate("Settings", "Bramble cannot save its settings in %1: %2."),
                                       {user_notice::ShortName(file), why}));
  }
}
