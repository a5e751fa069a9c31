/*
 * Keeps one set of equalizer settings and a list of the user's presets, and reports changes to a
 * single listener. Gains are clamped on their way in, by Load and by the setters, so presets saved
 * from the settings are within range too. Setters, presets applied, saved or deleted all end in
 * Changed, which runs after the state is updated; Load stays silent. IsUsableName guards both ways
 * into the user's list, Load and SavePreset, which keeps its names apart from the built-in ones.
 */
#include "kit/sound/equalizer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kLongestName = 64;

double Clamped(double db) { return std::clamp(db, -kEqualizerRangeDb, kEqualizerRangeDb); }

// Strips spaces and tabs only; text of nothing else comes back empty. For " My mix " the first
// kept index is 1 and the last 6, so 6 characters remain.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

EqualizerPreset ClampedPreset(EqualizerPreset preset) {
  preset.preampDb = Clamped(preset.preampDb);
  for (double& db : preset.bandsDb) db = Clamped(db);
  return preset;
}

}  // namespace

// Gains of our own for the usual kinds of music, bass to treble.
const std::vector<EqualizerPreset>& CEqualizer::BuiltInPresets() {
  static const std::vector<EqualizerPreset> presets = {
      {"Flat", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"Rock", 0, {5, 3, -2, -4, -1, 2, 5, 6, 6, 6}},
      {"Pop", 0, {-1, 2, 4, 5, 3, 0, -1, -1, -1, -1}},
      {"Jazz", 0, {3, 2, 1, 2, -1, -1, 0, 1, 2, 3}},
      {"Classical", 0, {0, 0, 0, 0, 0, 0, -3, -4, -4, -5}},
      {"Dance", 0, {6, 5, 2, 0, 0, -2, -3, -3, 0, 0}},
      {"Bass boost", -3, {7, 6, 4, 2, 0, 0, 0, 0, 0, 0}},
      {"Treble boost", -3, {0, 0, 0, 0, 0, 2, 4, 6, 7, 7}},
      {"Vocal", 0, {-2, -3, -2, 1, 3, 3, 2, 0, -1, -2}},
  };
  return presets;
}

void CEqualizer::Load(const EqualizerSettings& settings, const std::vector<EqualizerPreset>& userPresets) {
  const EqualizerPreset gains = ClampedPreset({"", settings.preampDb, settings.bandsDb});
  settings_ = {settings.enabled, gains.preampDb, gains.bandsDb, settings.automatic};
  userPresets_.clear();
  // A name with outer blanks is dropped, not trimmed: SavePreset stores trimmed names, and the
  // lookups compare them exactly.
  for (const EqualizerPreset& preset : userPresets)
    if (IsUsableName(preset.name) && Trimmed(preset.name) == preset.name) userPresets_.push_back(ClampedPreset(preset));
}

// Called even when a setter stores the value already there, so the listener must not take a call
// as proof of a difference.
void CEqualizer::Changed() {
  if (listener_) listener_(*this);
}

void CEqualizer::SetEnabled(bool on) {
  settings_.enabled = on;
  Changed();
}

void CEqualizer::SetAutomatic(bool on) {
  settings_.automatic = on;
  Changed();
}

void CEqualizer::SetPreamp(double db) {
  settings_.preampDb = Clamped(db);
  Changed();
}

void CEqualizer::SetBand(int band, double db) {
  if (band < 0 || band >= kEqualizerBands) return;
  settings_.bandsDb[static_cast<std::size_t>(band)] = Clamped(db);
  Changed();
}

std::vector<std::string> CEqualizer::PresetNames() const {
  std::vector<std::string> names;
  for (const EqualizerPreset& preset : BuiltInPresets()) names.push_back(preset.name);
  for (const EqualizerPreset& preset : userPresets_) names.push_back(preset.name);
  return names;
}

bool CEqualizer::ApplyPreset(const std::string& name) {
  // as_const gives both pointers one type, which the braced list needs. No name can be in both
  // lists, so their order does not decide the result.
  for (const std::vector<EqualizerPreset>* presets : {&std::as_const(userPresets_), &BuiltInPresets()}) {
    auto found = std::find_if(presets->begin(), presets->end(), [&](const auto& p) { return p.name == name; });
    if (found == presets->end()) continue;
    settings_.preampDb = found->preampDb;
    settings_.bandsDb = found->bandsDb;
    Changed();
    return true;
  }
  return false;
}

bool CEqualizer::IsUsableName(const std::string& name) {
  const std::string trimmed = Trimmed(name);
  if (trimmed.empty() || trimmed.size() > kLongestName) return false;
  if (trimmed.find_first_of("=[]") != std::string::npos) return false;
  // The cast keeps the bytes of non-ASCII UTF-8 letters, negative where char is signed, from
  // passing for control characters.
  if (std::any_of(trimmed.begin(), trimmed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return false;
  const auto& builtIn = BuiltInPresets();
  return std::none_of(builtIn.begin(), builtIn.end(), [&](const auto& p) { return p.name == trimmed; });
}

bool CEqualizer::SavePreset(const std::string& name) {
  if (!IsUsableName(name)) return false;
  EqualizerPreset preset{Trimmed(name), settings_.preampDb, settings_.bandsDb};
  // A preset of the same name is overwritten where it stands, so it keeps its place in
  // PresetNames.
  auto found = std::find_if(userPresets_.begin(), userPresets_.end(), [&](const auto& p) { return p.name == preset.name; });
  if (found != userPresets_.end())
    *found = preset;
  else
    userPresets_.push_back(preset);
  Changed();
  return true;
}

bool CEqualizer::DeletePreset(const std::string& name) {
  auto found = std::find_if(userPresets_.begin(), userPresets_.end(), [&](const auto& p) { return p.name == name; });
  if (found == userPresets_.end()) return false;
  userPresets_.erase(found);
  Changed();
  return true;
}

std::string CEqualizer::PresetNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.mp3" gives "a.b". A leading dot starts a name, not an
  // extension, so ".mp3" stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

bool CEqualizer::ApplyPresetOf(const std::string& path) {
  if (!settings_.automatic) return false;
  const std::string name = PresetNameOf(path);
  // Looks among the user's presets alone, or a file called "Rock.mp3" would take the built-in
  // "Rock". Without a match the gains stay as they were.
  const bool mine = std::any_of(userPresets_.begin(), userPresets_.end(), [&](const auto& p) { return p.name == name; });
  return mine && ApplyPreset(name);
}
