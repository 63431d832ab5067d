#include "scenes/track/hurdle_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "scenes/track/breakaway_post.h"
#include "scenes/track/hurdle_spec.h"
#include "scenes/track/mesh_objects.h"

namespace scenes {
namespace {

using engine::Quat;
using engine::Rgba;
using engine::Vec3;

constexpr float kPostInset = 0.4f;   // post centre inside the road edge
constexpr float kPostHeight = 2.2f;
constexpr float kClearLane = 1.9f;   // half-width of the lane down the middle that stays free
constexpr float kMaxArm = 4.5f;
constexpr float kArmHeight = 0.85f;  // arm centre above the road: chest height of a car
constexpr float kRestAngle = 40;     // degrees from the track direction, turned inwards

void buildOne(const BuildContext& ctx, const HurdlePlacement& h, float sign) {
  const float half = ctx.path.at(h.where.distance).halfWidth;
  const float arm = hurdleArmLength(half);
  const RoadPose p = roadPose(ctx.path, h.where.distance, sign * (half - kPostInset), 0);

  engine::SceneObject& post = ctx.world.createObject("HurdlePost", &ctx.root);
  post.transform().setLocalPosition(p.position + p.sample.up * (kPostHeight * 0.5f));
  post.transform().setLocalRotation(p.rotation);
  // Only the arm is a solid obstacle: a car that clips the bare post knocks it over.
  auto& volume = post.addComponent<engine::BoxCollider>();
  volume.size = {0.5f, kPostHeight, 0.5f};
  volume.isTrigger = true;
  post.addComponent<BreakawayPost>().height = kPostHeight;
  addMeshRenderer(ctx, post, engine::mesh::cylinder(0.25f, kPostHeight, 12, Rgba::hex(0x404448)),
                  plainMaterial(Rgba::white()));

  engine::SceneObject& pivot = ctx.world.createObject("Hurdle", &ctx.root);
  pivot.transform().setLocalPosition(p.position);
  pivot.transform().setLocalRotation(p.rotation);
  auto& marker = pivot.addComponent<HurdleSpec>();
  marker.speed = h.speed;
  marker.kind = h.kind;
  marker.armLength = arm;

  // Arms point inwards at rest, so the hurdle reads as an obstacle even before it spins.
  const float a = kRestAngle * engine::kDegToRad;
  const Vec3 dir{-sign * std::sin(a), 0, std::cos(a)};
  const bool bar = h.kind == HurdleKind::Bar;
  const float length = bar ? 2 * arm : arm;
  engine::SceneObject& armObject = ctx.world.createObject("HurdleArm", &pivot);
  armObject.transform().setLocalPosition(Vec3{0, kArmHeight, 0} + (bar ? Vec3{} : dir * (arm * 0.5f)));
  armObject.transform().setLocalRotation(Quat::lookRotation(dir));
  auto& box = armObject.addComponent<engine::BoxCollider>();
  box.size = {0.35f, 0.9f, length};
  box.movable = true;
  if (ctx.textures != nullptr)
    addMeshRenderer(ctx, armObject, engine::mesh::box({0.35f, 0.9f, length}),
                    texturedMaterial(ctx.textures->hazard, Rgba::white(), {1, length / 1.5f}));
}

}  // namespace

float hurdleRoom(float halfWidth) { return halfWidth - kPostInset - kClearLane; }

// A half-width of 6 gives 3.7 m and 8 is capped at 4.5. Below 3.3 the result is still 1 m, so test
// hurdleRoom against kMinHurdleArm to learn whether a hurdle fits.
float hurdleArmLength(float halfWidth) { return std::clamp(hurdleRoom(halfWidth), kMinHurdleArm, kMaxArm); }

void buildHurdles(const BuildContext& ctx) {
  for (const HurdlePlacement& h : ctx.level.hurdles) {
    if (h.edge != RoadEdge::Right) buildOne(ctx, h, -1);
    if (h.edge != RoadEdge::Left) buildOne(ctx, h, 1);
  }
}

}  // namespace scenes
