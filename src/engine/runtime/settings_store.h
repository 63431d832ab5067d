#pragma once
// The player's settings for the run: read from the settings file at start (each bad line logged
// once and ignored), handed to whoever applies them, and written back whole, atomically, when
// they change. Without a file (tests, :memory: profiles) they live in memory only.
//
//   auto* store = world.service<SettingsStore>();
//   store->change([](PlayerSettings& s) { s.vsync = false; });   // applied and saved
//   store->saveBindings();                                         // after a rebinding
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/player_settings.h"

namespace engine {

class InputBindings;

class SettingsStore {
 public:
  using Listener = std::function<void(const PlayerSettings& now, const PlayerSettings& before)>;

  // Reads path (empty: nothing is read or written). bindings may be null.
  SettingsStore(std::filesystem::path path, InputBindings* bindings);

  const PlayerSettings& settings() const { return settings_; }
  const std::filesystem::path& path() const { return path_; }
  // Changes the settings, tells the listeners and writes the file when anything changed.
  void change(const std::function<void(PlayerSettings&)>& edit);
  // The bindings changed (a key was rebound): write them.
  void saveBindings() { save(); }
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  // The text the file holds (or would hold).
  std::string fileText() const;

 private:
  void save();

  std::filesystem::path path_;
  InputBindings* bindings_;  // the runtime's own, which outlives this store
  PlayerSettings settings_;
  std::vector<SettingsEntry> unknown_;
  std::vector<Listener> listeners_;
  std::string written_;  // what the file holds, so an unchanged save writes nothing
};

}  // namespace engine
