/*
 * Holds the GLSL text of three programs: lit meshes, the sky behind them, and a depth-only draw
 * from the light. A vertex stage hands its v_ outputs to the fragment stage of the same names, so
 * the two must change together. The depth and lit vertex stages both project with
 * u_lightViewProjection; they need the same matrix, or shadow lookups land on the wrong texels.
 */
#include "engine/render/gl/shader_sources.h"

namespace engine::gl::shaders {

// Passes the world position on because the fragment stage measures fog distance and view direction
// from it. The normal is left at whatever length the matrix gives it and is normalized where a
// unit vector is needed. Tiling applies before the offset: a uv of 0.5 with tiling 4 and offset
// 0.25 becomes 2.25. SHADOWS must be defined for both stages or neither, since v_lightPos has to
// exist on both sides.
const char* const kLitVertex = R"GLSL(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_uvTransform;  // tiling xy, offset zw

out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

#ifdef SHADOWS
uniform mat4 u_lightViewProjection;
uniform float u_normalOffset;
out vec4 v_lightPos;
#endif

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
  v_color = a_color;
#ifdef SHADOWS
  // Sampling a little off the surface keeps flat ground free of shadow acne.
  v_lightPos = u_lightViewProjection * vec4(world.xyz + normalize(v_normal) * u_normalOffset, 1.0);
#endif
  gl_Position = u_viewProjection * world;
}
)GLSL";

// Sun light is diffuse times visibility, and points outside the shadow square count as lit. There,
// edge runs from 0 in the middle to 1 at the border; at 0.9 the fade is half done, so full shadow
// reads 0.5. The small cut from p.z stops a surface from shadowing itself. SHADOW_KERNEL 0, 1 and
// above average 1, 4 and 9 lookups. Surfaces turned from the sun skip the lookup and get no
// highlight. Flipping n lights back faces from the side seen. Fog from 50 to 150 has u_fog.y 0.01,
// so distance 100 is half fogged.
const char* const kLitFragment = R"GLSL(
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_unlit;
uniform float u_specular;

uniform vec3 u_toSun;
uniform vec3 u_sunColor;  // colour times intensity
uniform vec3 u_ambient;
uniform vec3 u_cameraPos;
uniform vec3 u_fogColor;
uniform vec3 u_fog;  // start, 1 / (end - start), 1 when fog is on

layout(location = 0) out vec4 o_color;

#ifdef SHADOWS
in vec4 v_lightPos;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;

float sunVisibility() {
  vec3 p = v_lightPos.xyz / v_lightPos.w * 0.5 + 0.5;
  vec2 edge = abs(p.xy - 0.5) * 2.0;
  if (p.z > 1.0 || max(edge.x, edge.y) > 1.0) return 1.0;
  float ref = p.z - 0.0015;
#if SHADOW_KERNEL == 0
  float lit = texture(u_shadowMap, vec3(p.xy, ref));
#elif SHADOW_KERNEL == 1
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 o = vec2(float(i % 2) - 0.5, float(i / 2) - 0.5) * u_shadowTexel;
    lit += texture(u_shadowMap, vec3(p.xy + o, ref));
  }
  lit *= 0.25;
#else
  float lit = 0.0;
  for (int i = 0; i < 9; ++i) {
    vec2 o = vec2(float(i % 3) - 1.0, float(i / 3) - 1.0) * u_shadowTexel;
    lit += texture(u_shadowMap, vec3(p.xy + o, ref));
  }
  lit *= 1.0 / 9.0;
#endif
  // Fade out towards the edge of the shadowed area instead of stopping at a line.
  return mix(lit, 1.0, smoothstep(0.8, 1.0, max(edge.x, edge.y)));
}
#endif

void main() {
  vec4 albedo = texture(u_texture, v_uv) * u_color * v_color;
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 rgb = albedo.rgb;
  if (u_unlit < 0.5) {
    float diffuse = max(dot(n, u_toSun), 0.0);
    float visible = 1.0;
#ifdef SHADOWS
    if (diffuse > 0.0) visible = sunVisibility();
#endif
    // Light from the sky above reads a little brighter than light bounced off the ground.
    vec3 ambient = u_ambient * (0.85 + 0.15 * n.y);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    float highlight = pow(max(dot(n, normalize(u_toSun + toEye)), 0.0), 48.0) * u_specular * step(0.0001, diffuse);
    rgb = albedo.rgb * (ambient + u_sunColor * diffuse * visible) + u_sunColor * highlight * visible;
  }
  rgb += u_emission;
  float fog = clamp((length(v_worldPos - u_cameraPos) - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;
  o_color = vec4(mix(rgb, u_fogColor, fog), albedo.a);
}
)GLSL";

// Needs a draw of three vertices and no attributes: ids 0, 1 and 2 give the corners (-1, -1), (3,
// -1) and (-1, 3), whose triangle contains the whole screen. Depth comes out as exactly 1, so over
// a buffer cleared to 1 the depth test must accept equal values. The inverse matrix turns a
// far-plane point back into a view direction.
const char* const kSkyVertex = R"GLSL(
uniform mat4 u_inverseViewProjection;  // of the camera's rotation only
out vec3 v_direction;

void main() {
  // One triangle that covers the screen, drawn at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
  v_direction = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)GLSL";

// h is the sine of the angle above the horizon; below it the ground colour is reached in full at h
// = -1/3. A cosine grows towards the sun's centre, so u_sun.x must be less than u_sun.y for
// smoothstep to work. The fog veil is strongest at h = 0 and gone by 0.18, about ten degrees up or
// down. The noise stays within half a step of an 8-bit channel.
const char* const kSkyFragment = R"GLSL(
in vec3 v_direction;

uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform float u_exponent;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_sun;  // cos of the outer disc radius, cos of the inner one, glow strength
uniform vec4 u_fogColor;  // rgb, and how strongly fog veils the horizon

layout(location = 0) out vec4 o_color;

void main() {
  vec3 d = normalize(v_direction);
  float h = d.y;
  vec3 c = h >= 0.0 ? mix(u_horizon, u_zenith, pow(h, u_exponent))
                    : mix(u_horizon, u_ground, pow(min(-h * 3.0, 1.0), 0.7));
  float s = dot(d, u_toSun);
  float aboveHorizon = smoothstep(-0.02, 0.01, h);
  float glow = (pow(max(s, 0.0), 8.0) * 0.35 + pow(max(s, 0.0), 64.0) * 0.6) * u_sun.z;
  c += u_sunColor * glow * aboveHorizon;
  // The disc is the brightest thing in the sky, never darker than its own halo.
  c = mix(c, max(c, u_sunColor * 1.15), smoothstep(u_sun.x, u_sun.y, s) * aboveHorizon);
  // Far geometry fades into fog; the sky meets it there.
  c = mix(c, u_fogColor.rgb, (1.0 - smoothstep(0.0, 0.18, abs(h))) * u_fogColor.a);
  // A touch of noise hides banding in the long gradients.
  float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
  o_color = vec4(c + (n - 0.5) / 255.0, 1.0);
}
)GLSL";

// Reads attribute 0 alone, so a vertex layout made for the lit stage works here as long as the
// position comes first.
const char* const kDepthVertex = R"GLSL(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;

void main() { gl_Position = u_lightViewProjection * (u_model * vec4(a_position, 1.0)); }
)GLSL";

// Depth is written without any help from the shader, and there is no colour output to fill.
const char* const kDepthFragment = R"GLSL(
void main() {}
)GLSL";

}  // namespace engine::gl::shaders
