/*
 * The trigger callback records the standing pose, foot and fall axis once, and each later update
 * rebuilds the pose from that record and the fall's progress, so rounding errors don't pile up
 * from frame to frame.
 */
#include "scenes/track/breakaway_post.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace scenes {

void BreakawayPost::OnTriggerEnter(engine::SceneObject& other) {
  if (broken_ || !other.compareTag(platform::kPlayerTag)) return;
  auto* car = other.getComponent<platform::VehicleController>();
  if (car == nullptr) return;
  broken_ = true;
  const engine::Vec3 velocity = car->velocity();
  car->setVelocity(velocity * speedKept);
  // Tip over along the car's travel, pivoting on the foot of the post.
  engine::Vec3 travel{velocity.x, 0, velocity.z};
  // A car with almost no horizontal speed gives no direction to normalise, so the post's own
  // forward stands in.
  if (engine::length(travel) < 1e-3f) travel = transform().forward();
  travel = engine::normalize(travel);
  const engine::Vec3 up = transform().up();
  // Up (0,1,0) crossed with travel (0,0,1) gives (1,0,0), about which a positive angle tips the
  // top towards travel.
  fallAxis_ = engine::normalize(engine::cross(up, travel));
  standing_ = transform().rotation();
  centreAbove_ = up * (0.5f * height);
  foot_ = transform().position() - centreAbove_;
  if (auto* volume = gameObject().getComponent<engine::BoxCollider>()) volume->setEnabled(false);
}

void BreakawayPost::Update() {
  if (!broken_ || fallen_ >= 1.0f) return;
  // With fallSeconds 0.4, after 0.2 s fallen_ is 0.5 and the angle 85 * 0.25 = 21.25 degrees.
  fallen_ = std::min(1.0f, fallen_ + world().time().deltaTime / std::max(fallSeconds, 1e-3f));
  // Eases in like a falling body, ending flat on the ground.
  const float angle = 85.0f * fallen_ * fallen_;
  const engine::Quat tip = engine::Quat::axisAngle(fallAxis_, angle);
  // The tip multiplies from the left because its axis is in world space.
  transform().setRotation(tip * standing_);
  transform().setPosition(foot_ + tip * centreAbove_);
}

}  // namespace scenes
