#include "scenes/track/road_paint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/renderer.h"

namespace scenes {
namespace {

using engine::Bitmap;
using engine::Rgba;

constexpr int kSize = 256;

// Brightness of a grey picture around its mean: the surface's grain, whatever its colour.
std::vector<float> grainOf(const Bitmap& grey) {
  double sum = 0;
  for (const engine::Pixel& p : grey.pixels()) sum += p.g;
  const float mean = std::max(1.0f, static_cast<float>(sum / static_cast<double>(grey.pixels().size())));
  std::vector<float> out;
  out.reserve(grey.pixels().size());
  for (const engine::Pixel& p : grey.pixels()) out.push_back(std::min(1.35f, static_cast<float>(p.g) / mean));
  return out;
}

// The grains are pure functions of fixed seeds: made once per process.
const std::vector<float>& grain(RoadPattern pattern) {
  static const std::vector<float> asphalt = grainOf(engine::textures::asphalt(kSize, 7));
  static const std::vector<float> panels = grainOf(engine::textures::concrete(kSize, 17));
  return pattern == RoadPattern::Panels ? panels : asphalt;
}

Rgba times(Rgba c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

bool near(float x, float at, float halfWidth) { return std::fabs(x - at) < halfWidth; }

// What covers a spot: 1 a painted line, a value below 1 a darker joint, 0 the bare surface.
struct Mark {
  bool line = false;
  float shade = 1;
};

Mark asphaltMark(float u, float v) {
  constexpr float kEdge = 0.035f, kEdgeHalf = 0.02f, kDividerHalf = 0.012f;
  Mark m;
  m.line = near(u, kEdge, kEdgeHalf) || near(u, 1 - kEdge, kEdgeHalf) || (near(u, 0.5f, kDividerHalf) && v < 0.5f);
  return m;
}

// Panels a quarter of the road wide and half as long as it is wide, wide stripes along both
// edges and a dashed centre stripe.
Mark panelMark(float u, float v) {
  constexpr float kStripe = 0.06f, kStripeHalf = 0.03f, kJointHalf = 0.004f;
  Mark m;
  m.line = near(u, kStripe, kStripeHalf) || near(u, 1 - kStripe, kStripeHalf) ||
           (near(u, 0.5f, kStripeHalf * 0.6f) && v > 0.1f && v < 0.4f);
  const float across = std::fmod(u * 4, 1.0f), along = std::fmod(v * 2, 1.0f);
  if (near(across, 0, kJointHalf * 4) || near(across, 1, kJointHalf * 4) || near(along, 0, kJointHalf * 2) ||
      near(along, 1, kJointHalf * 2))
    m.shade = 0.72f;
  // Each panel a shade apart, so the road shows its make-up.
  const int panel = static_cast<int>(u * 4) + 4 * static_cast<int>(v * 2);
  m.shade *= 0.95f + 0.025f * static_cast<float>((panel * 5) % 4);
  return m;
}

// Each renderer's road textures, by paint.
struct RoadTextureCache {
  std::uint64_t rendererId = 0;
  std::vector<std::pair<RoadPaint, engine::TextureHandle>> made;
};

}  // namespace

Bitmap roadPicture(const RoadPaint& paint) {
  const std::vector<float>& g = grain(paint.pattern);
  Bitmap out(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
      const Mark m = paint.pattern == RoadPattern::Panels ? panelMark(u, v) : asphaltMark(u, v);
      const float grainHere = g[static_cast<std::size_t>(y * kSize + x)];
      // Paint wears less than the surface grain shows.
      const Rgba c = m.line ? times(paint.lines, 0.9f + 0.1f * std::min(grainHere, 1.0f))
                            : times(paint.surface, grainHere * m.shade);
      out.at(x, y) = engine::toPixel(c);
    }
  return out;
}

engine::TextureHandle roadTexture(engine::World& world, const RoadPaint& paint) {
  engine::Renderer* renderer = world.service<engine::Renderer>();
  if (renderer == nullptr) return {};
  RoadTextureCache* cache = world.service<RoadTextureCache>();
  if (cache == nullptr || cache->rendererId != renderer->id()) {
    world.setService(std::make_shared<RoadTextureCache>(RoadTextureCache{renderer->id(), {}}));
    cache = world.service<RoadTextureCache>();
  }
  for (const auto& [p, texture] : cache->made)
    if (p == paint) return texture;
  cache->made.emplace_back(paint, renderer->createTexture(roadPicture(paint)));
  return cache->made.back().second;
}

}  // namespace scenes
