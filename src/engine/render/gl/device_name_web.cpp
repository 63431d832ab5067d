#include "engine/render/gl/device_name.h"

#include <emscripten.h>

#include <array>

namespace engine::gl {
namespace {

// The unmasked name, such as "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device ...))", or the
// masked one where the browser keeps it to itself.
EM_JS(void, webglDeviceName, (char* out, int size), {
  const gl = GL.currentContext && GL.currentContext.GLctx;
  let name = '?';
  if (gl) {
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    name = String(info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER));
  }
  stringToUTF8(name, out, size);
});

}  // namespace

std::string deviceName() {
  std::array<char, 256> name{};
  webglDeviceName(name.data(), static_cast<int>(name.size()));
  return name.data();
}

}  // namespace engine::gl
