#include "scenes/data/assets_folder.h"

#include <utility>

#ifndef SKYRAMP_ASSETS_DIR
#define SKYRAMP_ASSETS_DIR "assets"
#endif

namespace scenes::data {
namespace {

std::filesystem::path& folder() {
  static std::filesystem::path current(SKYRAMP_ASSETS_DIR);
  return current;
}

}  // namespace

const std::filesystem::path& assetsFolder() { return folder(); }

void setAssetsFolder(std::filesystem::path path) { folder() = std::move(path); }

}  // namespace scenes::data
