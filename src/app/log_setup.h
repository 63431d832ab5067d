#pragma once
// Where this run's log lines go, as the command line asks: warnings and errors on stderr (all
// lines with --verbose, errors alone with --quiet), and info and above in the player's log file.
#include <memory>

#include "app/cli_options.h"
#include "engine/core/log_file.h"

namespace app {

// Sets the stderr level and opens the log file, which stays open while the result lives; none
// for a run that keeps nothing (--profile :memory:) or when no state folder can be found or
// written (then one warning says why).
std::unique_ptr<engine::log::LogFile> startLogging(const CliOptions& options);

}  // namespace app
