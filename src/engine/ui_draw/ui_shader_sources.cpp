#include "engine/ui_draw/ui_shader_sources.h"

namespace engine::ui_shaders {

const char* const kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;

uniform vec2 u_viewport;  // framebuffer size in pixels

out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_shape;

void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_local;
  v_shape = a_shape;
  gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program per vertex mode (UI_MODE is defined when it is built): a software rasteriser runs
// every branch of a shader for every pixel, so a single program would sample both textures with
// mipmaps for each plain shape, which was most of a menu frame's cost there.
// Shapes: coverage from the exact distance to the rounded rectangle, half a pixel each side of
// the edge. Text: the atlas holds distance, 128 on the outline and FIELD_STEP per atlas pixel.
const char* const kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_shape;

uniform sampler2D u_sprite;
uniform sampler2D u_atlas;
uniform vec2 u_atlasTexel;  // 1 / atlas size

out vec4 o_color;

float roundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
  vec4 color = vec4(v_color.rgb * v_color.a, v_color.a);
#if UI_MODE == 2
  float field = texture(u_atlas, v_uv * u_atlasTexel).r;
  float inside = (field * 255.0 - 128.0) / FIELD_STEP + v_shape.x;  // atlas pixels
  o_color = color * clamp(inside * v_shape.y + 0.5, 0.0, 1.0);
#else
  float coverage = clamp(0.5 - roundedBox(v_local, v_shape.xy, v_shape.z), 0.0, 1.0);
#if UI_MODE == 1
  color *= texture(u_sprite, v_uv);
#endif
  o_color = color * coverage;
#endif
}
)";

}  // namespace engine::ui_shaders
