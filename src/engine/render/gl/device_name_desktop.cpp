/*
 * Returns the GL_RENDERER string of the current context, or "?" on null.
 */
#include "engine/render/gl/device_name.h"

#include "engine/render/gl/gl_api.h"

namespace engine::gl {

std::string deviceName() {
  const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return device ? device : "?";
}

}  // namespace engine::gl
