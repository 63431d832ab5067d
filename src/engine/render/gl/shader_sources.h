#pragma once
// Engine-internal: GLSL bodies (no #version line). Kept within what GLES 3.0 also accepts:
// explicit attribute and output locations, texture(), sampler2DShadow, gl_VertexID.
namespace engine::gl::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;  // defines: SHADOWS, SHADOW_KERNEL 0..2
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace engine::gl::shaders
