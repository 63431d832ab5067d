#pragma once
// The command line of the skyramp executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CliOptions {
  bool headless = false;
  bool autoplay = false;
  bool help = false;
  bool version = false;
  bool verbose = false;    // every log line on stderr, and the debug ones in the log file
  bool quiet = false;      // only errors on stderr
  std::string script;      // a file, or "-" for standard input
  std::string profile;     // a file, ":memory:", or empty for the default profile
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string screenshot;  // write a PNG of the frame after screenshotDelay seconds, then quit
  double screenshotDelay = 3;
  std::string screenshotDir;  // a relative screenshot path is written under this folder
  std::string scene;       // start in this scene instead of the first
  std::string assets;      // the folder of the data files; empty for the one built in
  double duration = -1;    // quit after this many seconds (headless demo)
  int width = 1280, height = 720;
  bool sizeGiven = false;  // else the window takes the settings file's size
  std::optional<bool> fullscreen;  // --fullscreen / --windowed, for this run only
  std::string settings;    // the settings file; empty for the default one (kept in memory with --profile)
  int drawEvery = 1;       // in the window, draw one frame in this many
};

struct CliResult {
  std::optional<CliOptions> options;
  std::string error;  // set when options is empty
};

CliResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
std::string versionText();  // "Skyramp 1.0.0"

}  // namespace app
