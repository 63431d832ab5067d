#pragma once
// Where the player's profile lives on a desktop.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/skyramp/profile.db when that variable holds an absolute path, else
// $HOME/.local/share/skyramp/profile.db, else skyramp/profile.db under the current folder.
// Creates the folders; if that fails the path is still returned and opening it reports why.
std::filesystem::path defaultProfilePath();

}  // namespace engine
