#include "engine/render/frame_signature.h"

namespace engine {

void addToSignature(RunningHash& h, const FrameDesc& f) {
  h.add(f.camera.position);
  h.add(f.camera.rotation);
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
    h.add(item.model);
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
