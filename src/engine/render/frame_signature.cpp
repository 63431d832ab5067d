#include "engine/render/frame_signature.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace engine {

namespace {

// Placements are hashed to a tenth of a millimetre (and rotations to as little): a car at rest
// on its springs still moves by less than that from frame to frame, which no pixel shows.
constexpr float kPlacementSteps = 1e4f;

void addPlacement(RunningHash& h, const float* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) h.add(static_cast<std::int64_t>(std::llround(values[i] * kPlacementSteps)));
}

}  // namespace

void addToSignature(RunningHash& h, const FrameDesc& f) {
  const Vec3& p = f.camera.position;
  const Quat& q = f.camera.rotation;
  const float camera[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
  addPlacement(h, camera, std::size(camera));
  h.add(f.camera.fieldOfView);
  h.add(f.camera.nearClip);
  h.add(f.camera.farClip);
  h.add(f.sun.direction);
  h.add(f.sun.color);
  h.add(f.sun.intensity);
  h.add(f.ambient);
  h.add(f.fog.enabled);
  h.add(f.fog.color);
  h.add(f.fog.start);
  h.add(f.fog.end);
  h.add(f.sky.zenith);
  h.add(f.sky.horizon);
  h.add(f.sky.ground);
  h.add(f.sky.gradientExponent);
  h.add(f.sky.sunDisc);
  h.add(f.sky.sunDiscSize);
  h.add(f.sky.sunDiscColor);
  h.add(f.sky.sunGlow);
  h.add(f.items.size());
  for (const DrawItem& item : f.items) {
    h.add(item.mesh.get());
    addPlacement(h, item.model.m, std::size(item.model.m));
    const Material& m = item.material;
    h.add(m.color);
    h.add(m.texture.get());
    h.add(m.textureOffset);
    h.add(m.textureTiling);
    h.add(m.unlit);
    h.add(m.emission);
    h.add(m.specular);
    h.add(m.doubleSided);
    h.add(item.castShadows);
  }
}

}  // namespace engine
