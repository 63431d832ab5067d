#pragma once
// The assembled engine: a World with the preference store, the systems (input, physics, UI,
// audio, rendering) and the services the game reaches through it. Headless runs get the null
// backends and a simulated clock; the windowed game gets SDL, OpenGL and SDL_mixer. Game code
// never sees which: one seam, no scattered "is headless?" checks.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_list.h"
#include "engine/core/world.h"
#include "engine/input/input_bindings.h"
#include "engine/prefs/pref_rules.h"
#include "engine/runtime/frame_pacer.h"
#include "engine/ui_draw/ui_fonts.h"
#include "engine/window/window.h"

namespace engine {

class PrefStore;
class RenderSystem;
class SettingsStore;
struct PlayerSettings;
class WindowSystem;

struct RuntimeOptions {
  bool headless = true;
  std::string profile;  // a file path, ":memory:", or empty for the player's default profile
  uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  int drawEvery = 1;  // windowed: draw one frame in this many (screenshots always draw)
  bool vsync = true;
  int frameCapHz = 60;  // 0 = no cap
  std::string title;  // the window's; empty: the product's (product_names.h)
  std::string windowClass{};  // see WindowConfig
  WindowIcon windowIcon{};
  PrefRules prefRules;  // how a bad value in the profile is mended
  std::string settingsFile;  // the player's settings file; empty keeps them in memory
  std::vector<ActionBinding> actions;  // the rebindable actions, defined before the file is read
  std::optional<bool> fullscreen;  // for this run only, over the settings file
  bool sizeFromSettings = false;   // the window takes the settings' size instead of width x height
};

class Runtime {
 public:
  Runtime(RuntimeOptions options, SceneList scenes);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  World& world() { return *world_; }
  PrefStore& prefs();
  // Another running game holds the profile: this one opened no window and should stop.
  bool profileInUseElsewhere();
  // False when the game may not go on with its profile: in use elsewhere, or it cannot be locked.
  bool profileUsable();
  const RuntimeOptions& options() const { return options_; }

  // Loads the first scene of the list (or the named one) at once, before any frame.
  bool start(const std::string& sceneName = "");
  // One frame of the given real duration. Each start and each frame saves its profile writes as
  // one group (PrefStore::Batch).
  void step(double realDeltaSeconds);
  // The game's own loop calls this after each step: it waits until the next frame is due, held
  // to the frame cap where the swap does not wait for the display, and sleeps on the window's
  // events while the window is minimised or hidden. Headless runs, scripts and the browser
  // (whose page paces the frames) never wait.
  void waitForNextFrame();
  void setVsync(bool on);
  void setFrameCap(int hz);  // 0 = no cap

  // The path the window's focus events take; scripts feed it to play a focus change.
  void setFocused(bool focused);

  bool windowed() const { return windowSystem_ != nullptr; }
  bool quitRequested() const;  // the window was closed
  // Writes a PNG of the World as it is now (windowed only).
  bool screenshot(const std::string& pngPath);
  void resize(int width, int height);
  RenderSystem* renderSystem() const { return renderSystem_; }
  // The player's settings for this run, kept in the settings file (settings_store.h).
  SettingsStore& settings();

 private:
  RuntimeOptions options_;
  std::unique_ptr<World> world_;
  WindowSystem* windowSystem_ = nullptr;  // owned by the world's systems
  RenderSystem* renderSystem_ = nullptr;
  void applySettings(const PlayerSettings& now, const PlayerSettings& before);

  std::future<UiFonts> preparedFonts_;  // made while the window opens, for the UI drawing
  FramePacer pacer_;
  double frameBegan_ = 0;  // steady-clock seconds at the start of the last step
  std::uint64_t presentedBefore_ = 0;  // the render system's count at the start of the last step
};

}  // namespace engine
