/*
 * Runs a small state machine over the player car: watching, fading to black, fading back. While
 * idle, watch keeps the road guide informed and adds up tipped and stuck time; a full count calls
 * Recover, which only starts the fade. The car is moved by placeCar once the cover is fully
 * opaque, so the jump is hidden. Nothing advances while there is no car or no road.
 */
#include "game/driving/car_recovery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dynamics.h"

namespace game {

engine::Handle<CarRecovery> CarRecovery::instance;

namespace {
// Up closer to level than this (the cosine of about 70 degrees) is on its wheels.
constexpr float kUprightCos = 0.35f;
constexpr float kGasHeld = 0.5f;
}  // namespace

void CarRecovery::Awake() {
  instance = handle<CarRecovery>();
  setCover(0);
}

platform::VehicleController* CarRecovery::car() {
  return platform::playerVehicle(world(), car_);
}

bool CarRecovery::mayAct() const { return road != nullptr && (!allowed || allowed()); }

void CarRecovery::Recover() {
  if (recovering() || !mayAct() || car() == nullptr) return;
  phase_ = Phase::FadingOut;
  phaseTime_ = 0;
}

void CarRecovery::Update() {
  platform::VehicleController* vc = car();
  if (vc == nullptr || road == nullptr) return;
  const float dt = world().time().deltaTime;
  switch (phase_) {
    case Phase::Idle:
      watch(*vc, dt);
      return;
    case Phase::FadingOut:
      phaseTime_ += dt;
      // With the default 0.35 s, 0.07 s into the fade gives alpha 0.2; the min absorbs the
      // overshoot of the last frame.
      setCover(std::min(1.0f, phaseTime_ / fadeSeconds));
      if (phaseTime_ < fadeSeconds) return;
      // mayAct is not asked again here, so a recovery that has begun runs to its end even if
      // allowed turns false during the fade.
      placeCar(*vc);
      phase_ = Phase::FadingIn;
      phaseTime_ = 0;
      return;
    case Phase::FadingIn:
      phaseTime_ += dt;
      setCover(std::max(0.0f, 1.0f - phaseTime_ / fadeSeconds));
      if (phaseTime_ >= fadeSeconds) phase_ = Phase::Idle;
      return;
  }
}

void CarRecovery::watch(platform::VehicleController& vc, float dt) {
  const engine::Vec3 at = vc.transform().position();
  // Comes before the mayAct check so the guide keeps up with the car even while recovery is
  // barred.
  road->follow(at);
  const bool inside = road->inBounds(at);
  if (inside) reported_ = false;
  if (!mayAct()) {
    // Time gathered before the ban must not trigger a recovery the moment it is lifted.
    tippedFor_ = stuckFor_ = 0;
    return;
  }
  // An exit during a ban returns above without setting reported_, so it is still acted on once
  // acting is allowed.
  if (!inside && !reported_) {
    reported_ = true;
    if (leftMap) {
      leftMap();
    } else {
      Recover();
    }
    return;
  }
  const float speed = std::fabs(vc.currentSpeed());
  // The dot product is the cosine of the tilt: 1 upright, 0 on its side, -1 on the roof. One frame
  // upright or too fast restarts the count from zero.
  const bool tipped = engine::dot(vc.transform().rotation() * engine::Vec3::up(), engine::Vec3::up()) < kUprightCos;
  tippedFor_ = tipped && speed < tippedBelowKmh ? tippedFor_ + dt : 0.0f;

  const platform::DrivingInputs* in = platform::DrivingInputs::instance.get();
  const platform::VehicleDynamics* dynamics = vc.dynamics();
  const bool driving = vc.canControl && vc.enabled() && dynamics != nullptr && dynamics->engineRunning();
  // A car that cannot answer the gas, with its engine off or control taken away, does not count as
  // stuck.
  const bool pushing = driving && in != nullptr && in->gasValue() > kGasHeld;
  stuckFor_ = pushing && speed < stuckBelowKmh ? stuckFor_ + dt : 0.0f;

  if (tippedFor_ >= tippedSeconds || stuckFor_ >= stuckSeconds) Recover();
}

void CarRecovery::placeCar(platform::VehicleController& vc) {
  tippedFor_ = stuckFor_ = 0;
  const std::optional<engine::PhysicsPose> pose = road->placeBehind(vc.transform().position());
  // Without a pose the car stays where it is and is not counted, but the screen still fades back
  // in.
  if (!pose) return;
  vc.setKinematic(true);
  vc.moveTo(pose->position, pose->rotation);
  vc.setKinematic(false);
  vc.setCurrentSpeed(0);
  ++recoveries_;
}

void CarRecovery::setCover(float alpha) {
  engine::Image* cover = fade.get();
  if (cover == nullptr) return;
  cover->setColor(cover->color().withAlpha(alpha));
  // At alpha 0 the cover object is switched off altogether; Awake uses this to start with it
  // hidden.
  cover->gameObject().setActive(alpha > 0.0f);
}

}  // namespace game
