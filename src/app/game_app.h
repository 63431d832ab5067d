#pragma once
// Runs the game as the command line asks: a script, the headless demo, or the window.
#include "app/cli_options.h"

#include <string>

namespace engine {
class Runtime;
struct RuntimeOptions;
}

namespace app {

// Exit codes: 0 done, 1 a screenshot could not be written, 2 a bad command line, script or
// scene, 3 a data file of the assets folder is missing or broken (one line each on stderr), 4 and
// 5 the profile may not be used (a message on stderr).
inline constexpr int kExitBadAssets = 3;
inline constexpr int kExitProfileInUse = 4;  // another running game holds the profile
inline constexpr int kExitProfileUnlockable = 5;  // the profile cannot be locked, so it is not used
// The window was closed while a script ran; SIGINT gives the same code (128 + 2), SIGTERM 143.
inline constexpr int kExitInterrupted = 130;

int runGame(const CliOptions& options);

// The desktop's device services and the social options, as the game installs them before its
// first scene; in-process tests that drive the real scenes install the same.
void installDeviceServices(engine::Runtime& runtime, const CliOptions& options);

// Shared by the script runner and the frame loop.
engine::RuntimeOptions runtimeOptions(const CliOptions& options, bool headless);
// A second game on a profile that a running game holds, or on one that cannot be locked, stops
// before it changes anything: 0 when it may go on, else the exit code.
int refuseUnusableProfile(engine::Runtime& runtime, const CliOptions& options);
// A relative screenshot path lands under --screenshot-dir, whose folders are made as needed.
std::string screenshotPath(const CliOptions& options, const std::string& path);
// One line for the start-up figure of the performance report.
void logFirstFrame(bool windowed);

}  // namespace app
