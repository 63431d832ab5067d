#pragma once
// Engine-internal: the UI program's GLSL bodies (no #version line; see gl::kGlslHeader).
namespace engine::ui_shaders {

extern const char* const kVertex;
extern const char* const kFragment;

}  // namespace engine::ui_shaders
