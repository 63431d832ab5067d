/*
 * Stands in for a GPU by checking input and keeping counts. Creation refuses unusable data before
 * counting it, so the totals cover accepted resources only. Each render3D() call rewrites the
 * per-frame statistics by running every item through checkDrawItem(), and endFrame() adds to the
 * running frame total.
 */
#include "engine/render/null_renderer.h"

#include "engine/core/log.h"
#include "engine/render/draw_item_check.h"

namespace engine {

namespace {

class CpuMesh final : public Mesh {
 public:
  // Keeps its own copy, so cpuData() stays valid for the mesh's lifetime even after the caller's
  // data is gone.
  CpuMesh(std::uint64_t rendererId, const MeshData& data) : Mesh(rendererId, data), data_(data) {}
  const MeshData* cpuData() const override { return &data_; }

 private:
  MeshData data_;
};

class CpuTexture final : public Texture {
 public:
  // Only the size is kept; the pixels of the source bitmap are dropped.
  CpuTexture(std::uint64_t rendererId, int width, int height) : Texture(rendererId, width, height) {}
};

}  // namespace

MeshHandle NullRenderer::createMesh(const MeshData& data) {
  if (const std::string problem = validateMesh(data); !problem.empty()) {
    log::error("mesh refused: " + problem);
    return nullptr;
  }
  ++meshesCreated_;
  return std::make_shared<CpuMesh>(id(), data);
}

TextureHandle NullRenderer::createTexture(const Bitmap& bitmap, TextureSampling) {
  if (bitmap.empty()) {
    log::error("texture refused: the picture is empty");
    return nullptr;
  }
  ++texturesCreated_;
  return std::make_shared<CpuTexture>(id(), bitmap.width(), bitmap.height());
}

void NullRenderer::beginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  inFrame_ = true;
}

void NullRenderer::render3D(const FrameDesc& frame) {
  stats_.itemsSubmitted = static_cast<int>(frame.items.size());
  // Nothing here tests visibility, so culled stays 0 and drawCalls + refused adds up to
  // itemsSubmitted.
  stats_.drawCalls = stats_.culled = stats_.refused = 0;
  stats_.triangles = 0;
  for (const DrawItem& item : frame.items) {
    const DrawItemProblem problem = checkDrawItem(item, id());
    if (problem != DrawItemProblem::None) {
      reporter_.report(problem);
      ++stats_.refused;
      // Skipping here keeps a refused item from reaching the mesh access below, which has no null
      // check of its own.
      continue;
    }
    ++stats_.drawCalls;
    stats_.triangles += item.mesh->indexCount() / 3;
  }
}

void NullRenderer::endFrame() {
  inFrame_ = false;
  ++stats_.frames;
}

}  // namespace engine
