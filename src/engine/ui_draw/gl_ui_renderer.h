#pragma once
// Engine-internal: draws a UiMesh into the current framebuffer with OpenGL 3.3 (within what
// GLES 3 accepts): one program for each vertex mode (shape, sprite, text), one streamed vertex
// and index buffer, the glyph atlas on one texture unit and each draw call's sprite on the other.
// A draw call's triangles go out in runs of one mode, in their order. Sprite textures are made once per
// sprite and kept while the sprite lives; the atlas re-uploads when glyphs were added.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_resource.h"
#include "engine/render/gl/shader_program.h"
#include "engine/ui/sprite.h"

namespace engine {

class GlyphAtlas;
class UiMesh;

struct UiDrawStats {
  int drawCalls = 0;
  std::size_t triangles = 0;
  int spriteTextures = 0;  // alive in the cache
  int spriteUploads = 0;   // since start
  int atlasUploads = 0;    // since start
};

class GlUiRenderer {
 public:
  // nullptr with the reason in error when the shaders do not build.
  static std::unique_ptr<GlUiRenderer> create(gl::ContextRef context, std::string& error);

  // Draws over whatever the framebuffer holds (premultiplied alpha blending); leaves blending,
  // scissoring and depth testing off.
  void draw(const UiMesh& mesh, const GlyphAtlas& atlas, int framebufferWidth, int framebufferHeight);
  const UiDrawStats& stats() const { return stats_; }

 private:
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;  // the cache entry is dropped once the sprite is gone
    gl::TextureName texture;
  };
  struct ModeProgram {
    gl::ShaderProgram program;
    int viewportLoc = -1;
    int atlasTexelLoc = -1;
  };
  static constexpr int kModes = 3;  // UiVertexMode's values

  GlUiRenderer(gl::ContextRef context, std::vector<gl::ShaderProgram> programs);
  unsigned textureFor(const SpriteRef& sprite);
  void uploadAtlas(const GlyphAtlas& atlas);
  void dropDeadSprites();

  gl::ContextRef context_;
  std::vector<ModeProgram> programs_;
  gl::VertexArray vao_;
  gl::Buffer vertices_;
  gl::Buffer indices_;
  gl::TextureName atlasTexture_;
  std::uint64_t atlasVersion_ = 0;
  int atlasHeight_ = 0;
  std::unordered_map<const Sprite*, SpriteTexture> sprites_;
  UiDrawStats stats_;
};

}  // namespace engine
