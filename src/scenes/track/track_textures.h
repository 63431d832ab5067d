#pragma once
// The textures every level shares (concrete, barrier stripes, the finish
// chequer, grass, sand, planks), made once per renderer and kept as a World service so the 15
// level roots of a scene share one set.
#include "engine/render/frame_desc.h"

namespace engine {
class World;
}

namespace scenes {

struct TrackTextures {
  engine::TextureHandle concrete;
  engine::TextureHandle barrier;
  engine::TextureHandle hazard;  // yellow and black, for pits and hurdles
  engine::TextureHandle checker;
  engine::TextureHandle grass;
  engine::TextureHandle sand;
  engine::TextureHandle planks;
  std::uint64_t rendererId = 0;

  // The set for the world's renderer, made on first use; null when the world has no renderer.
  static const TrackTextures* of(engine::World& world);
};

}  // namespace scenes
