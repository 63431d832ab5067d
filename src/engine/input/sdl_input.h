#pragma once
// Engine-internal: turns the window's SDL events into InputEvents for an InputSystem, and opens
// and closes game controllers as they are plugged in and out. Hand it to Window::pollEvents().
//
// Mouse positions are flipped to the bottom-left origin; finger positions (SDL gives them as
// 0..1 of the window) are scaled to window pixels the same way. Mouse events that SDL makes up
// from touches are dropped, since the fingers arrive themselves.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/input_system.h"
#include "engine/window/sdl_event_sink.h"

namespace engine {

class SdlInput final : public SdlEventSink {
 public:
  // Must not outlive `input`. Starts SDL's game controller support (logs if that fails).
  explicit SdlInput(InputSystem& input);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Window size in window coordinates; kept up to date from resize events after this.
  void setWindowSize(int width, int height);
  void onSdlEvent(const SDL_Event& event) override;

 private:
  struct Controllers;
  float flipY(float y) const { return static_cast<float>(height_) - y; }

  InputSystem& input_;
  std::unique_ptr<Controllers> controllers_;
  int width_ = 1280;
  int height_ = 720;
  bool controllerSupport_ = false;
};

}  // namespace engine
