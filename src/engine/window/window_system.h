#pragma once
// The window's part of the frame loop: polls the window's events at the start of every frame,
// hands each raw event to the event sinks (the SDL input backend) and then tells the listeners
// what happened and how big the window is now, so that whoever assembles the engine can pause
// sound and size the UI without this module knowing either. Closing the window asks the loop
// to stop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/window/window.h"

namespace engine {

class SdlEventSink;

class WindowSystem final : public System {
 public:
  // After every frame's poll, and after resize() (with no events).
  using Listener = std::function<void(const WindowEvents& events, WindowSize size)>;

  explicit WindowSystem(std::unique_ptr<Window> window);
  ~WindowSystem() override;

  Window& window() { return *window_; }
  bool quitRequested() const { return quitRequested_; }
  bool focused() const { return window_->hasFocus(); }
  void addEventSink(std::unique_ptr<SdlEventSink> sink);
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void resize(int width, int height);

  void beginFrame(World& world) override;

 private:
  void tell(const WindowEvents& events);

  std::unique_ptr<Window> window_;
  std::vector<std::unique_ptr<SdlEventSink>> ownedSinks_;
  std::vector<SdlEventSink*> sinks_;
  std::vector<Listener> listeners_;
  bool quitRequested_ = false;
};

}  // namespace engine
