#include "app/log_setup.h"

#include "app/game_version.h"
#include "engine/prefs/pref_store.h"

namespace app {

std::unique_ptr<engine::log::LogFile> startLogging(const CliOptions& options) {
  using engine::log::Level;
  engine::log::setStderrLevel(options.verbose ? Level::Debug : options.quiet ? Level::Error : Level::Warning);
  // A test or QA run on a profile that is not kept leaves no log behind either, and does not
  // push the player's own runs out of the file.
  if (options.profile == engine::PrefStore::kInMemory) return nullptr;
  const std::filesystem::path path = engine::log::defaultLogPath("skyramp");
  if (path.empty()) return nullptr;
  std::string error;
  auto file = engine::log::LogFile::open(path, options.verbose ? Level::Debug : Level::Info, error);
  if (!file) {
    engine::log::warning("log: " + error + "; this run keeps no log file");
    return nullptr;
  }
  engine::log::info(std::string(kGameName) + " " + kGameVersion + " started; this log is " + path.string());
  return file;
}

}  // namespace app
