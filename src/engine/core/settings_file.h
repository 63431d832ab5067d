#pragma once
// The player's configuration as a small text file of `key = value` lines: what a player may read
// and edit by hand, unlike the profile. `#` starts a comment line; blank lines are ignored.
//
//   SettingsText parsed = parseSettings(text, "settings.ini");
//   for (auto& [key, value] : parsed.entries) ...            // in file order
//   for (auto& problem : parsed.problems) log::error(problem);  // "settings.ini:3: no '=' in the line"
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SettingsEntry {
  std::string key;
  std::string value;
  int line = 0;  // 1-based line of the file it came from (0 when made in code)
};

struct SettingsText {
  std::vector<SettingsEntry> entries;
  std::vector<std::string> problems;  // "FILE:LINE: problem", one per bad line
};

// Keys and values are trimmed; a key repeated later wins, and the earlier one is reported.
SettingsText parseSettings(std::string_view text, std::string_view fileName);
// The lines of a file: a comment header, then one `key = value` line per entry.
std::string formatSettings(const std::vector<SettingsEntry>& entries, std::string_view header);

// $XDG_CONFIG_HOME/skyramp/settings.ini when that variable holds an absolute path, else
// $HOME/.config/skyramp/settings.ini, else skyramp/settings.ini under the current folder.
// Makes no folder: writing the file does.
std::filesystem::path defaultSettingsPath();

}  // namespace engine
