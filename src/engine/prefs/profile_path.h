#pragma once
// Where the player's profile lives on a desktop.
#include <filesystem>
#include <optional>

namespace engine {

// $XDG_DATA_HOME/skyramp/profile.db when that variable holds an absolute path, else
// <home>/.local/share/skyramp/profile.db, where home is $HOME when absolute, else the home of the
// user's passwd entry. Nullopt when none of these gives an absolute folder: the game then has no
// place for a profile of its own (never the current folder, which changes from run to run).
std::optional<std::filesystem::path> defaultProfileLocation();

// defaultProfileLocation(), with its folders created; if that fails the path is still returned
// and opening it reports why.
std::optional<std::filesystem::path> defaultProfilePath();

}  // namespace engine
