/*
 * Works out where the profile lives: under XDG_DATA_HOME, or else under .local/share in the home
 * folder taken from HOME or the password database. One function only computes the path, the other
 * also creates its folders.
 */
#include "engine/prefs/profile_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/product_names.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative folder does not count (XDG asks for absolute paths).
std::optional<fs::path> absoluteFolder(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  fs::path folder = value;
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<fs::path> passwdHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it knows no limit. The entry's strings live in this buffer, so the
  // folder is copied into a path before returning.
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
    return std::nullopt;
  return absoluteFolder(found->pw_dir);
}

}  // namespace

std::optional<fs::path> defaultProfileLocation() {
  std::optional<fs::path> data = absoluteFolder(std::getenv("XDG_DATA_HOME"));
  if (!data) {
    std::optional<fs::path> home = absoluteFolder(std::getenv("HOME"));
    if (!home) home = passwdHome();
    if (!home) return std::nullopt;
    data = *home / ".local" / "share";
  }
  return *data / productNames().dataFolder / "profile.db";
}

std::optional<fs::path> defaultProfilePath() {
  std::optional<fs::path> path = defaultProfileLocation();
  if (!path) return std::nullopt;
  std::error_code ec;
  // A failure here does not throw and the path is returned anyway, so a result does not prove that
  // the folder exists.
  fs::create_directories(path->parent_path(), ec);
  return path;
}

}  // namespace engine
