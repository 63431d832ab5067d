#pragma once
// Where the game reads its data files (levels, vehicles, ad, social and navigation settings).
// By default: an installed game reads DATADIR/skyramp beside its own executable (for example
// /usr/bin/skyramp reads /usr/share/skyramp), whatever the working folder; a program still in
// its build tree reads the assets folder of the source tree it was built from. The command line
// may name another folder. Set it before the first scene is built: a file already read (the
// garage catalogue is read once) is not read again from the new folder.
#include <cstdint>
#include <filesystem>

namespace scenes::data {

const std::filesystem::path& assetsFolder();
void setAssetsFolder(std::filesystem::path folder);

// The largest data file read (the largest real one is some 20 KiB): a bigger one, or one that
// is not a regular file, is refused as broken rather than read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 1u << 20;

}  // namespace scenes::data
