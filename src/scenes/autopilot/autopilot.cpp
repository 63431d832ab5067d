#include "scenes/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/track/track_path.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr int kNitroPointer = 3100;   // the autopilot's finger on the nitro button
constexpr float kBehind = 8;          // the projection window around the last known spot
constexpr float kAhead = 40;
constexpr float kLostDistance = 15;
constexpr float kMinLookAhead = 5;
constexpr float kMaxLookAhead = 26;
constexpr float kLookAheadTime = 0.42f;   // seconds of travel the steering aims ahead
constexpr float kSpeedLookAhead = 0.3f;   // seconds of travel the pedals anticipate
constexpr float kStuckSpeed = 1.0f;       // m/s
constexpr float kStuckTime = 2.5f;
constexpr float kReverseTime = 1.5f;
constexpr float kAirborneHeight = 1.4f;   // chassis centre above the road; on its wheels it rides at about 0.6

// Plain radians-based pure pursuit: the arc through the car's rear axle and a point ahead on the
// centreline gives the curvature to steer; the front wheels need atan(curvature * wheelbase).
float pursuitAngle(Vec3 carPos, Vec3 carForward, Vec3 carRight, Vec3 target, float rearOffset, float wheelbase) {
  const Vec3 axle = carPos + carForward * rearOffset;
  const Vec3 to = target - axle;
  const float x = engine::dot(to, carRight);
  const float z = engine::dot(to, carForward);
  const float d2 = std::max(1.0f, x * x + z * z);
  const float curvature = 2 * x / d2;
  return std::atan(curvature * wheelbase) * engine::kRadToDeg;
}

}  // namespace

bool Autopilot::findParts() {
  if (!car) {
    if (auto* own = gameObject().getComponent<platform::VehicleController>()) {
      car = own->handle<platform::VehicleController>();
    } else if (engine::SceneObject* player = world().findWithTag(platform::kPlayerTag)) {
      if (auto* c = player->getComponent<platform::VehicleController>()) car = c->handle<platform::VehicleController>();
    }
  }
  if (!track) {
    if (TrackPath* t = world().findComponent<TrackPath>()) {
      track = t->handle<TrackPath>();
      located_ = false;
    }
  }
  if (!inputs_) inputs_ = platform::DrivingInputs::instance;
  return car && track && inputs_;
}

void Autopilot::replanIfNeeded(const platform::VehicleController& c) {
  if (plannedFor_ == track && plannedSteer_ == c.steerAngle && plannedTop_ == c.maxSpeed) return;
  DriveLimits limits;
  const platform::VehicleDescription& d = c.description;
  limits.wheelbase = d.wheelPositions[0].z - d.wheelPositions[2].z;
  limits.steerAngle = c.steerAngle;
  limits.steerHalfSpeed = d.handling.steerHalfSpeed;
  limits.topSpeed = std::max(10.0f, c.maxSpeed / 3.6f);
  plan_ = planSpeeds(*track, limits);
  plannedFor_ = track;
  plannedSteer_ = c.steerAngle;
  plannedTop_ = c.maxSpeed;
}

float Autopilot::planAt(float distance) const {
  const TrackPath& t = *track;
  const int i = t.indexAt(distance);
  if (i < 0 || plan_.target.empty()) return 0;
  const auto a = static_cast<size_t>(i);
  const size_t b = std::min(a + 1, plan_.target.size() - 1);
  const float span = t.samples[b].distance - t.samples[a].distance;
  const float f = span > 1e-6f ? engine::clamp01((distance - t.samples[a].distance) / span) : 0.0f;
  return engine::lerpf(plan_.target[a], plan_.target[b], f);
}

bool Autopilot::exactAt(float distance) const {
  const int i = track->indexAt(distance);
  return i >= 0 && static_cast<size_t>(i) < plan_.exact.size() && plan_.exact[static_cast<size_t>(i)];
}

float Autopilot::steer(const platform::VehicleController& c, float speed) const {
  const TrackPath& t = *track;
  const platform::VehicleDescription& d = c.description;
  const float wheelbase = d.wheelPositions[0].z - d.wheelPositions[2].z;
  const float look = engine::clampf(kMinLookAhead + kLookAheadTime * speed, kMinLookAhead, kMaxLookAhead);
  const Vec3 target = t.at(progress_ + look).position;
  const engine::Transform& tr = c.transform();
  Vec3 forward = tr.forward(), right = tr.right();
  forward = engine::normalize(Vec3{forward.x, 0, forward.z});
  right = engine::normalize(Vec3{right.x, 0, right.z});
  const Vec3 pos{tr.position().x, 0, tr.position().z};
  const Vec3 aim{target.x, 0, target.z};
  const float angle = pursuitAngle(pos, forward, right, aim, d.wheelPositions[2].z, wheelbase);
  DriveLimits l;
  l.steerAngle = c.steerAngle;
  l.steerHalfSpeed = d.handling.steerHalfSpeed;
  const float reach = steerLimit(l, std::fabs(speed));
  return reach > 1e-4f ? engine::clampf(angle / reach, -1, 1) : 0.0f;
}

