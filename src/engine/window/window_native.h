#pragma once
// Engine-internal: the SDL window and GL context behind an engine::Window, for the UI's SDL and
// OpenGL backends. Game code never includes this.
#include <memory>

#include "engine/window/window.h"

struct SDL_Window;

namespace engine {

// Alive exactly as long as the window's GL context; GPU objects hold a weak reference to it and
// skip their GL deletes once the context is gone.
struct GlContextLifetime {};

struct Window::Native {
  SDL_Window* window = nullptr;
  void* glContext = nullptr;  // SDL_GLContext
  std::shared_ptr<GlContextLifetime> lifetime = std::make_shared<GlContextLifetime>();
};

}  // namespace engine
