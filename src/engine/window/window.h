#pragma once
// The game window with its OpenGL 3.3 core context. Creating one without a display fails with a
// clear error (the game then runs headless) instead of crashing.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/product_names.h"

namespace engine {

class SdlEventSink;

// An RGBA picture, rows top to bottom, for the window's icon.
struct WindowIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return rgba.empty(); }
};

struct WindowConfig {
  std::string title = productNames().title;
  // WM_CLASS on X11 and the app id on Wayland: a dock ties the window to the desktop entry
  // whose StartupWMClass (or file name) it matches. Empty: SDL's default, the executable's name.
  std::string windowClass{};
  WindowIcon icon{};  // empty: the desktop's default
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool vsync = true;
  bool fullscreen = false;
  bool fullscreenOnF11 = true;  // F11 toggles desktop fullscreen
  bool hidden = false;          // for off-screen tools and benchmarks
};

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// What happened during one pollEvents() call.
struct WindowEvents {
  bool quitRequested = false;  // the window was closed or the system asked the game to quit
  bool focusLost = false;      // the game should pause its sound
  bool focusGained = false;
  bool resized = false;
  bool fullscreenToggled = false;
  bool exposed = false;  // the system lost what the window showed: draw it again
};

class Window {
 public:
  // nullptr with the reason in error when there is no display or no suitable GL context.
  static std::unique_ptr<Window> create(const WindowConfig& config, std::string& error);
  // Sets the environment hints a window of this config needs (its class for the desktop).
  // create() does it too; call it first when other threads may read the environment meanwhile
  // (changing it while another thread reads it can crash that thread).
  static void setProcessHints(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains the event queue; every event also goes to each sink, in order.
  WindowEvents pollEvents(std::span<SdlEventSink* const> sinks = {});
  // Shows the frame drawn since the last swap.
  void swap();

  WindowSize size() const;          // in window coordinates (what mouse positions use)
  WindowSize drawableSize() const;  // in framebuffer pixels (can differ on high-DPI screens)
  bool hasFocus() const { return focused_; }
  bool fullscreen() const;
  void setFullscreen(bool on);
  void setTitle(const std::string& title);
  // Resizes the window (scripts take screenshots at phone-like sizes this way).
  void setSize(int width, int height);
  // Asks the driver to wait for the display at each swap; false when it refuses.
  bool setVsync(bool on);
  // The display's refresh rate in Hz, 0 when unknown.
  int refreshHz() const;
  // Whether a drawn frame would be seen: not minimised, not hidden (a window made hidden on
  // purpose, for off-screen drawing, counts as seen).
  bool visible() const;
  // Sleeps until an event arrives or the time is up, leaving the event for pollEvents().
  void waitForEvents(double maxSeconds);

  struct Native;
  // Engine-internal access for the UI renderer; see window_native.h.
  const Native& native() const { return *native_; }

 private:
  Window(std::unique_ptr<Native> native, const WindowConfig& config);
  std::unique_ptr<Native> native_;
  WindowConfig config_;
  bool focused_ = true;
};

}  // namespace engine
