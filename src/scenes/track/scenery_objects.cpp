/*
 * Builds what surrounds the road: a solid ground plane outside stunt levels, with an optional sea,
 * then drawn pieces such as pillars, themed decor, edge lights and hand-placed props. buildScenery
 * makes the ground first, because it collides and is needed even without drawing, then turns each
 * merged chunk from planScenery into an object. The planning functions create no objects; they add
 * pieces, tagged with their distance along the track, to one DecorCollector. One random stream,
 * seeded by the level, runs through the themed decor and then the props, so the order of draws
 * decides the layout.
 */
#include "scenes/track/scenery_objects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "scenes/track/decor_kit.h"
#include "scenes/track/mesh_objects.h"
#include "scenes/track/road_objects.h"

namespace scenes {
namespace {

using engine::Mat4;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;

constexpr float kChunkLength = 300;    // scenery merges into one mesh per layer per stretch this long
constexpr float kRoadMargin = 4;       // scenery keeps this far off any road edge
constexpr float kGroundMargin = 350;   // ground beyond the track's bounds
constexpr float kPillarSpacing = 45;
constexpr float kCloudSpacing = 22;    // metres of track per cloud, in each of the two layers
constexpr float kPillarMinHeight = 3;  // lower road rests on its slab
constexpr float kGroundBelowRoad = 0.1f;  // the ground never reaches the road surface, even a banked edge

// Which road runs near a spot: the centreline samples in a coarse grid.
class RoadClearance {
 public:
  explicit RoadClearance(const std::vector<TrackSample>& samples) : samples_(samples) {
    for (size_t i = 0; i < samples.size(); ++i) cells_.emplace(key(samples[i].position.x, samples[i].position.z), i);
  }
  // True when a footprint of this radius at p stays kRoadMargin off every road edge.
  bool clear(Vec3 p, float radius) const {
    // The search has to cover the radius, the margin and up to 20 m of road half width. A radius
    // of 26 gives 1 + int(50 / 20) = 3 cells each way, which reaches at least 60 m. Wider roads
    // would need a larger allowance here.
    const int reach = 1 + static_cast<int>((radius + kRoadMargin + 20) / kCell);
    for (int dx = -reach; dx <= reach; ++dx)
      for (int dz = -reach; dz <= reach; ++dz) {
        const auto range = cells_.equal_range(key(p.x + static_cast<float>(dx) * kCell, p.z + static_cast<float>(dz) * kCell));
        for (auto it = range.first; it != range.second; ++it) {
          const TrackSample& s = samples_[it->second];
          // Distance is measured on the map alone, so a road passing high above or below the spot
          // still blocks it.
          if (std::hypot(s.position.x - p.x, s.position.z - p.z) < s.halfWidth + radius + kRoadMargin) return false;
        }
      }
    return true;
  }

