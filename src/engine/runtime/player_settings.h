#pragma once
// The player's configuration: how the window shows, how finely the world is drawn, how big the
// menus are, and (kept with it, in the bindings) which keys and pad controls do what. It lives in
// the settings file (settings_file.h), apart from the game's progress in the profile.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/settings_file.h"
#include "engine/render/detail_overrides.h"

namespace engine {

class InputBindings;

struct PlayerSettings {
  bool fullscreen = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool vsync = true;
  int frameCapHz = 60;  // used when vsync is off or not honoured; 0 = no cap
  DetailOverrides detail;
  float uiScale = 1;    // menus and texts drawn this much larger
  bool cameraKick = true;  // the driving camera's short dip on a hard landing

  bool operator==(const PlayerSettings&) const = default;
};

// The frame caps and UI scales the Options screen offers; the file accepts the same.
inline constexpr int kFrameCaps[] = {30, 60, 120, 0};
inline constexpr float kUiScales[] = {1.0f, 1.1f, 1.2f};

struct ReadSettings {
  PlayerSettings settings;
  std::vector<SettingsEntry> unknown;  // kept as they are and written back, for a newer game's keys
  std::vector<std::string> problems;   // "FILE:LINE: problem"
};

// Reads the entries into settings and the actions already defined on bindings (which may be
// null). A bad value or an unknown action keeps its default and is reported.
ReadSettings readSettings(const SettingsText& text, std::string_view fileName, InputBindings* bindings);
// Every setting and every action's keys and pad controls, in a stable order.
std::vector<SettingsEntry> settingsEntries(const PlayerSettings& settings, const InputBindings* bindings);

}  // namespace engine
