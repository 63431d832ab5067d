/*
 * Decides which folder the data files are read from. The first call to either public function
 * works out a default from the place of the running executable and keeps it in one static path,
 * which setAssetsFolder() replaces.
 */
#include "scenes/data/assets_folder.h"

#include <algorithm>
#include <system_error>
#include <utility>

// The build sets these; the fallbacks keep a bare compile meaningful.
#ifndef SKYRAMP_ASSETS_DIR
#define SKYRAMP_ASSETS_DIR "assets"
#endif
#ifndef SKYRAMP_INSTALLED_ASSETS_DIR
#define SKYRAMP_INSTALLED_ASSETS_DIR "../share/skyramp"
#endif
#ifndef SKYRAMP_BUILD_DIR
#define SKYRAMP_BUILD_DIR ""
#endif

namespace scenes::data {
namespace {

namespace fs = std::filesystem;

fs::path executableFolder() {
  // The link Linux keeps to the running binary. If it cannot be read, the empty result sends
  // defaultFolder() to the compiled-in folder.
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

bool isInside(const fs::path& path, const fs::path& root) {
  // An empty root has no components, so the comparison below would accept every path.
  if (root.empty()) return false;
  std::error_code pathError, rootError;
  const fs::path p = fs::weakly_canonical(path, pathError);
  const fs::path r = fs::weakly_canonical(root, rootError);
  if (pathError || rootError) return false;
  // Compares whole components, not characters: /a/build2 is not inside /a/build.
  return std::mismatch(r.begin(), r.end(), p.begin(), p.end()).first == r.end();
}

fs::path defaultFolder() {
  const fs::path exeFolder = executableFolder();
  if (exeFolder.empty()) return SKYRAMP_ASSETS_DIR;
  const fs::path installed = (exeFolder / SKYRAMP_INSTALLED_ASSETS_DIR).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  if (isInside(exeFolder, SKYRAMP_BUILD_DIR)) return SKYRAMP_ASSETS_DIR;
  // An installed game whose data folder is missing: the start-up check names this folder.
  return installed;
}

fs::path& folder() {
  static fs::path current = defaultFolder();
  return current;
}

}  // namespace

const fs::path& assetsFolder() { return folder(); }

// assetsFolder() returns a reference to this same object, so a reference taken earlier sees the
// new path.
void setAssetsFolder(fs::path path) { folder() = std::move(path); }

}  // namespace scenes::data
