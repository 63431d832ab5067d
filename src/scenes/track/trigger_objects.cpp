/*
 * Turns distances along the track into the objects the game reacts to: the spawn marker,
 * checkpoint, finish, speed zone and enabler volumes, nitro pickups and the net under the map. The
 * builders work independently, reading the level's placements and the finished centreline from the
 * context and hanging their objects under the level root. Most volumes come from one helper that
 * spans the road; visible gates and strips are then modelled in that volume's own space, so its
 * height above the road must agree with the offset the builders use.
 */
#include "scenes/track/trigger_objects.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/render/mesh_builder.h"
#include "game/scene_refs/object_names.h"
#include "scenes/track/mesh_objects.h"

namespace scenes {
namespace {

using engine::Mat4;
using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;
namespace mesh = engine::mesh;

constexpr float kSpawnHeight = 1.0f;      // chassis centre above the road: the car drops onto its wheels
constexpr float kVolumeHeight = 6.0f;
constexpr float kVolumeDepth = 2.0f;
constexpr float kVolumeOverhang = 1.5f;   // past each road edge, so a car on the kerb still counts
constexpr float kFallMargin = 400.0f;     // beyond the track's bounds
// For a racing track this counts from height 0 instead.
constexpr float kFallBelow = 20.0f;       // under the lowest road

// A volume standing on the road across its full width.
engine::SceneObject& acrossRoad(const BuildContext& ctx, std::string name, std::string tag, float distance,
                                float depth = kVolumeDepth) {
  // Centred 2.5 m up, the 6 m box reaches from 0.5 m under the surface to 5.5 m above it, leaving
  // no gap beneath.
  const RoadPose p = roadPose(ctx.path, distance, 0, kVolumeHeight * 0.5f - 0.5f);
  // A half width of 6 gives a box 15 m wide.
  return addVolume(ctx, std::move(name), std::move(tag), p.position, p.rotation,
                   {2 * (p.sample.halfWidth + kVolumeOverhang), kVolumeHeight, depth});
}

void add(MeshData& into, const MeshData& part, Vec3 at) { into.append(part, Mat4::trs(at, Quat::identity(), Vec3::one())); }

// Two posts and a banner over the road, in the volume's own space (origin mid-height).
MeshData gate(float halfWidth, float postSize, float height, Rgba post, Rgba banner, float base) {
  MeshData m;
  // Post centres stand one post size outside the road edge, so even their inner faces leave the
  // full driving width free.
  for (const float side : {-1.0f, 1.0f})
    add(m, mesh::box({postSize, height, postSize}, post), {side * (halfWidth + postSize), base + height * 0.5f, 0});
  // The banner ends flush with the posts' outer faces and tops; a 4.5 m gate therefore leaves 3.6
  // m of headroom.
  add(m, mesh::box({2 * (halfWidth + postSize * 1.5f), 0.9f, 0.3f}, banner), {0, base + height - 0.45f, 0});
  return m;
}

// A strip painted on the road, in the volume's space.
MeshData roadStrip(float halfWidth, float length, float base, Rgba color) {
  MeshData m;
  // The underside floats 1 cm above the road, so the two surfaces don't flicker through each
  // other.
  add(m, mesh::box({2 * halfWidth, 0.04f, length}, color), {0, base + 0.03f, 0});
  return m;
}

}  // namespace

void buildSpawnPoint(const BuildContext& ctx) {
  const TrackSample s = ctx.path.at(ctx.level.spawn.distance);
  engine::SceneObject& o = ctx.world.createObject(std::string(game::names::kSpawnPoint), &ctx.root);
  // The sideways shift follows the road's own right, so it stays on a banked surface, while the
  // lift is straight up.
  o.transform().setLocalPosition(s.position + s.right * ctx.level.spawn.side + Vec3::up() * kSpawnHeight);
  // Level, whatever the road does there: the car is dropped, not placed on a slope.
  const Vec3 flat = engine::normalize(Vec3{s.forward.x, 0, s.forward.z});
  o.transform().setLocalRotation(Quat::lookRotation(flat));
}

void buildCheckpoints(const BuildContext& ctx) {
  // The road surface seen from the volume's centre, -2.5: the lift in acrossRoad negated. Change
  // one without the other, here or in the finish and speed zones, and the meshes float or sink.
  const float base = -(kVolumeHeight * 0.5f - 0.5f);
  for (size_t i = 0; i < ctx.level.checkpoints.size(); ++i) {
    const float d = ctx.level.checkpoints[i].distance;
    engine::SceneObject& cp = acrossRoad(ctx, fmt::format("checkpoint{}", i), "checkpoint", d);
    const float half = ctx.path.at(d).halfWidth;
    addMeshObject(ctx, cp, "CheckpointGate", gate(half, 0.35f, 4.5f, Rgba::hex(0xe8e8e8), Rgba::hex(0x2a7de1), base),
                  plainMaterial(Rgba::white()), false);
  }
}

void buildNitroPickups(const BuildContext& ctx) {
  // One mesh, modelled around the pickup's centre, serves every pickup.
  MeshData canister = mesh::cylinder(0.32f, 1.0f, 16, Rgba::hex(0x2f7dff));
  add(canister, mesh::cylinder(0.2f, 0.25f, 12, Rgba::hex(0xd8d8d8)), {0, 0.6f, 0});
  add(canister, mesh::box({0.7f, 0.12f, 0.7f}, Rgba::hex(0xffd23a)), {0, 0.1f, 0});
  for (size_t i = 0; i < ctx.level.nitro.size(); ++i) {
    const Placement& n = ctx.level.nitro[i];
    const RoadPose p = roadPose(ctx.path, n.distance, n.side, 1.1f);
    engine::SceneObject& o = addVolume(ctx, "NosPickup", std::string(game::names::kNitro), p.position, p.rotation, {2.6f, 2.6f, 2.6f});
    addMeshRenderer(ctx, o, canister, glowingMaterial(Rgba::white(), Rgba::hex(0x1a3a8a)));
  }
}

void buildFinish(const BuildContext& ctx) {
  const float d = ctx.level.finish.distance;
  const float base = -(kVolumeHeight * 0.5f - 0.5f);
  engine::SceneObject& finish = acrossRoad(ctx, "Finish", "Finish", d);
  const float half = ctx.path.at(d).halfWidth;
  // The arch and line need the shared checker texture; without it the finish volume and camera
  // marker are still made.
  if (ctx.textures != nullptr) {
    addMeshObject(ctx, finish, "FinishArch", gate(half, 0.8f, 6.5f, Rgba::hex(0x303030), Rgba::white(), base),
                  texturedMaterial(ctx.textures->checker, Rgba::white(), {4, 1}), false);
    // Tiling grows with the road: a half width of 6 gives 4.8 repeats over 12 m, 2.5 m each, as
    // long as the strip.
    addMeshObject(ctx, finish, "FinishLine", roadStrip(half, 2.5f, base, Rgba::white()),
                  texturedMaterial(ctx.textures->checker, Rgba::white(), {half * 0.8f, 1}), false, false);
  }
  // Ahead of the line and off to the side, at head height, looking back at the crossing.
  const RoadPose line = roadPose(ctx.path, d, 0, 1.0f);
  // The lookup clamps to the track, so with less than 14 m of road after the line the camera
  // stands beside the track's end.
  const TrackSample ahead = ctx.path.at(d + 14);
  const Vec3 cam = ahead.position + ahead.right * (ahead.halfWidth + 6) + Vec3::up() * 3.5f;
  engine::SceneObject& c = ctx.world.createObject("FinishCameraPos", &ctx.root);
  c.setTag("FinishCameraPos");
  c.transform().setLocalPosition(cam);
  c.transform().setLocalRotation(Quat::lookRotation(line.position - cam));
}

void buildSpeedZones(const BuildContext& ctx) {
  const float base = -(kVolumeHeight * 0.5f - 0.5f);
  // Every zone reuses the same two object names, so a name alone doesn't identify a zone.
  for (const SpeedZone& z : ctx.level.speedZones) {
    engine::SceneObject& in = acrossRoad(ctx, "TriggerEnter", "Untagged", z.start.distance);
    engine::SceneObject& out = acrossRoad(ctx, "TriggerExit", "Untagged", z.end.distance);
    const float hin = ctx.path.at(z.start.distance).halfWidth;
    const float hout = ctx.path.at(z.end.distance).halfWidth;
    addMeshObject(ctx, in, "ZoneStartStrip", roadStrip(hin, 1.5f, base, Rgba::white()),
                  glowingMaterial(Rgba::hex(0x30d060), Rgba::hex(0x105020)), false, false);
    addMeshObject(ctx, out, "ZoneEndStrip", roadStrip(hout, 1.5f, base, Rgba::white()),
                  glowingMaterial(Rgba::hex(0xe04030), Rgba::hex(0x501010)), false, false);
  }
}

void buildEnablers(const BuildContext& ctx) {
  // Only the distance counts: the volume covers the full width, and nothing is drawn.
  for (const Placement& e : ctx.level.enablers) acrossRoad(ctx, "Enabler", "Enabler", e.distance);
}

void buildFallVolume(const BuildContext& ctx) {
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // Starting inside out lets the first sample set both corners; the path must have at least one.
  Vec3 hi = -lo;
  for (const TrackSample& s : ctx.path.samples) {
    lo = {std::min(lo.x, s.position.x), std::min(lo.y, s.position.y), std::min(lo.z, s.position.z)};
    hi = {std::max(hi.x, s.position.x), std::max(hi.y, s.position.y), std::max(hi.z, s.position.z)};
  }
  // Racing roads sit on the ground: their net is below it, for a car that falls through the world.
  const float top = ctx.stunt() ? lo.y - kFallBelow : -kFallBelow;
  constexpr float kThickness = 10;
  // The slab hangs below its top: with the lowest stunt road at 50, it fills heights 20 to 30.
  addVolume(ctx, "FallVolume", "gameover", {(lo.x + hi.x) * 0.5f, top - kThickness * 0.5f, (lo.z + hi.z) * 0.5f},
            Quat::identity(), {hi.x - lo.x + 2 * kFallMargin, kThickness, hi.z - lo.z + 2 * kFallMargin});
}

}  // namespace scenes
