#pragma once
// Runs the game as the command line asks: a script, the headless demo, or the window.
#include "app/cli_options.h"

namespace engine {
class Runtime;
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

}  // namespace app
