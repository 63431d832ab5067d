/*
 * Generates the track pictures on the CPU once, uploads them to the world's renderer and stores
 * the resulting handles as a service of that world. Later calls return the stored set as long as
 * the renderer's id still matches; otherwise a new set is uploaded from the same pictures and
 * takes its place.
 */
#include "scenes/track/track_textures.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/renderer.h"

namespace scenes {
namespace {

using engine::Bitmap;
using engine::Rgba;
namespace tex = engine::textures;

// The pictures are pure functions of their arguments: generated once per process.
struct Pictures {
  Bitmap concrete = tex::concrete(128, 3);
  Bitmap barrier = tex::stripes(64, 2, Rgba::hex(0xd42a1e), Rgba::white());
  Bitmap hazard = tex::stripes(64, 4, Rgba::hex(0xf2c230), Rgba::hex(0x1e1e1e));
  Bitmap checker = tex::checker(64, 8);
  Bitmap grass = tex::grass(128, 5);
  Bitmap sand = tex::concrete(128, 11);  // soft blotches read as sand once tinted
  Bitmap planks = tex::stripes(64, 8, Rgba::hex(0x9a6a3a), Rgba::hex(0x7e5530));
};

// A function-local static: the pictures are generated on the first call, not at program start, and
// C++ guarantees a single initialisation even if threads race to it.
const Pictures& pictures() {
  static const Pictures p;
  return p;
}

}  // namespace

const TrackTextures* TrackTextures::of(engine::World& world) {
  engine::Renderer* renderer = world.service<engine::Renderer>();
  if (renderer == nullptr) return nullptr;
  if (const TrackTextures* kit = world.service<TrackTextures>(); kit != nullptr && kit->rendererId == renderer->id())
    return kit;
  const Pictures& p = pictures();
  auto kit = std::make_shared<TrackTextures>();
  kit->concrete = renderer->createTexture(p.concrete);
  kit->barrier = renderer->createTexture(p.barrier);
  kit->hazard = renderer->createTexture(p.hazard);
  kit->checker = renderer->createTexture(p.checker, {true, false});
  kit->grass = renderer->createTexture(p.grass);
  kit->sand = renderer->createTexture(p.sand);
  kit->planks = renderer->createTexture(p.planks);
  // The id must be set before the kit is stored, because the next call compares it to decide
  // whether these handles belong to the current renderer.
  kit->rendererId = renderer->id();
  world.setService(kit);
  return world.service<TrackTextures>();
}

}  // namespace scenes
