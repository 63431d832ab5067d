/*
 * Connects the car component to its VehicleDynamics, which exists only between buildBody and
 * releaseBody. Each fixed step copies the public settings into the dynamics and then passes on the
 * driver's input; each late update reads the wheel poses and speed back for the visuals and the
 * engine sound. Without dynamics the calls do nothing or return zero, false, null or empty events.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/vehicle_dynamics.h"

namespace platform {

// Constructor and destructor are defined here because the unique_ptr needs the complete
// VehicleDynamics type, which the header only declares.
VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

bool VehicleController::buildBody(engine::PhysicsWorld& world, const engine::PhysicsPose& pose) {
  dynamics_ = VehicleDynamics::create(world, description, pose, gameObject().id());
  if (!dynamics_) return false;
  // Applied at once, so the new body does not wait for the first fixed step to get the limits and
  // the enabled state.
  applySettings();
  // The scene may ask for a kinematic car before it is first shown.
  if (isKinematic()) dynamics_->chassis().setKinematic(true);
  return true;
}

void VehicleController::releaseBody() { dynamics_.reset(); }

engine::PhysicsBody* VehicleController::body() const { return dynamics_ ? &dynamics_->chassis() : nullptr; }

// Needs dynamics_ to be set; both callers check first. Values are limited on the way in, so a
// steerAngle of 95 arrives as 80 and a negative torque as 0, while the public fields keep what the
// game wrote.
void VehicleController::applySettings() {
  VehicleDynamics& d = *dynamics_;
  if (d.maxSpeedKmh() != maxSpeed) d.setMaxSpeedKmh(std::max(0.0f, maxSpeed));
  if (d.steerAngleDeg() != steerAngle) d.setSteerAngleDeg(std::clamp(steerAngle, 0.0f, 80.0f));
  if (d.maxEngineTorque() != maxEngineTorque) d.setMaxEngineTorque(std::max(0.0f, maxEngineTorque));
  d.setCanControl(canControl);
  d.setEnabled(enabled());
}

void VehicleController::OnEnable() {
  RigidBody::OnEnable();
  if (dynamics_) dynamics_->setEnabled(true);
}

void VehicleController::OnDisable() {
  RigidBody::OnDisable();
  if (dynamics_) {
    dynamics_->setEnabled(false);
    // Clears the pedals and steering, so the last input does not stay applied while the component
    // is off.
    dynamics_->setInput(0, 0, 0, 0);
  }
}

void VehicleController::FixedUpdate() {
  if (!dynamics_) return;
  applySettings();
  const DrivingInputs* in = DrivingInputs::instance.get();
  if (in != nullptr && canControl) {
    dynamics_->setInput(in->gasValue(), in->brakeValue(), in->steerValue(), in->handbrakeHeld() ? 1.0f : 0.0f);
  } else {
    // Zero input has to be sent explicitly, or the dynamics would be left with the previous step's
    // pedals.
    dynamics_->setInput(0, 0, 0, 0);
  }
}

void VehicleController::LateUpdate() {
  if (!dynamics_) return;
  for (int i = 0; i < kWheelCount; ++i) {
    engine::SceneObject* w = wheels[static_cast<size_t>(i)].get();
    if (w == nullptr) continue;
    const engine::PhysicsPose p = dynamics_->wheelPose(static_cast<Wheel>(i));
    w->transform().setPosition(p.position);
    w->transform().setRotation(p.rotation);
  }
  if (engine::AudioSource* sound = engineSound.get()) {
    // The note rises with speed; smoothed so gear-less acceleration still sounds like revs.
    const float top = std::max(40.0f, maxSpeed);
    // Pitch runs from 0.7 at rest to 2.3 at top speed: 120 km/h with a limit of 240 gives 1.5.
    // Reversing raises it too, and the floor of 40 keeps the division away from zero.
    const float target = 0.7f + 1.6f * std::min(1.0f, std::fabs(currentSpeed()) / top);
    // The cap of 1 stops a long frame from overshooting the target: 0.25 s would otherwise give a
    // factor of 1.5.
    enginePitch_ += (target - enginePitch_) * std::min(1.0f, 6.0f * world().time().unscaledDeltaTime);
    sound->setPitch(enginePitch_);
  }
}

float VehicleController::currentSpeed() const { return dynamics_ ? dynamics_->currentSpeedKmh() : 0.0f; }

void VehicleController::setCurrentSpeed(float kmh) {
  if (dynamics_) dynamics_->setCurrentSpeedKmh(kmh);
}

void VehicleController::killEngine() {
  if (dynamics_) dynamics_->killEngine();
}

bool VehicleController::wheelGrounded(Wheel wheel) const { return dynamics_ && dynamics_->wheelGrounded(wheel); }

DrivingEvents VehicleController::takeEvents() { return dynamics_ ? dynamics_->takeEvents() : DrivingEvents{}; }

bool VehicleController::anyWheelGrounded() const { return dynamics_ && dynamics_->groundedWheelCount() > 0; }

}  // namespace platform
