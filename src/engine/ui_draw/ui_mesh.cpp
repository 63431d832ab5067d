/*
 * Collects a frame's triangles in shared vertex and index arrays and cuts the indices into
 * consecutive draw calls, merging neighbours whose clip and sprite agree. Triangles go to the last
 * call, so use must come before the triangles it is meant for.
 */
#include "engine/ui_draw/ui_mesh.h"

namespace engine {

namespace {

// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); }

}  // namespace

void setColor(UiVertex& v, Color c) {
  v.r = toByte(c.r);
  v.g = toByte(c.g);
  v.b = toByte(c.b);
  v.a = toByte(c.a);
}

void UiMesh::clear() {
  vertices_.clear();
  indices_.clear();
  calls_.clear();
}

void UiMesh::use(const SpriteRef& sprite, bool clipped, ScissorRect scissor) {
  // The unused rectangle is zeroed so that leftover values cannot split a batch.
  if (!clipped) scissor = {};
  if (!calls_.empty()) {
    UiDrawCall& last = calls_.back();
    const bool sameClip = last.clipped == clipped && last.scissor == scissor;
    const bool spriteFits = !sprite || !last.sprite || last.sprite == sprite;
    if (sameClip && spriteFits) {
      // A call begun by text or plain shapes takes the first sprite that comes; a different one
      // after that opens a new call.
      if (!last.sprite) last.sprite = sprite;
      return;
    }
    // firstIndex stays right here, as no index was added since the call was made.
    if (last.indexCount == 0) {  // nothing drawn with it yet: reuse it
      last.sprite = sprite;
      last.clipped = clipped;
      last.scissor = scissor;
      return;
    }
  }
  UiDrawCall call;
  call.sprite = sprite;
  call.clipped = clipped;
  call.scissor = scissor;
  call.firstIndex = static_cast<std::uint32_t>(indices_.size());
  calls_.push_back(std::move(call));
}

std::uint32_t UiMesh::vertex(const UiVertex& v) {
  vertices_.push_back(v);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void UiMesh::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (calls_.empty()) use(nullptr, false, {});
  indices_.insert(indices_.end(), {a, b, c});
  calls_.back().indexCount += 3;
}

void UiMesh::quad(std::uint32_t bottomLeft, std::uint32_t bottomRight, std::uint32_t topRight, std::uint32_t topLeft) {
  triangle(bottomLeft, bottomRight, topRight);
  triangle(bottomLeft, topRight, topLeft);
}

void addToSignature(RunningHash& hash, const UiMesh& mesh) {
  // Position and uv take 4 floats, the colour bytes 1, local 2, shape 4 and mode 1, which makes
  // 12.
  static_assert(sizeof(UiVertex) == 12 * sizeof(float), "vertices hash as bytes: no padding");
  hash.bytes(mesh.vertices().data(), mesh.vertices().size() * sizeof(UiVertex));
  hash.bytes(mesh.indices().data(), mesh.indices().size() * sizeof(std::uint32_t));
  for (const UiDrawCall& call : mesh.calls()) {
    hash.add(call.sprite.get());
    hash.add(call.clipped);
    hash.add(call.scissor);
    hash.add(call.firstIndex);
    hash.add(call.indexCount);
  }
}

}  // namespace engine
