/*
 * Turns each water or pit prop into a flat strip on the ground beside the road and a row of
 * "gameover" volumes over it. Both are worked out from the same distances along the centreline and
 * the same inner and outer offsets, so a change to one has to be made to the other. The drawn
 * strip bends with the road, while the volumes are straight boxes.
 */
#include "scenes/track/hazard_objects.h"
#include "scenes/track/scenery_objects.h"

#include <algorithm>
#include <cmath>

#include "scenes/track/extrusion.h"
#include "scenes/track/mesh_objects.h"

namespace scenes {
namespace {

using engine::Quat;
using engine::Rgba;
using engine::Vec3;

constexpr float kGroundLift = 0.07f;  // above the ground plane, so it wins the depth test
constexpr float kVolumeLength = 20;   // a curving stretch is covered by volumes this long
constexpr float kVolumeHeight = 5;

struct HazardLook {
  PropKind kind;
  const char* name;
  float length;
  float width;
  Rgba color;
};
constexpr HazardLook kLooks[] = {
    {PropKind::Water, "Water", 60, 24, Rgba::hex(0x2f77b8)},
    {PropKind::Pit, "Pit", 40, 10, Rgba::hex(0x1c1612)},
};

const HazardLook& lookOf(PropKind k) { return k == PropKind::Pit ? kLooks[1] : kLooks[0]; }

// The centreline between two distances, laid flat on the ground.
Path groundPath(const TrackPath& path, float from, float to) {
  Path out;
  const float ground = groundHeight(path);
  // Frames are at most 4 m apart, and at least one step guarantees the two frames extrude needs.
  const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / 4.0f)));
  for (int i = 0; i <= steps; ++i) {
    const float d = engine::lerpf(from, to, static_cast<float>(i) / static_cast<float>(steps));
    const TrackSample s = path.at(d);
    PathFrame f;
    // Dropping the height before normalising keeps the strip level and its width true where the
    // road climbs.
    f.forward = engine::normalize(Vec3{s.forward.x, 0, s.forward.z});
    f.right = engine::cross(Vec3::up(), f.forward);
    f.position = {s.position.x, ground + kGroundLift, s.position.z};
    f.distance = d;
    out.push_back(f);
  }
  return out;
}

// sign is -1 for the left side of the road and 1 for the right. A zero length or width in the prop
// takes the kind's default.
void buildOne(const BuildContext& ctx, const PropSpec& prop, float sign) {
  const HazardLook& look = lookOf(prop.kind);
  const float length = prop.length > 0 ? prop.length : look.length;
  const float width = prop.width > 0 ? prop.width : look.width;
  const float from = prop.where.distance, to = from + length;
  // The road's width is read once, at the start, so the inner edge keeps this offset even if the
  // road changes width further on.
  const float inner = ctx.path.at(from).halfWidth + prop.away;
  const float outer = inner + width;
  // A top face runs from its left edge to its right edge.
  const engine::Vec2 a{sign < 0 ? -outer : inner, 0}, b{sign < 0 ? -inner : outer, 0};
  const Path ground = groundPath(ctx.path, from, to);
  Profile surface{{{a, b, Rgba::white(), 0, width / 8}}};
  engine::Material material = plainMaterial(look.color);
  if (prop.kind == PropKind::Water) {
    material.specular = 0.8f;
    material.emission = Rgba::hex(0x0a1a2a);
  }
  addMeshObject(ctx, ctx.root, look.name, extrude(surface, ground, {0.125f}), material, false, false);
  if (prop.kind == PropKind::Pit && ctx.textures != nullptr) {
    const float edge = sign < 0 ? -inner : inner;
    // The rim starts at the inner edge and runs 0.8 m outwards, 2 cm above the surface. min and
    // max keep it running left to right on both sides, so it faces up: with inner 8 on the left it
    // goes from -8.8 to -8.
    Profile rim{{{{std::min(edge, edge + sign * 0.8f), 0.02f}, {std::max(edge, edge + sign * 0.8f), 0.02f},
                          Rgba::white(), 0, 1}}};
    addMeshObject(ctx, ctx.root, "PitRim", extrude(rim, ground, {0.5f}),
                  texturedMaterial(ctx.textures->hazard), false, false);
  }
  // A 50 m hazard is split into three volumes of about 16.7 m, none longer than kVolumeLength.
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / kVolumeLength)));
  const float step = length / static_cast<float>(pieces);
  const float groundY = groundHeight(ctx.path);
  for (int i = 0; i < pieces; ++i) {
    const float mid = from + step * (static_cast<float>(i) + 0.5f);
    const TrackSample s = ctx.path.at(mid);
    const Vec3 flat = engine::normalize(Vec3{s.forward.x, 0, s.forward.z});
    const Vec3 right = engine::cross(Vec3::up(), flat);
    const Vec3 centre = Vec3{s.position.x, groundY + 1.0f, s.position.z} +
                         right * (sign * (inner + outer) * 0.5f);
    // The extra metre makes neighbouring boxes overlap, closing the wedges that would open between
    // them on the outside of a bend.
    addVolume(ctx, look.name, "gameover", centre, Quat::lookRotation(flat), {width, kVolumeHeight, step + 1.0f});
  }
}

}  // namespace

void buildHazards(const BuildContext& ctx) {
  for (const PropSpec& p : ctx.level.props) {
    if (p.kind != PropKind::Water && p.kind != PropKind::Pit) continue;
    // An edge of Both passes both tests and builds the hazard twice, once per side.
    if (p.edge != RoadEdge::Right) buildOne(ctx, p, -1);
    if (p.edge != RoadEdge::Left) buildOne(ctx, p, 1);
  }
}

}  // namespace scenes
