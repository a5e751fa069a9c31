/*
 * Checks that settings survive the trip through setting.ini, on real files in temporary folders. A
 * table drives the main test: each row's text is loaded over odd starting values, compared field
 * by field with the expected settings, saved again and compared byte for byte. The other tests
 * cover what lies around that trip: the length limit, the choice of folder, and files that cannot
 * or must not be written. CFile's base directory decides where setting.ini is looked for, so each
 * test sets it before the first load or save. Messages are checked through the error log and the
 * user notice handler.
 */
#include "app/settings/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "kit/base/user_notice.h"
#include "kit/file/file.h"
#include "support/file_size_limit.h"
#include "support/log_file.h"
#include "support/temp_folder.h"

namespace {

// The missing-file case reads what went to the error log.
const LogFile kLog;

// The four switches come in the order of the resize, loop, aspect and repeat keys, while a saved
// file puts loop before resize. Swapping two of them still compiles, so check a new row against
// its text. The defaults stand for keys a file leaves out, which lets most rows stop after repeat.
PlayerSettings Settings(std::string skin, std::string player, int x, int y, bool fit, bool loop,
                        bool aspect, bool repeat, int volume = kFullVolume, SoundOptions sound = {},
                        std::vector<EqualizerPreset> presets = {}, bool shuffle = false, bool resume = false) {
  // The values are positional and must follow the field order of PlayerSettings, where shuffle and
  // resume come before the sound and the presets, unlike in the parameters. The closing values are
  // a balance of 0, two windows neither shown nor placed, and shaded off.
  return {std::move(skin), std::move(player), x, y, fit, loop, aspect, repeat, volume, shuffle, resume,
          std::move(sound), std::move(presets), 0, {}, {}, false};
}

// Works on its own copy and fills in the four values that Settings leaves at their defaults, so
// only rows about balance or windows need it.
PlayerSettings WithWindows(PlayerSettings settings, int balance, WindowPlace equalizer, WindowPlace playlist,
                           bool shaded) {
  settings.balance = balance;
  settings.equalizerWindow = equalizer;
  settings.playlistWindow = playlist;
  settings.shaded = shaded;
  return settings;
}

// The sound's keys as a file without them is saved: after the others.
#define DEFAULT_SOUND \
  "[sound]\r\nreplaygain=0\r\npreamp=0\r\nequalizer=0\r\neq_preamp=0\r\neq_bands=0,0,0,0,0,0,0,0,0,0\r\noutput=\r\neq_auto=0\r\n"

// The windows' keys of a file without them: none shown, none placed.
#define DEFAULT_WINDOWS "[windows]\r\nequalizer=0\r\nplaylist=0\r\nshaded=0\r\n"

// Levels are given as fractions here, but the file keeps them as whole hundredths: a preamp of
// -6.5 is the key preamp=-650, and a band of 12 is 1200.
SoundOptions Sound(ReplayGainMode mode, double preamp, bool equalizer, double eqPreamp,
                   std::array<double, kEqualizerBands> bands, std::string output) {
  // The inner braces group the replay gain mode with its preamp, then the equalizer with its own
  // preamp and bands. The equalizer's last flag stays off for all rows built here.
  return {{mode, preamp}, {equalizer, eqPreamp, bands, false}, std::move(output)};
}

struct SettingsCase {
  const char* name;
  const char* file;             // nullptr: no settings file
  PlayerSettings loaded;        // after LoadSettings into fields preset to "preset"
  // Compared byte for byte, so order counts: keys already in the file keep their place, missing
  // ones are added at the end of their section, and missing sections follow at the end of the
  // file.
  const char* saved;            // the file after SaveSettings of what was loaded
};

// A missing file and a missing key give different results. Without a file the skin keeps its
// earlier value and resize and aspect are on; with a file, an absent skin reads as empty and
// absent switches as off. Numbers out of range are pulled to the nearest limit and saved that way:
// volume -99999 becomes -10000, balance -250 becomes -100, a band of 5000 becomes 12 and is saved
// as 1200. An unknown replaygain of 7 turns it off instead. In a preset the first number is its
// preamp, so 50,100 means 0.5 and a first band of 1.
const SettingsCase kCases[] = {
    {"first start without a file", nullptr,
     Settings("preset", "default", 0, 0, true, false, true, false),
     "[skin]\r\nskin=preset\r\nplayer=default\r\n"
     "[position]\r\nx=0\r\ny=0\r\n"
     "[option]\r\nloop=0\r\nresize=1\r\naspect=1\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"only the player key", "[skin]\r\nplayer=foo\r\n",
     Settings("", "foo", 0, 0, false, false, false, false),
     "[skin]\r\nplayer=foo\r\nskin=\r\n"
     "[position]\r\nx=0\r\ny=0\r\n"
     "[option]\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"resize 7 reads as on", "[option]\r\nresize=7\r\n",
     Settings("", "default", 0, 0, true, false, false, false),
     "[option]\r\nresize=1\r\nloop=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n"
     "[position]\r\nx=0\r\ny=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"a hand-edited position survives",
     "[skin]\r\nskin=corner.bmp\r\nplayer=blue\r\n"
     "[position]\r\n; moved by hand\r\nx = -40\r\ny=1200\r\n"
     "[option]\r\nloop=1\r\nresize=1\r\naspect=0\r\nrepeat=1\r\n",
     Settings("corner.bmp", "blue", -40, 1200, true, true, false, true),
     "[skin]\r\nskin=corner.bmp\r\nplayer=blue\r\n"
     "[position]\r\n; moved by hand\r\nx = -40\r\ny=1200\r\n"
     "[option]\r\nloop=1\r\nresize=1\r\naspect=0\r\nrepeat=1\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"a kept volume",
     "[option]\r\nvolume=-1234\r\nloop=1\r\n[skin]\r\nplayer=default\r\n",
     Settings("", "default", 0, 0, false, true, false, false, -1234),
     "[option]\r\nvolume=-1234\r\nloop=1\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n"
     "[skin]\r\nplayer=default\r\nskin=\r\n"
     "[position]\r\nx=0\r\ny=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"too quiet a volume is silence", "[option]\r\nvolume=-99999\r\n",
     Settings("", "default", 0, 0, false, false, false, false, kSilence),
     "[option]\r\nvolume=-10000\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n"
     "[position]\r\nx=0\r\ny=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"shuffle and resume, any non-zero number on", "[option]\r\nshuffle=1\r\nresume=5\r\n",
     Settings("", "default", 0, 0, false, false, false, false, kFullVolume, {}, {}, true, true),
     "[option]\r\nshuffle=1\r\nresume=1\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nbalance=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n"
     "[position]\r\nx=0\r\ny=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"the sound kept",
     "[sound]\r\nreplaygain=2\r\npreamp=-650\r\nequalizer=1\r\neq_preamp=300\r\n"
     "eq_bands=100,-200,0,0,0,0,0,0,0,1200\r\noutput=alsa_output.usb\r\n",
     Settings("", "default", 0, 0, false, false, false, false, kFullVolume,
              Sound(ReplayGainMode::kAlbum, -6.5, true, 3, {1, -2, 0, 0, 0, 0, 0, 0, 0, 12}, "alsa_output.usb")),
     "[sound]\r\nreplaygain=2\r\npreamp=-650\r\nequalizer=1\r\neq_preamp=300\r\n"
     "eq_bands=100,-200,0,0,0,0,0,0,0,1200\r\noutput=alsa_output.usb\r\neq_auto=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n[position]\r\nx=0\r\ny=0\r\n"
     "[option]\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_WINDOWS},
    {"the user's equalizer presets, a short one filled with 0",
     "[equalizer presets]\r\nMy room=-300,100,200,300,400,500,600,700,800,900,1000\r\nshort=50,100\r\n",
     Settings("", "default", 0, 0, false, false, false, false, kFullVolume, {},
              {{"My room", -3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"short", 0.5, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
     "[equalizer presets]\r\nMy room=-300,100,200,300,400,500,600,700,800,900,1000\r\n"
     "short=50,100,0,0,0,0,0,0,0,0,0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n[position]\r\nx=0\r\ny=0\r\n"
     "[option]\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_SOUND DEFAULT_WINDOWS},
    {"the balance (too far left) and the windows kept; a place needs both its keys",
     "[option]\r\nbalance=-250\r\n[windows]\r\nequalizer=1\r\nequalizer_x=300\r\nequalizer_y=-20\r\nshaded=1\r\n"
     "playlist=1\r\nplaylist_x=275\r\nplaylist_y=0\r\n",
     WithWindows(Settings("", "default", 0, 0, false, false, false, false), -100, {true, true, 300, -20},
                 {true, true, 275, 0}, true),
     "[option]\r\nbalance=-100\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\n"
     "[windows]\r\nequalizer=1\r\nequalizer_x=300\r\nequalizer_y=-20\r\nshaded=1\r\n"
     "playlist=1\r\nplaylist_x=275\r\nplaylist_y=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n[position]\r\nx=0\r\ny=0\r\n" DEFAULT_SOUND},
    {"a place without its y", "[windows]\r\nequalizer_x=300\r\n",
     Settings("", "default", 0, 0, false, false, false, false),
     "[windows]\r\nequalizer_x=300\r\nequalizer=0\r\nplaylist=0\r\nshaded=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n[position]\r\nx=0\r\ny=0\r\n"
     "[option]\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_SOUND},
    {"sound out of range, and bands missing", "[sound]\r\nreplaygain=7\r\npreamp=-9999\r\neq_bands=5000,-50\r\n",
     Settings("", "default", 0, 0, false, false, false, false, kFullVolume,
              Sound(ReplayGainMode::kOff, -15, false, 0, {12, -0.5, 0, 0, 0, 0, 0, 0, 0, 0}, "")),
     "[sound]\r\nreplaygain=0\r\npreamp=-1500\r\neq_bands=1200,-50,0,0,0,0,0,0,0,0\r\nequalizer=0\r\n"
     "eq_preamp=0\r\noutput=\r\neq_auto=0\r\n"
     "[skin]\r\nskin=\r\nplayer=default\r\n[position]\r\nx=0\r\ny=0\r\n"
     "[option]\r\nloop=0\r\nresize=0\r\naspect=0\r\nrepeat=0\r\nvolume=0\r\nshuffle=0\r\nresume=0\r\nbalance=0\r\n" DEFAULT_WINDOWS},
};

TEST(Settings, LoadAndSaveFollowTheFileAndItsDefaults) {
  for (const SettingsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row, so no row reads the file that the row before it saved.
    TempFolder base;
    CFile::SetBaseDirectory(base.Path());
    if (c.file) base.Put("setting.ini", c.file);
    // The switches, position and volume start out different from their first-start values, so a
    // field that the load forgets to set shows up in the row without a file.
    PlayerSettings settings = Settings("preset", "preset", 9, 9, false, true, false, true, -500, {}, {}, true, true);
    // The result tells whether there was a file, not whether it held any useful keys.
    EXPECT_EQ(LoadSettings(settings), c.file != nullptr);
    EXPECT_EQ(settings, c.loaded);
    SaveSettings(settings);
    EXPECT_EQ(base.Get("setting.ini"), c.saved);
  }
  EXPECT_NE(kLog.Text().find("setting.ini ない\n"), std::string::npos);
}

// Only the whole trip is checked, so the cut may happen while saving or while loading.
TEST(Settings, LongValuesAreCutTo1023Bytes) {
  TempFolder base;
  CFile::SetBaseDirectory(base.Path());
  PlayerSettings settings;
  settings.skinImagePath = std::string(2000, 's');
  SaveSettings(settings);
  PlayerSettings loaded;
  LoadSettings(loaded);
  EXPECT_EQ(loaded.skinImagePath, std::string(1023, 's'));
}

// Two program folders whose settings go to the user's config folder: one
// that cannot be written, and an installed copy's, though it could be.
TEST(Settings, AFolderThatCannotBeWrittenAndAnInstalledCopySendThemToTheUsersConfigFolder) {
  for (const bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "an installed copy" : "a folder that cannot be written");
    TempFolder home;
    // Nobody may write into a folder that does not exist, not even root.
    const std::string base = home.Path() + (installed ? "program/" : "not-there/");
    // The marker file alone makes the difference: this program folder exists and could hold the
    // settings.
    if (installed) home.Put("program/installed", "marker\n");
    CFile::SetBaseDirectory(base);
    // Set before the path is asked for. The path follows the environment at each call, as the
    // second expectation below, under HOME, relies on.
    setenv("XDG_CONFIG_HOME", (home.Path() + "config").c_str(), 1);
    EXPECT_EQ(SettingsFilePath(), home.Path() + "config/bramble/setting.ini");
    PlayerSettings settings;
    settings.playerFolder = "blue";
    // Nothing here creates config/bramble, so the save has to make the folders itself.
    SaveSettings(settings);
    PlayerSettings loaded;
    LoadSettings(loaded);
    EXPECT_EQ(loaded.playerFolder, "blue");
    EXPECT_TRUE(std::filesystem::exists(home.Path() + "config/bramble/setting.ini"));
    // The settings must not be written to both places, or an old copy beside the program could be
    // mistaken for the current one.
    EXPECT_FALSE(std::filesystem::exists(base + "setting.ini"));

    // Without XDG_CONFIG_HOME the usual fallback applies, the .config folder under HOME.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", home.Path().c_str(), 1);
    EXPECT_EQ(SettingsFilePath(), home.Path() + ".config/bramble/setting.ini");
  }
}

// A save the disk refuses (here the system's file size limit, as a full
// disk would; it stops the log's writes too): the old file stays, and the
// user is told why once, however often the player saves.
TEST(Settings, ASaveTheDiskRefusesIsLoggedAndTheUserToldOnce) {
  TempFolder base;
  CFile::SetBaseDirectory(base.Path());
  const std::string old = "[skin]\r\nplayer=mine\r\n";
  // Written before the limit is set: these 21 bytes would already exceed the 16 allowed below.
  base.Put("setting.ini", old);
  std::vector<std::string> told;
  // The handler holds a reference to the local list, so it is taken out again before the test
  // ends.
  user_notice::SetHandler([&](const std::string& text) { told.push_back(text); });
  {
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.IsSet());
    PlayerSettings settings;
    settings.playerFolder = "another";
    SaveSettings(settings);
    SaveSettings(settings);
  }
  user_notice::SetHandler({});

  EXPECT_EQ(base.Get("setting.ini"), old);
  const std::string file = user_notice::ShortName(base.Path() + "setting.ini");
  // Comparing the whole list checks the wording and the count together: two failed saves, one
  // message.
  EXPECT_EQ(told, std::vector<std::string>{"Bramble cannot save its settings in " + file + ": File too large."});
}

// A file made read-only, and one far larger than settings are (a sparse
// 2 GiB one): the player starts with their settings or the first-start
// ones, leaves both as they are and says why in the log.
TEST(Settings, AReadOnlyOrHugeFileIsLeftAlone) {
  TempFolder base;
  CFile::SetBaseDirectory(base.Path());
  const std::string file = base.Put("setting.ini", "[skin]\r\nplayer=mine\r\n");
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  PlayerSettings settings;
  LoadSettings(settings);
  EXPECT_EQ(settings.playerFolder, "mine");
  settings.playerFolder = "other";
  SaveSettings(settings);
  EXPECT_EQ(base.Get("setting.ini"), "[skin]\r\nplayer=mine\r\n");
  EXPECT_NE(kLog.Text().find(file + " may not be written: left as it was\n"), std::string::npos);

  // Write permission has to come back first, because truncate needs it to change the file's size.
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  // The shift is done in off_t, since 2 << 30 is 2147483648, one more than a 32-bit int can hold.
  // Growing a file this way adds zeros after the old text, which stays at the start.
  ASSERT_EQ(truncate(file.c_str(), off_t{2} << 30), 0);
  PlayerSettings fromHuge = Settings("", "preset", 9, 9, false, true, false, true);
  LoadSettings(fromHuge);
  // The file still begins with player=mine, so getting the default player shows that none of it
  // was used. These are the same values as in the table's row without a file.
  EXPECT_EQ(fromHuge, Settings("", "default", 0, 0, true, false, true, false));
  SaveSettings(fromHuge);
  // A save that rewrote the file would have left it a few hundred bytes long.
  EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{2} << 30);
  EXPECT_NE(kLog.Text().find(file + " is larger than 1048576 bytes: left alone\n"), std::string::npos);
}

}  // namespace
