#pragma once
// The OpenGL 3.3 core renderer (shaders kept within what GLES 3.0 accepts).
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

class Window;

// Draws into the window's GL context, which must stay current on this thread. nullptr with the
// reason in error when the context lacks what the renderer needs. The renderer and its meshes may
// outlive the window safely: once the context is gone their GL deletes are skipped.
std::unique_ptr<Renderer> createGlRenderer(Window& window, std::string& error);

}  // namespace engine