 private:
  static constexpr float kCell = 20;
  static std::int64_t key(float x, float z) {
    // floor keeps the cells on either side of zero apart: z = -5 falls in cell -1, z = 5 in cell
    // 0. The mask stops a negative z cell from spreading its sign bits into the half that holds x.
    return (static_cast<std::int64_t>(std::floor(x / kCell)) << 32) ^
           (static_cast<std::int64_t>(std::floor(z / kCell)) & 0xffffffff);
  }
  // Held by reference, with cells_ storing indices into it, so the caller's vector must outlive
  // this object and stay unchanged.
  const std::vector<TrackSample>& samples_;
  std::unordered_multimap<std::int64_t, size_t> cells_;
};

struct Bounds2 {
  float minX = std::numeric_limits<float>::max(), maxX = -std::numeric_limits<float>::max();
  float minZ = std::numeric_limits<float>::max(), maxZ = -std::numeric_limits<float>::max();
  float minY = std::numeric_limits<float>::max();
};

Bounds2 trackBounds(const TrackPath& path) {
  Bounds2 b;
  for (const TrackSample& s : path.samples) {
    b.minX = std::min(b.minX, s.position.x);
    b.maxX = std::max(b.maxX, s.position.x);
    b.minZ = std::min(b.minZ, s.position.z);
    b.maxZ = std::max(b.maxZ, s.position.z);
    b.minY = std::min(b.minY, s.position.y);
  }
  return b;
}

Mat4 standing(Vec3 at, float yawDegrees = 0) { return Mat4::trs(at, Quat::euler(0, yawDegrees, 0), Vec3::one()); }

// ---- ground ----

Rgba horizonOf(const BuildContext& ctx) {
  return ctx.level.look.skyHorizon.value_or(engine::environment(ctx.style.sky).sky.horizon);
}

// Clouds take on the colour of the level's horizon: pink at sunset, blue-grey at night.
engine::Material cloudMaterial(const BuildContext& ctx) {
  const Rgba horizon = horizonOf(ctx);
  return glowingMaterial(mix(Rgba::white(), horizon, 0.35f), horizon * 0.45f);
}

void buildGround(const BuildContext& ctx, const Bounds2& b, float groundY) {
  // Far under a sky track there is no land, only the cloud sea the sky paints below its horizon:
  // any ground plane would end at the far clip in a straight band across the view.
  if (ctx.stunt()) return;
  const float margin = kGroundMargin;
  // The margin counts on both sides: a track 400 m across gets a plane of 400 + 2 * 350 = 1100 m.
  // Tiling grows with the size, so the texture keeps its scale on larger levels.
  const engine::Vec2 size{b.maxX - b.minX + 2 * margin, b.maxZ - b.minZ + 2 * margin};
  const Vec3 centre{(b.minX + b.maxX) * 0.5f, groundY, (b.minZ + b.maxZ) * 0.5f};
  engine::MeshData placed;
  placed.append(engine::mesh::plane(size), Mat4::trs(centre, Quat::identity(), Vec3::one()));
  engine::Material material = plainMaterial(ctx.style.groundTint);
  if (ctx.textures != nullptr) {
    const engine::TextureHandle tex = ctx.style.ground == GroundKind::Grass  ? ctx.textures->grass
                                      : ctx.style.ground == GroundKind::Sand ? ctx.textures->sand
                                                                             : ctx.textures->concrete;
    material = texturedMaterial(tex, ctx.style.groundTint, {size.x / 24, size.y / 24});
  }
  // Cars that leave the road drive on.
  engine::SceneObject* ground = addMeshObject(ctx, ctx.root, "Ground", placed, material, true, false);
  // The ground was passed as solid, so its collider exists even when nothing is drawn; its surface
  // is therefore set outside the texture branch.
  if (auto* collider = ground ? ground->getComponent<engine::MeshCollider>() : nullptr)
    collider->surface = surfaceMaterial(groundSurface(ctx.level.surfaces, ctx.style.ground));
  if (ctx.style.sea) {
    engine::MeshData sea;
    // Reaches 4000 m further than the ground on each side and lies 0.8 m lower, so the ground
    // covers it up to its own edge.
    sea.append(engine::mesh::plane({size.x + 8000, size.y + 8000}),
               Mat4::trs(centre + Vec3{0, -0.8f, 0}, Quat::identity(), Vec3::one()));
    engine::Material water = plainMaterial(Rgba::hex(0x2a6fa8));
    water.specular = 0.7f;
    addMeshObject(ctx, ctx.root, "Sea", sea, water, false, false);
  }
}

// ---- pillars under raised road ----

void addPillars(const BuildContext& ctx, DecorCollector& out) {
  const float thickness = roadThickness(ctx.level);
  const float ground = groundHeight(ctx.path);
  for (const RoadPart& part : ctx.layout.roads) {
    const float radius = part.kind == RoadKind::Plank ? 0.5f : std::min(1.4f, part.width * 0.1f);
    const float start = part.path.front().distance, end = part.path.back().distance;
    // Starting half a spacing in keeps pillars away from the joints between parts. A 100 m part
    // gets them at 22.5 and 67.5 m; a part of 22.5 m or less gets none.
    for (float d = start + kPillarSpacing * 0.5f; d < end; d += kPillarSpacing) {
      const TrackSample s = ctx.path.at(d);
      // Must match the slab depth buildRoads gives the part, or the pillar's top would run into
      // the slab or stop short of it.
      const float depth = part.kind == RoadKind::Kicker ? thickness + ctx.level.pieces[static_cast<size_t>(part.piece)].rise
                                                        : thickness;
      const float height = s.position.y - depth - ground;
      if (height < kPillarMinHeight) continue;
      addPiece(out, d, decor::pillar(radius, height, ctx.style.bodyTint), standing({s.position.x, ground, s.position.z}));
    }
  }
}

// ---- roadside scenery by theme ----

struct Spot {
  float distance;
  Vec3 position;
  float yaw;  // facing the road
};

// A spot on the ground `offset` metres beyond the road edge on one side, facing the road.
Spot roadside(const TrackPath& path, float distance, float sign, float offset, float ground) {
  const TrackSample s = path.at(distance);
  // Slope and banking are taken out of the direction first, so the offset is a true horizontal
  // distance.
  const Vec3 flat = engine::normalize(Vec3{s.forward.x, 0, s.forward.z});
  const Vec3 right = engine::cross(Vec3::up(), flat);
  const Vec3 p = Vec3{s.position.x, ground, s.position.z} + right * (sign * (s.halfWidth + offset));
  // Points back across the road: with forward along +z, right is +x, so a spot on the right (sign
  // 1) gets -90 degrees and looks towards -x.
  const float yaw = std::atan2(-sign * right.x, -sign * right.z) * engine::kRadToDeg;
  return {distance, p, yaw};
}

using Maker = std::function<DecorPiece(engine::Random&)>;
// Height above the ground for a piece placed by the road at a distance along it.
using Lift = std::function<float(float distance, engine::Random&)>;

// Walks both roadsides every `spacing` metres and places what `make` builds at a random offset.
void line(const BuildContext& ctx, const RoadClearance& clear, DecorCollector& out, engine::Random& random,
          float spacing, float nearOffset, float farOffset, const Maker& make, float chance = 1,
          const Lift& lift = {}) {
  const float density = ctx.level.decor.density;
  // Guards the division below, where a negative density would give a step that never reaches the
  // end of the path. Above zero, density scales the count: a spacing of 34 m at density 2 becomes
  // 17 m.
  if (density <= 0) return;
  const float step = spacing / density;
  const float ground = groundHeight(ctx.path);
  for (float d = random.range(0.0f, step); d < ctx.path.length(); d += step) {
    for (const float sign : {-1.0f, 1.0f}) {
      // Draws run in order: chance, piece, offset, then lift if the spot is clear. Adding or
      // moving one shifts the later draws from the shared stream and so rearranges the scenery
      // that follows.
      if (random.value() > chance) continue;
      const DecorPiece piece = make(random);
      // Adding the radius makes the offset run from the road edge to the near side of the
      // footprint, not to the piece's centre.
      const Spot spot = roadside(ctx.path, d, sign, random.range(nearOffset, farOffset) + piece.radius, ground);
      // A track can turn back on itself, so a spot beside one stretch may lie on another; such
      // pieces are dropped, not moved.
      if (!clear.clear(spot.position, piece.radius)) continue;
      const float up = lift ? lift(d, random) : 0.0f;
      addPiece(out, d, piece, standing(spot.position + Vec3{0, up, 0}, spot.yaw));
    }
  }
}

const Rgba& pickColor(const SettingStyle& style, engine::Random& r) {
  return style.buildingColors[static_cast<size_t>(r.range(0, 4))];
}

void cityDecor(const BuildContext& ctx, const RoadClearance& c, DecorCollector& out, engine::Random& r, bool night) {
  const SettingStyle& st = ctx.style;
  line(ctx, c, out, r, 34, 10, 30, [&](engine::Random& rr) {
    const Vec3 size{rr.range(10.0f, 22.0f), rr.range(12.0f, night ? 70.0f : 55.0f), rr.range(10.0f, 22.0f)};
    return decor::building(size, pickColor(st, rr), night);
  });
  line(ctx, c, out, r, 22, 1.5f, 4, [&](engine::Random& rr) { return decor::tree(rr.range(5.0f, 8.0f), st.foliage); }, 0.7f);
  line(ctx, c, out, r, 40, 1.0f, 1.2f, [&](engine::Random&) { return decor::streetLight(night); });
}

void desertDecor(const BuildContext& ctx, const RoadClearance& c, DecorCollector& out, engine::Random& r) {
  const SettingStyle& st = ctx.style;
  line(ctx, c, out, r, 26, 4, 60, [&](engine::Random& rr) { return decor::rock(rr.range(1.0f, 4.0f), pickColor(st, rr), rr); });
  line(ctx, c, out, r, 30, 3, 40, [&](engine::Random& rr) { return decor::cactus(rr.range(2.5f, 5.0f)); }, 0.8f);
  line(ctx, c, out, r, 160, 120, 260, [&](engine::Random& rr) {
    return decor::mesa({rr.range(40.0f, 90.0f), rr.range(20.0f, 55.0f), rr.range(40.0f, 90.0f)}, pickColor(st, rr));
  });
}

void coastDecor(const BuildContext& ctx, const RoadClearance& c, DecorCollector& out, engine::Random& r) {
  const SettingStyle& st = ctx.style;
  line(ctx, c, out, r, 18, 2, 12, [&](engine::Random& rr) { return decor::palm(rr.range(6.0f, 10.0f), st.foliage); }, 0.8f);
  line(ctx, c, out, r, 45, 12, 30, [&](engine::Random& rr) { return decor::hut(pickColor(st, rr)); }, 0.6f);
  line(ctx, c, out, r, 40, 30, 80, [&](engine::Random& rr) { return decor::rock(rr.range(2.0f, 6.0f), Rgba::hex(0x8a8478), rr); });
  line(ctx, c, out, r, 50, 1.0f, 1.2f, [&](engine::Random&) { return decor::streetLight(false); });
}

// Islands go through line with a lift taken from the road's height: road at 60 m and a draw of 20
// give 40 m. Clouds are placed directly, without a clearance test.
void skyDecor(const BuildContext& ctx, const RoadClearance& c, DecorCollector& out, engine::Random& r, const Bounds2& b) {
  const SettingStyle& st = ctx.style;
  // Floating islands beside and below the track, clouds drifting under it.
  line(
      ctx, c, out, r, 80, 30, 130,
      [&](engine::Random& rr) { return decor::island(rr.range(10.0f, 26.0f), pickColor(st, rr), st.foliage); }, 1,
      [&](float d, engine::Random& rr) { return ctx.path.at(d).position.y - rr.range(8.0f, 40.0f); });
  // Two cloud layers well below the road, thick enough to read as a floor of cloud, so the track
  // reads as high above the weather.
  const float density = ctx.level.decor.density;
  // 1100 m of track at density 1 gives 50 clouds in each layer; zero density gives none.
  const int clouds = static_cast<int>(std::lround(ctx.path.length() / kCloudSpacing * density));
  for (const float below : {35.0f, 90.0f}) {
    // The floor of 10 m applies before the jitter added below. With the lowest track point at 60
    // m, the layers start from 25 m and, as 60 - 90 is under the floor, from 10 m.
    const float cloudHeight = std::max(10.0f, b.minY - below);
    for (int i = 0; i < clouds; ++i) {
      const float d = r.range(0.0f, ctx.path.length());
      // Negative offsets bring clouds in over the road's own width on the map. Only x and z of the
      // spot are used, so the ground height passed is just 0.
      const Spot spot = roadside(ctx.path, d, r.value() < 0.5f ? -1.0f : 1.0f, r.range(-20.0f, 320.0f), 0);
      addPiece(out, d, decor::cloud(r.range(10.0f, 26.0f), r),
               standing({spot.position.x, cloudHeight + r.range(-15.0f, 10.0f), spot.position.z}, r.range(0.0f, 360.0f)));
    }
  }
}

// ---- lights along both road edges ----

constexpr float kEdgeLightSpacing = 8;

void edgeLights(const BuildContext& ctx, DecorCollector& out) {
  if (!ctx.style.edgeLights) return;
  const DecorPiece light = decor::edgeLight(*ctx.style.edgeLights);
  for (const RoadPart& part : ctx.layout.roads) {
    if (part.kind == RoadKind::Plank || part.kind == RoadKind::Kicker) continue;
    const float start = part.path.front().distance, end = part.path.back().distance;
    // Just beyond an open edge, or on top of the barrier, on the road's own tilt.
    const float out_ = part.width * 0.5f + (part.barriers ? 0.22f : 0.35f);
    const float lift = part.barriers ? 0.45f : -0.1f;
    // Lights keep off the ends of the part: one 20 m long has pairs at 2, 10 and 18 m.
    for (float d = start + 2; d < end - 1; d += kEdgeLightSpacing) {
      const TrackSample s = ctx.path.at(d);
      const float yaw = std::atan2(s.forward.x, s.forward.z) * engine::kRadToDeg;
      for (const float sign : {-1.0f, 1.0f})
        addPiece(out, d, light, standing(s.position + s.right * (sign * out_) + s.up * lift, yaw));
    }
  }
}

// ---- hand-placed props ----

void handPlaced(const BuildContext& ctx, DecorCollector& out, engine::Random& r) {
  const float ground = groundHeight(ctx.path);
  for (const PropSpec& p : ctx.level.props) {
    if (p.kind == PropKind::Water || p.kind == PropKind::Pit) continue;
    for (const float sign : {-1.0f, 1.0f}) {
      if ((sign < 0 && p.edge == RoadEdge::Right) || (sign > 0 && p.edge == RoadEdge::Left)) continue;
      DecorPiece piece;
      switch (p.kind) {
        case PropKind::Building:
          piece = decor::building({p.width > 0 ? p.width : 16, p.height > 0 ? p.height : 30, p.length > 0 ? p.length : 16},
                                  pickColor(ctx.style, r), ctx.style.timeOfDay == TimeOfDay::Night);
          break;
        case PropKind::Tree: piece = decor::tree(p.height > 0 ? p.height : 7, ctx.style.foliage); break;
        case PropKind::Rock: piece = decor::rock(p.width > 0 ? p.width * 0.5f : 3, pickColor(ctx.style, r), r); break;
        case PropKind::Light: piece = decor::streetLight(ctx.style.timeOfDay == TimeOfDay::Night); break;
        case PropKind::Water:
        case PropKind::Pit: break;
      }
      // Props stand where the level asks, with no clearance test. Sizes and distances left at zero
      // take defaults, here 6 m from the road edge to the footprint.
      const Spot spot = roadside(ctx.path, p.where.distance, sign, (p.away > 0 ? p.away : 6) + piece.radius, ground);
      // Stunt levels have no ground plane, so props are raised to road height. The spot already
      // stands at ground height, hence the subtraction: road at 40 and ground at -2 give a lift of
      // 42 and a final y of 40.
      const float lift = ctx.stunt() ? ctx.path.at(p.where.distance).position.y - ground : 0;
      addPiece(out, p.where.distance, piece, standing(spot.position + Vec3{0, lift, 0}, spot.yaw));
    }
  }
}

// One material covers a whole merged chunk, so single pieces cannot be told apart here.
engine::Material layerMaterial(const BuildContext& ctx, DecorLayer layer) {
  switch (layer) {
    case DecorLayer::Glow: return glowingMaterial(Rgba::white(), Rgba::hex(0xc0a060));
    case DecorLayer::Cloud: return cloudMaterial(ctx);
    case DecorLayer::Lamp: {
      engine::Material m = plainMaterial(Rgba::white());
      m.unlit = true;
      return m;
    }
    case DecorLayer::Solid: break;
  }
  return plainMaterial(Rgba::white());
}

}  // namespace

float groundHeight(const TrackPath& path) {
  float lowest = std::numeric_limits<float>::max();
  for (const TrackSample& s : path.samples) {
    if (!s.road) continue;
    for (const float side : {-1.0f, 1.0f}) lowest = std::min(lowest, (s.position + s.right * (side * s.halfWidth)).y);
  }
  return std::min(0.0f, lowest - kGroundBelowRoad);
}

SceneryPlan planScenery(const BuildContext& ctx) {
  SceneryPlan plan{groundHeight(ctx.path), DecorCollector(kChunkLength)};
  const Bounds2 bounds = trackBounds(ctx.path);
  DecorCollector& out = plan.decor;
  engine::Random random(ctx.level.decor.seed);
  const RoadClearance clearance(ctx.path.samples);
  // Pillars and edge lights take nothing from the random stream, so changing them moves no other
  // piece. Props draw last, so editing them leaves the themed decor in place.
  addPillars(ctx, out);
  switch (ctx.style.decor) {
    case DecorTheme::City: cityDecor(ctx, clearance, out, random, ctx.style.timeOfDay == TimeOfDay::Night); break;
    case DecorTheme::NightCity: cityDecor(ctx, clearance, out, random, true); break;
    case DecorTheme::Desert: desertDecor(ctx, clearance, out, random); break;
    case DecorTheme::Coast: coastDecor(ctx, clearance, out, random); break;
    case DecorTheme::Sky: skyDecor(ctx, clearance, out, random, bounds); break;
  }
  edgeLights(ctx, out);
  handPlaced(ctx, out, random);
  return plan;
}

void buildScenery(const BuildContext& ctx) {
  const float groundY = groundHeight(ctx.path);
  buildGround(ctx, trackBounds(ctx.path), groundY);
  if (ctx.textures == nullptr) return;  // scenery has no colliders: nothing to build without drawing

  const SceneryPlan plan = planScenery(ctx);
  const DecorCollector& out = plan.decor;
  engine::SceneObject& scenery = ctx.world.createObject("Scenery", &ctx.root);
  // Names carry only the first half of the key, so chunks of different layers can share one; do
  // not rely on finding them by name.
  for (const auto& [key, mesh] : out.chunks())
    addMeshObject(ctx, scenery, fmt::format("Scenery{}", key.first), mesh, layerMaterial(ctx, key.second), false,
                  key.second != DecorLayer::Cloud);
}

}  // namespace scenes
