/*
 * Connects the window to input, sound and UI: the constructor registers the input sink, and
 * beginFrame() polls before it updates the other systems.
 */
#include "engine/render/window_system.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/sdl_input.h"
#include "engine/ui/ui_system.h"

namespace engine {

WindowSystem::WindowSystem(std::unique_ptr<Window> window, InputSystem& input)
    : window_(std::move(window)), sdlInput_(std::make_unique<SdlInput>(input)) {
  // Asks window_, since the window parameter has been moved from by now.
  const WindowSize s = window_->size();
  sdlInput_->setWindowSize(s.width, s.height);
  sinks_.push_back(sdlInput_.get());
}

// Defined here because the header only forward-declares SdlInput, and unique_ptr needs the
// complete type to delete it.
WindowSystem::~WindowSystem() = default;

void WindowSystem::resize(int width, int height) {
  window_->setSize(width, height);
  // Reads the size back, as the window may not get exactly what was requested.
  const WindowSize s = window_->size();
  sdlInput_->setWindowSize(s.width, s.height);
}

void WindowSystem::beginFrame(World& world) {
  const WindowEvents e = window_->pollEvents(sinks_);
  // Only ever set, so a quit request survives later polls without one.
  if (e.quitRequested) quitRequested_ = true;
  // Sound stops while the game is in the background, as on a phone.
  if (AudioSystem* audio = world.system<AudioSystem>()) {
    if (e.focusLost) audio->setBackground(true);
    // Checked second, so losing and regaining focus within one poll leaves the sound on.
    if (e.focusGained) audio->setBackground(false);
  }
  // Read after polling, so a resize handled there reaches the UI in the same frame.
  const WindowSize s = window_->size();
  if (UiSystem* ui = world.system<UiSystem>())
    ui->setScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
}

}  // namespace engine
