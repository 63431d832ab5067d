#pragma once
// Runs the game as the command line asks: a script, the headless demo, or the window.
#include "app/cli_options.h"

namespace app {

int runGame(const CliOptions& options);

}  // namespace app
