#pragma once
// Engine-internal: the sun's depth map, covering a square area around the view.
#include "engine/core/math.h"
#include "engine/render/gl/gl_resource.h"

namespace engine::gl {

// Light-space matrices for a square of `radius` around `center`, snapped to whole texels so the
// shadow edges do not crawl as the camera moves.
Mat4 sunViewProjection(Vec3 toSun, Vec3 center, float radius, int mapSize);

class ShadowMap {
 public:
  explicit ShadowMap(ContextRef context) : context_(std::move(context)) {}
  void prepare(int size);  // (re)creates the depth texture; 0 frees it
  void bindForWriting() const;
  unsigned texture() const { return texture_.get(); }
  int size() const { return size_; }

 private:
  ContextRef context_;
  TextureName texture_;
  Framebuffer fbo_;
  int size_ = 0;
};

}  // namespace engine::gl
