// The skyramp executable: the game in a window, or headless, or running a script.
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli_options.h"
#include "app/game_app.h"
#include "app/log_setup.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::CliResult parsed = app::parseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "skyramp: %s\n%s", parsed.error.c_str(), app::usageText().c_str());
    return 2;
  }
  // Wins over help when both are set; either one returns before the log file is opened.
  if (parsed.options->version) {
    std::fputs(app::versionText().c_str(), stdout);
    return 0;
  }
  if (parsed.options->help) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  // Not read again, but it must have a name: the log file stays open only while this lives, here
  // until runGame returns.
  const auto logFile = app::startLogging(*parsed.options);
  return app::runGame(*parsed.options);
}