void Autopilot::pedals(platform::DrivingInputs& in, float speed, float want, bool exact) {
  // Gas in proportion just under the target (so it holds the speed there); a little over it
  // coasts, more brakes. A jump's run-up brakes sooner: its speed has to be right.
  const float error = want - speed;
  const float brakeBelow = exact ? -0.3f : -0.8f;
  const float gas = error >= brakeBelow ? engine::clamp01(0.25f + 0.6f * error) : 0.0f;
  const float brake = error < brakeBelow ? engine::clamp01(-0.3f * error) : 0.0f;
  in.setAnalogPedals(gas, brake);
}

void Autopilot::nitro(platform::DrivingInputs& in, const platform::VehicleController& c, float speed) {
  engine::Button* button = in.nitro.get();
  if (nitroHeld_ && (button == nullptr || !button->isPressed())) nitroHeld_ = false;  // the game let go of it
  bool want = useNitro && button != nullptr && !airborne_;
  if (want) {
    // Only where the plan stays flat out for the whole braking distance and a bit more.
    const float horizon = speed * speed / (2 * 8.0f) + 60;
    for (float d = progress_; d < progress_ + horizon && want; d += 4)
      want = planAt(d) >= c.maxSpeed / 3.6f - 0.5f && !exactAt(d);
  }
  if (want && !nitroHeld_) nitroHeld_ = button->press(kNitroPointer);
  if (!want && nitroHeld_) releaseNitro();
}

void Autopilot::releaseNitro() {
  if (nitroHeld_)
    if (platform::DrivingInputs* in = inputs_.get())
      if (engine::Button* b = in->nitro.get()) b->release(kNitroPointer);
  nitroHeld_ = false;
}

bool Autopilot::recovering(platform::DrivingInputs& in, float speed, float dt) {
  if (reverseFor_ > 0) {
    reverseFor_ -= dt;
    in.setAnalogPedals(0, 1);
    in.setAnalogSteer(0);
    return true;
  }
  // A car held against something (a barrier, a hurdle) backs off and tries again.
  const bool pushing = target_ > 3 && std::fabs(speed) < kStuckSpeed && car->canControl && car->enabled();
  stuckFor_ = pushing ? stuckFor_ + dt : 0;
  if (stuckFor_ > kStuckTime) {
    stuckFor_ = 0;
    reverseFor_ = kReverseTime;
  }
  return false;
}

void Autopilot::FixedUpdate() {
  if (!findParts()) return;
  platform::VehicleController& c = *car;
  platform::DrivingInputs& in = *inputs_;
  const TrackPath& t = *track;
  if (t.samples.size() < 2) return;
  replanIfNeeded(c);
  const Vec3 pos = c.transform().position();
  if (located_) progress_ = t.project(pos, progress_ - kBehind, progress_ + kAhead);
  // A car put somewhere else (a revive at a checkpoint, a restart) is looked for along the whole track.
  if (!located_ || engine::distance(t.at(progress_).position, pos) > kLostDistance) progress_ = t.project(pos, 0, t.length());
  located_ = true;

  const float speed = c.currentSpeed() / 3.6f;
  const float dt = engine::Time::kFixedDeltaTime;
  // Judged from the road rather than the wheels: a car standing on its wheels rides this high.
  const TrackSample here = t.at(progress_);
  airborne_ = !here.road || engine::dot(pos - here.position, here.up) > kAirborneHeight;
  target_ = planAt(progress_ + std::max(0.0f, speed) * kSpeedLookAhead);
  const bool exact = exactAt(progress_);
  if (recovering(in, speed, dt)) {
    releaseNitro();
    return;
  }
  // In the air the wheels do nothing; keep them straight for the landing.
  in.setAnalogSteer(airborne_ ? 0.0f : steer(c, speed));
  pedals(in, speed, target_, exact);
  nitro(in, c, speed);
}

void Autopilot::OnDisable() {
  releaseNitro();
  if (platform::DrivingInputs* in = inputs_.get()) in->clearAnalog();
}

}  // namespace scenes
