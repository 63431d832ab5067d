#pragma once
// The headless renderer: draws nothing, counts everything, and keeps meshes as CPU data so code
// that builds meshes (track colliders read them back) works without a GPU.
#include "engine/render/draw_item_check.h"
#include "engine/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  NullRenderer() = default;

  MeshHandle createMesh(const MeshData& data) override;
  TextureHandle createTexture(const Bitmap& bitmap, TextureSampling sampling = {}) override;
  void beginFrame(int width, int height) override;
  void render3D(const FrameDesc& frame) override;
  void endFrame() override;
  Bitmap readPixels() override { return {}; }

  int meshesCreated() const { return meshesCreated_; }
  int texturesCreated() const { return texturesCreated_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool inFrame() const { return inFrame_; }

 protected:
  void applyQuality(int) override {}
  void applyScreenSleep(bool) override {}

 private:
  int meshesCreated_ = 0;
  int texturesCreated_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool inFrame_ = false;
  DrawItemReporter reporter_;
};

}  // namespace engine
