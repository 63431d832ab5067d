/*
 * Turns a UiMesh into OpenGL draws, with GlUiRenderer owning the programs, buffers and textures
 * that takes. Construction compiles one shader source once per vertex mode and records the vertex
 * layout; each draw then drops textures of dead sprites, brings the atlas texture up to date,
 * streams the mesh and walks its calls in order. Atlas and sprite textures are cached across
 * draws, the atlas by version number and sprites by address plus a weak reference. Texture unit 0
 * holds sprites and unit 1 the atlas, and the helpers rely on the right unit being active.
 */
#include "engine/ui_draw/gl_ui_renderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/gl/mip_chain.h"
#include "engine/render/gl/vertex_layout.h"
#include "engine/ui_draw/glyph_atlas.h"
#include "engine/ui_draw/ui_mesh.h"
#include "engine/ui_draw/ui_shader_sources.h"

namespace engine {

namespace {

constexpr int kAtlasMipLevels = 2;  // deeper levels would blend neighbouring glyphs' fields

// With an element buffer bound, glDrawElements reads its pointer argument as a byte offset into
// that buffer.
const void* offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Adding 0.5 before truncating rounds to the nearest mode, and the clamp keeps the result a valid
// index into programs_.
int modeOf(const UiVertex& v) { return std::clamp(static_cast<int>(v.mode + 0.5f), 0, 2); }

// FIELD_STEP is the atlas's own constant, 128 / 7 or about 18.29 per pixel, so the shader and the
// rendered fields cannot drift apart.
std::string defines(int mode) {
  return "#define FIELD_STEP " + std::to_string(GlyphAtlas::kValuePerPixel) + "\n#define UI_MODE " +
         std::to_string(mode) + "\n";
}

gl::TextureName newTexture(const gl::ContextRef& context) {
  GLuint name = 0;
  glGenTextures(1, &name);
  return gl::TextureName(context, name);
}

// Acts on the texture bound to the active unit. Every level up to maxLevel, or down to 1x1 if that
// comes sooner, must be uploaded, or the texture is incomplete and does not sample properly.
void clampedMipmapped(int maxLevel) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
}

}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::create(gl::ContextRef context, std::string& error) {
  std::vector<gl::ShaderProgram> programs;
  // Programs are built in mode order, because draw() uses the mode number as the index.
  for (int mode = 0; mode < kModes; ++mode) {
    auto program = gl::ShaderProgram::build(context, ui_shaders::kVertex, ui_shaders::kFragment, defines(mode), error);
    if (!program) {
      error = "UI shader: " + error;
      return nullptr;
    }
    programs.push_back(std::move(*program));
  }
  return std::unique_ptr<GlUiRenderer>(new GlUiRenderer(std::move(context), std::move(programs)));
}

GlUiRenderer::GlUiRenderer(gl::ContextRef context, std::vector<gl::ShaderProgram> programs)
    : context_(std::move(context)) {
  for (gl::ShaderProgram& program : programs) {
    ModeProgram p{std::move(program)};
    p.viewportLoc = p.program.location("u_viewport");
    p.atlasTexelLoc = p.program.location("u_atlasTexel");
    // Uniforms belong to the program in use, so it is made current before its sampler units are
    // set; they then hold for its lifetime.
    p.program.use();
    p.program.setInt(p.program.location("u_sprite"), 0);
    p.program.setInt(p.program.location("u_atlas"), 1);
    programs_.push_back(std::move(p));
  }

  GLuint names[2] = {0, 0};
  glGenVertexArrays(1, names);
  vao_ = gl::VertexArray(context_, names[0]);
  glGenBuffers(2, names);
  vertices_ = gl::Buffer(context_, names[0]);
  indices_ = gl::Buffer(context_, names[1]);
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  // The vertex array records this element buffer binding, so draw() gets the indices back by
  // binding vao_ alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  using enum gl::AttributeType;
  gl::setVertexLayout(sizeof(UiVertex), {{2, Float, offsetof(UiVertex, x)},
                                         {2, Float, offsetof(UiVertex, u)},
                                         {4, NormalizedByte, offsetof(UiVertex, r)},
                                         {2, Float, offsetof(UiVertex, localX)},
                                         {4, Float, offsetof(UiVertex, shape)},
                                         {1, Float, offsetof(UiVertex, mode)}});
  glBindVertexArray(0);

  atlasTexture_ = newTexture(context_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_.get());
  clampedMipmapped(kAtlasMipLevels);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Binds the atlas to unit 1 on every draw but uploads only on a version change. atlasVersion_
// starts at 0 and an atlas at 1, so the first draw uploads. Unit 0 is active again on return.
void GlUiRenderer::uploadAtlas(const GlyphAtlas& atlas) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_.get());
  if (atlas.version() != atlasVersion_) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Respecifies the whole image rather than updating part of it, since the atlas may have grown
    // taller.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels().data());
    gl::uploadMipChain(atlas.pixels().data(), atlas.width(), atlas.height(), 1, kAtlasMipLevels);
    atlasVersion_ = atlas.version();
    atlasHeight_ = atlas.height();
    ++stats_.atlasUploads;
  }
  glActiveTexture(GL_TEXTURE0);
}

