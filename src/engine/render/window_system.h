#pragma once
// The window's part of the frame loop: polls the window's events at the start of every frame
// (feeding input, noting focus and quit), keeps the UI's screen size in step, and shows each
// drawn frame. Losing focus pauses sound; closing the window asks the loop to stop.
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/window.h"

namespace engine {

class InputSystem;
class SdlEventSink;
class SdlInput;

class WindowSystem final : public System {
 public:
  WindowSystem(std::unique_ptr<Window> window, InputSystem& input);
  ~WindowSystem() override;

  Window& window() { return *window_; }
  bool quitRequested() const { return quitRequested_; }
  bool focused() const { return window_->hasFocus(); }
  void addEventSink(SdlEventSink& sink) { sinks_.push_back(&sink); }
  void resize(int width, int height);

  void beginFrame(World& world) override;

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<SdlInput> sdlInput_;
  std::vector<SdlEventSink*> sinks_;
  bool quitRequested_ = false;
};

}  // namespace engine
