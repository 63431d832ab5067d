#pragma once
// The UI of one frame as triangles, ready for the GPU: vertices in framebuffer pixels (y up) and
// draw calls that each share one sprite texture and one scissor rectangle. Plain colour shapes
// and text (its atlas is always bound) fit into any draw call, so only a change of sprite or of
// clip starts a new one.
//
// Every vertex carries the shape it belongs to, so the fragment stage cuts exact antialiased
// rounded corners and edges:
//   Shape/Sprite: local = position relative to the shape's centre, shape = (half width,
//                 half height, corner radius, 0)
//   Text:         uv = atlas texels, shape = (outline growth in atlas pixels, screen pixels per
//                 atlas pixel, 0, 0)
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/running_hash.h"
#include "engine/ui/color.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class UiVertexMode : std::uint8_t { Shape = 0, Sprite = 1, Text = 2 };

struct UiVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;  // straight alpha
  float localX = 0, localY = 0;
  float shape[4] = {0, 0, 0, 0};
  float mode = 0;
};

// Integer framebuffer pixels, bottom-left origin, as glScissor takes them.
struct ScissorRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScissorRect&) const = default;
};

struct UiDrawCall {
  SpriteRef sprite;  // null: no sprite drawn in this call
  bool clipped = false;
  ScissorRect scissor;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class UiMesh {
 public:
  void clear();
  // Makes sure the next triangles land in a draw call with this sprite (null: any) and clip.
  void use(const SpriteRef& sprite, bool clipped, ScissorRect scissor);
  // Appends a vertex and returns its index.
  std::uint32_t vertex(const UiVertex& v);
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void quad(std::uint32_t bottomLeft, std::uint32_t bottomRight, std::uint32_t topRight, std::uint32_t topLeft);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<UiDrawCall>& calls() const { return calls_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<UiDrawCall> calls_;
};

// A colour as the vertex's bytes.
void setColor(UiVertex& v, Color c);

// Hashes what the mesh shows (sprites by identity: they never change once made).
void addToSignature(RunningHash& hash, const UiMesh& mesh);

}  // namespace engine