// Returns a name the cache still owns. A miss also leaves the new texture bound on the active
// unit, while a hit binds nothing, so the caller binds in either case.
unsigned GlUiRenderer::textureFor(const SpriteRef& sprite) {
  auto found = sprites_.find(sprite.get());
  // The address may belong to a new sprite once the old one is gone: check that it is the same.
  if (found != sprites_.end() && found->second.sprite.lock() == sprite) return found->second.texture.get();
  // A stale entry has to go first: emplace below would not replace an existing key.
  if (found != sprites_.end()) sprites_.erase(found);

  // Premultiplied, so that filtering never pulls in the colour of transparent pixels.
  const std::vector<std::uint8_t>& src = sprite->pixels();
  std::vector<std::uint8_t> premultiplied(src.size());
  for (std::size_t i = 0; i < src.size(); i += 4) {
    const unsigned a = src[i + 3];
    // Adding 127 rounds to nearest: colour 100 at alpha 129 gives 13027 / 255 = 51, where plain
    // division would give 50.
    for (std::size_t k = 0; k < 3; ++k) premultiplied[i + k] = static_cast<std::uint8_t>((src[i + k] * a + 127) / 255);
    premultiplied[i + 3] = static_cast<std::uint8_t>(a);
  }
  SpriteTexture entry{sprite, newTexture(context_)};
  glBindTexture(GL_TEXTURE_2D, entry.texture.get());
  clampedMipmapped(1000);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width(), sprite->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               premultiplied.data());
  gl::uploadMipChain(premultiplied.data(), sprite->width(), sprite->height(), 4, 1000);
  ++stats_.spriteUploads;
  // Read before the entry is moved into the map.
  const unsigned name = entry.texture.get();
  sprites_.emplace(sprite.get(), std::move(entry));
  return name;
}

void GlUiRenderer::dropDeadSprites() {
  std::erase_if(sprites_, [](const auto& entry) { return entry.second.sprite.expired(); });
}

void GlUiRenderer::draw(const UiMesh& mesh, const GlyphAtlas& atlas, int framebufferWidth, int framebufferHeight) {
  dropDeadSprites();
  stats_.drawCalls = 0;
  stats_.triangles = 0;
  stats_.spriteTextures = static_cast<int>(sprites_.size());
  if (mesh.indices().empty() || framebufferWidth <= 0 || framebufferHeight <= 0) return;

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The source factor is one because colours arrive already multiplied by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // A sampler object left on a unit would override the filtering and wrapping set on the textures.
  glBindSampler(0, 0);
  glBindSampler(1, 0);

  // Must precede the uniforms below, which use the atlasHeight_ it refreshes.
  uploadAtlas(atlas);
  for (ModeProgram& p : programs_) {
    p.program.use();
    p.program.set(p.viewportLoc, Vec2{static_cast<float>(framebufferWidth), static_cast<float>(framebufferHeight)});
    p.program.set(p.atlasTexelLoc,
                  Vec2{1.0f / static_cast<float>(atlas.width()), 1.0f / static_cast<float>(atlasHeight_)});
  }
  int usedMode = -1;

  glBindVertexArray(vao_.get());
  // The array buffer binding is not part of the vertex array's state, so glBufferData needs it
  // bound explicitly.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(UiVertex)),
               mesh.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
               mesh.indices().data(), GL_STREAM_DRAW);

  glActiveTexture(GL_TEXTURE0);
  unsigned bound = 0;
  bool scissoring = false;
  for (const UiDrawCall& call : mesh.calls()) {
    if (call.indexCount == 0) continue;
    if (call.clipped && (call.scissor.width <= 0 || call.scissor.height <= 0)) continue;  // clipped away
    if (call.clipped != scissoring) {
      scissoring = call.clipped;
      if (scissoring) glEnable(GL_SCISSOR_TEST);
      else glDisable(GL_SCISSOR_TEST);
    }
    if (scissoring) glScissor(call.scissor.x, call.scissor.y, call.scissor.width, call.scissor.height);
    if (call.sprite) {
      const unsigned texture = textureFor(call.sprite);
      if (texture != bound) {
        glBindTexture(GL_TEXTURE_2D, texture);
        bound = texture;
      }
    }
    const std::vector<UiVertex>& vertices = mesh.vertices();
    const std::vector<std::uint32_t>& indices = mesh.indices();
    const std::uint32_t end = call.firstIndex + call.indexCount;
    // Splits the call into runs of one mode without reordering, since blending depends on order.
    // Triangles of modes 0, 0, 2, 0 become three draws. Only a triangle's first vertex is checked,
    // so its three vertices must share a mode, and index counts must be multiples of three.
    for (std::uint32_t first = call.firstIndex; first < end;) {
      const int mode = modeOf(vertices[indices[first]]);
      std::uint32_t last = first + 3;
      while (last < end && modeOf(vertices[indices[last]]) == mode) last += 3;
      if (mode != usedMode) {
        programs_[static_cast<std::size_t>(mode)].program.use();
        usedMode = mode;
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(last - first), GL_UNSIGNED_INT,
                     offset(first * sizeof(std::uint32_t)));
      ++stats_.drawCalls;
      first = last;
    }
    stats_.triangles += call.indexCount / 3;
  }
  // Counted again because textureFor may have added entries during the loop.
  stats_.spriteTextures = static_cast<int>(sprites_.size());

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
}

}  // namespace engine
