#pragma once
// Where the game reads its data files (levels, vehicles, ad, social and navigation settings):
// the assets folder of the source tree it was built from, or the one the command line names.
// Set it before the first scene is built: a file already read (the garage catalogue is read
// once) is not read again from the new folder.
#include <filesystem>

namespace scenes::data {

const std::filesystem::path& assetsFolder();
void setAssetsFolder(std::filesystem::path folder);

}  // namespace scenes::data
