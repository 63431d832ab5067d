#pragma once
// Everything the renderer needs to draw one 3D frame, as plain data. Scene-side components
// (cameras, lights, mesh renderers) fill it in; the renderer keeps none of it between frames.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"
#include "engine/render/rgba.h"

namespace engine {

// A mesh or texture on the renderer's side. Handles share ownership: the GPU copy is freed with
// the last handle, and handles may safely outlive the renderer (they then just hold memory).
class Mesh {
 public:
  virtual ~Mesh() = default;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const Bounds& bounds() const { return bounds_; }
  std::size_t vertexCount() const { return vertexCount_; }
  std::size_t indexCount() const { return indexCount_; }
  // The renderer that made it; drawing it with another one is refused.
  std::uint64_t rendererId() const { return rendererId_; }
  // The CPU copy where the renderer keeps one (the null renderer does); otherwise null.
  virtual const MeshData* cpuData() const { return nullptr; }

 protected:
  Mesh(std::uint64_t rendererId, const MeshData& data)
      : bounds_(data.bounds()), vertexCount_(data.vertices.size()), indexCount_(data.indices.size()),
        rendererId_(rendererId) {}

 private:
  Bounds bounds_;
  std::size_t vertexCount_;
  std::size_t indexCount_;
  std::uint64_t rendererId_;
};

class Texture {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t rendererId() const { return rendererId_; }

 protected:
  Texture(std::uint64_t rendererId, int width, int height)
      : width_(width), height_(height), rendererId_(rendererId) {}

 private:
  int width_;
  int height_;
  std::uint64_t rendererId_;
};

using MeshHandle = std::shared_ptr<const Mesh>;
using TextureHandle = std::shared_ptr<const Texture>;

// View convention: with the identity rotation the camera looks along +Z, +Y is up on screen and
// +X is to the right (left-handed, as the scene data is written).
struct CameraDesc {
  Vec3 position{};
  Quat rotation{};
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;  // the quality preset's draw distance may pull it in
};

struct SunDesc {
  Vec3 direction{0.3f, -0.8f, 0.5f};  // the way the light travels, from the sun to the ground
  Rgba color = Rgba::white();
  float intensity = 1;
};

struct FogDesc {
  bool enabled = true;
  Rgba color = Rgba::hex(0xbcd4e6);
  float start = 80;  // metres from the camera where fog begins, and where it is total
  float end = 600;
};

// A vertical gradient: zenith overhead, horizon at eye level, ground below the horizon.
struct SkyDesc {
  Rgba zenith = Rgba::hex(0x3a78c9);
  Rgba horizon = Rgba::hex(0xbcd4e6);
  Rgba ground = Rgba::hex(0x8a9aa8);
  float gradientExponent = 0.5f;  // below 1 keeps the horizon colour low and thin
  bool sunDisc = true;
  float sunDiscSize = 2.0f;  // angular radius, degrees
  Rgba sunDiscColor = Rgba::hex(0xfff4d6);
  float sunGlow = 0.35f;  // halo strength around the disc
};

struct Material {
  Rgba color = Rgba::white();  // alpha below 1 draws the item blended, after the opaque ones
  TextureHandle texture{};       // none = plain colour
  Vec2 textureOffset{};
  Vec2 textureTiling{1, 1};
  bool unlit = false;             // colour as given, no sun or ambient (fog still applies)
  Rgba emission = Rgba::black();  // added after lighting
  float specular = 0;             // 0..1 strength of a sun highlight (paint, glass)
  bool doubleSided = false;
};

struct DrawItem {
  MeshHandle mesh{};
  Mat4 model{};
  Material material{};
  bool castShadows = true;
};

struct FrameDesc {
  CameraDesc camera{};
  SunDesc sun{};
  Rgba ambient = Rgba::hex(0x5a6470);
  FogDesc fog{};
  SkyDesc sky{};
  std::vector<DrawItem> items{};
};

}  // namespace engine
