// The back ends' modules as an installation may lack them: bramble-media
// run with only some of them beside it. A file needs only its own back
// end's modules; without them its open fails, the log says which module is
// missing, and nothing crashes. A graph module that is not a library
// counts as missing, so sound files go to the kit's own back ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "media_fixtures.h"
#include "media_tool_run.h"

namespace {

namespace fs = std::filesystem;

struct ModuleCase {
  const char* name;
  std::vector<std::string> modules;  // beside the tool
  const char* file;
  const char* environment;
  int result;
  const char* backend;
  const char* logged;  // a line the log must hold, or ""
};

void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.name; }

class MissingModule : public ::testing::TestWithParam<ModuleCase> {
 protected:
  // A folder holding the chosen modules of the build; "broken-NAME" is a
  // text file in place of bramble-NAME.so.
  std::string ModuleFolder(const std::vector<std::string>& modules) {
    const fs::path folder = fs::path(fixtures::Folder()) / ("modules-" + std::string(GetParam().name));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path build(std::getenv("BRAMBLE_BUILD_DIR"));
    for (const std::string& module : modules) {
      if (module.rfind("broken-", 0) == 0)
        std::ofstream(folder / ("bramble-" + module.substr(7) + ".so")) << "not a library\n";
      else
        fs::create_symlink(build / "modules" / ("bramble-" + module + ".so"), folder / ("bramble-" + module + ".so"));
    }
    return folder.string();
  }
};

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST_P(MissingModule, OpensWithWhatIsThereOrFailsWithALogLine) {
  const ModuleCase& c = GetParam();
  const std::string log = fixtures::Folder() + "/modules-" + c.name + ".log";
  std::remove(log.c_str());
  tool::ToolRun run = tool::RunTool("info " + tool::Quoted(fixtures::Path(c.file)),
                                    "BRAMBLE_MODULE_DIR=" + tool::Quoted(ModuleFolder(c.modules)) +
                                        " BRAMBLE_LOG=" + tool::Quoted(log) + " " + c.environment);
  ASSERT_EQ(run.lines.size(), 1u) << "the tool did not answer (crashed?), status " << run.status;
  EXPECT_EQ(tool::Field(run.lines[0], "result"), c.result) << run.lines[0];
  EXPECT_NE(run.lines[0].find(std::string("\"backend\":\"") + c.backend + "\""), std::string::npos) << run.lines[0];
  EXPECT_EQ(run.status, c.result == 0 ? 0 : 1);
  EXPECT_NE(ReadFile(log).find(c.logged), std::string::npos) << ReadFile(log);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, MissingModule,
    ::testing::Values(
        ModuleCase{"none", {}, "tone.mp3", "", -1, "stream", "module: bramble-gstreamer.so is missing"},
        ModuleCase{"no_sndfile", {"sdl"}, "tone.mp3", "", -1, "stream", "module: bramble-sndfile.so is missing"},
        ModuleCase{"graph_alone", {"gstreamer"}, "tone.mp3", "", 0, "graph", ""},
        ModuleCase{"graph_without_ffmpeg", {"gstreamer"}, "clip.avi", "", 0, "graph", ""},
        ModuleCase{"broken_graph", {"broken-gstreamer", "sndfile", "sdl"}, "tone.mp3", "", 0, "stream",
                   "/bramble-gstreamer.so is refused: it is not an ELF file"},
        ModuleCase{"no_fluidsynth", {"gstreamer", "sndfile", "sdl"}, "song.mid", "", -1, "graph",
                   "module: bramble-fluidsynth.so is missing"},
        ModuleCase{"fallback_without_ffmpeg", {"gstreamer", "sndfile", "fluidsynth", "sdl"}, "vp9.avi", "", -1,
                   "graph", "module: bramble-ffmpeg.so is missing"},
        ModuleCase{"stream_sound_without_sdl", {"sndfile"}, "tone.wav", "BRAMBLE_NO_GRAPH=1", -1, "stream",
                   "module: bramble-sdl.so is missing"},
        ModuleCase{"midi_output_without_fluidsynth", {"sdl"}, "song.mid", "BRAMBLE_NO_GRAPH=1", -1, "midi",
                   "module: bramble-fluidsynth.so is missing"}),
    [](const ::testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

}  // namespace
