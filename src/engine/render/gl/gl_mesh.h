#pragma once
// Engine-internal: a mesh and a texture uploaded to the GPU.
#include "engine/render/bitmap.h"
#include "engine/render/frame_desc.h"
#include "engine/render/gl/gl_resource.h"
#include "engine/render/renderer.h"

namespace engine::gl {

class GlMesh final : public Mesh {
 public:
  GlMesh(ContextRef context, std::uint64_t rendererId, const MeshData& data);
  // Binds the vertex array and issues the draw call.
  void draw() const;

 private:
  VertexArray vao_;
  Buffer vertices_;
  Buffer indices_;
  int count_;
  bool shortIndices_;
};

// Sampler states shared by all textures, one per TextureSampling; the quality preset sets their
// anisotropy in one place instead of on every texture.
class Samplers {
 public:
  explicit Samplers(const ContextRef& context);
  void setAnisotropy(float level);
  unsigned forSampling(TextureSampling s) const { return samplers_[(s.repeat ? 2 : 0) + (s.smooth ? 1 : 0)].get(); }

 private:
  Sampler samplers_[4];
  float maxAnisotropy_ = 1;
};

class GlTexture final : public Texture {
 public:
  GlTexture(ContextRef context, std::uint64_t rendererId, const Bitmap& bitmap, TextureSampling sampling);
  unsigned name() const { return name_.get(); }
  TextureSampling sampling() const { return sampling_; }

 private:
  TextureName name_;
  TextureSampling sampling_;
};

}  // namespace engine::gl
