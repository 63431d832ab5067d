#include "engine/prefs/profile_path.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/product_names.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative variable does not count (XDG asks for absolute paths).
bool absoluteEnv(const char* name, fs::path& out) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return false;
  out = value;
  return out.is_absolute();
}

fs::path dataHome() {
  fs::path dir;
  if (absoluteEnv("XDG_DATA_HOME", dir)) return dir;
  if (absoluteEnv("HOME", dir)) return dir / ".local" / "share";
  return fs::path(".");
}

}  // namespace

fs::path defaultProfilePath() {
  const fs::path folder = dataHome() / productNames().dataFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder / "profile.db";
}

}  // namespace engine
