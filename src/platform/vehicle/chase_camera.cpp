/*
 * Places the camera behind and above the car once per frame. LateUpdate and snap both find the
 * target and hand it to track, which eases heading, distance, field of view and aim towards values
 * taken from the car's motion, then lets keepClear shorten the result where scenery is in the way.
 * Start has to run before track, because it records the starting distance that later changes are
 * measured against; both callers make sure of that.
 */
#include "platform/vehicle/chase_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {

namespace {

constexpr float kPivotHeight = 1.2f;  // the swept sphere starts this far above the car's centre
constexpr float kAimHeight = 0.8f;
constexpr float kKickSeconds = 0.3f;
constexpr float kKickDrop = 0.5f;  // metres at full strength
constexpr float kPi = 3.14159265f;

engine::Vec3 flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

engine::SceneObject* ChaseCamera::findTarget() { return playerCar(world(), target); }

// Runs its body once, however often it is called, so a later call cannot take a distance already
// raised by the game as the resting one.
void ChaseCamera::Start() {
  if (started_) return;
  started_ = true;
  restDistance_ = distance;
  followDistance_ = distance;
}

// A kick during a running dip restarts it and keeps the stronger of the two strengths; after the
// dip has ended, the old strength no longer counts.
void ChaseCamera::kick(float strength) {
  if (!landingKick) return;
  kickStrength_ = std::max(kickTime_ >= 0 ? kickStrength_ : 0.0f, std::clamp(strength, 0.0f, 1.0f));
  kickTime_ = 0;
}

void ChaseCamera::snap() {
  Start();
  if (engine::SceneObject* t = findTarget()) {
    track(*t, 0, true);
    placed_ = true;
  }
}

void ChaseCamera::LateUpdate() {
  if (!follow) return;
  Start();
  engine::SceneObject* t = findTarget();
  if (t == nullptr) return;
  // The first frame with a car puts the camera straight behind it; later ones follow.
  track(*t, world().time().unscaledDeltaTime, !placed_);
  placed_ = true;
}

void ChaseCamera::track(engine::SceneObject& car, float dt, bool jump) {
  // The exponential makes the easing independent of frame rate: with stiffness 6, a 1/60 s frame
  // covers about 9.5% of the gap. A jump covers all of it.
  const float k = jump ? 1.0f : 1.0f - std::exp(-stiffness * dt);
  // Heading only: the camera stays level when the car pitches over a ramp or rolls in a bank.
  const engine::Vec3 carForward = flat(car.transform().forward());
  if (engine::length(carForward) > 1e-3f) {
    heading_ = engine::normalize(engine::lerp(heading_, engine::normalize(carForward), k));
    // Blending opposite headings can cancel out to almost nothing, so the car's own heading takes
    // over.
    if (engine::length(heading_) < 1e-3f) heading_ = engine::normalize(carForward);
  }

  const auto* body = car.getComponent<VehicleController>();
  const engine::Vec3 velocity = body != nullptr ? body->velocity() : engine::Vec3{};
  const float kmh = engine::length(velocity) * 3.6f;
  const float fast = std::clamp(kmh / fullViewKmh, 0.0f, 1.0f);
  // A distance raised from 7.5 to 9.5 gives a raise of 2: 0.3 m more distance and 4 degrees more
  // view. A lowered distance counts in full and leaves the view alone.
  const float raise = distance - restDistance_;
  const float wantedDistance =
      restDistance_ * (1.0f + speedStretch * fast) + (raise > 0 ? raise * pullBackShare : raise);
  followDistance_ = engine::lerpf(followDistance_, wantedDistance, k);
  const float wantedView = baseFieldOfView + speedFieldOfView * fast + viewPerPullBack * std::max(0.0f, raise);
  fieldOfView_ = engine::lerpf(fieldOfView_, wantedView, k);
  if (auto* camera = gameObject().getComponent<engine::Camera>()) camera->fieldOfView = fieldOfView_;

  const float drop = std::clamp(-velocity.y * lookDropPerFall, 0.0f, maxLookDrop);
  lookDrop_ = engine::lerpf(lookDrop_, drop, k);

  float dip = 0;
  if (kickTime_ >= 0) {
    kickTime_ += dt;
    if (kickTime_ >= kKickSeconds || !landingKick) {
      kickTime_ = -1;
    } else {
      // Half a sine wave: no offset at the start, deepest at 0.15 s, back to none at 0.3 s. The
      // dip lowers camera and aim alike, so the view sinks without tilting.
      dip = kKickDrop * kickStrength_ * std::sin(kPi * kickTime_ / kKickSeconds);
    }
  }

  const engine::Vec3 carPos = car.transform().position();
  const engine::Vec3 up = engine::Vec3::up();
  const engine::Vec3 pivot = carPos + up * kPivotHeight;
  const engine::Vec3 wanted = carPos - heading_ * followDistance_ + up * (height - dip);
  transform().setPosition(keepClear(car, pivot, wanted, dt, jump));
  transform().lookAt(carPos + heading_ * lookAhead + up * (kAimHeight - lookDrop_ - dip));
}

engine::Vec3 ChaseCamera::keepClear(engine::SceneObject& car, engine::Vec3 pivot, engine::Vec3 wanted, float dt,
                                    bool jump) {
  const auto* physics = world().service<engine::PhysicsWorld>();
  const float full = engine::distance(pivot, wanted);
  if (physics == nullptr || full < 1e-3f) return wanted;
  const engine::Vec3 dir = (wanted - pivot) * (1.0f / full);
  engine::RaycastOptions options;
  // The sweep starts just above the car, so its own chassis must not count as an obstacle.
  if (const auto* vc = car.getComponent<VehicleController>()) options.ignore = vc->body();
  float allowed = full;
  if (const auto hit = physics->sphereCast(pivot, wanted, clearance, options)) allowed = hit->distance;
  // In at once when something is in the way; back out smoothly once it is not.
  if (allowed < full) {
    // A nearer obstacle takes effect at once, but a farther one only lets the camera out at
    // returnSpeed: from 3 m with 5 m allowed, a 0.1 s step reaches 3.6 m.
    reach_ = reach_ >= 0 && !jump ? std::min(allowed, reach_ + returnSpeed * dt) : allowed;
  } else if (reach_ >= 0) {
    reach_ = jump ? full : reach_ + returnSpeed * dt;
    if (reach_ >= full) reach_ = -1;
  }
  return reach_ >= 0 ? pivot + dir * std::min(reach_, full) : wanted;
}

}  // namespace platform
