/*
 * Finds the player's car by its tag, samples the wheels every frame and carries out the steps that
 * the air-brake plan returns for a button event. Update refreshes the four public flags, while the
 * brake handlers take their own reading at the moment of the event. Forces and locks go through
 * Car, so the buttons have no effect while it is empty.
 */
#include "game/driving/air_manager.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

namespace {
// A wheel that does not exist counts as airborne.
bool grounded(const WheelCollider& w) { return w.exists() && w.isGrounded(); }
}  // namespace

void Air_Manager::findCar() {
  engine::SceneObject* player = world().findWithTag(platform::kPlayerTag);
  // player_Car stays empty here, so Update searches again on the next frame.
  if (player == nullptr) return;
  player_Car = player->handle();
  auto* controller = player->getComponent<platform::VehicleController>();
  // The controller is preferred as the body because apply can set the speed only if Car is a
  // VehicleController; a plain RigidBody on the player is the fallback.
  Car = controller ? controller->handle<engine::RigidBody>() : engine::Handle<engine::RigidBody>{};
  if (Car == nullptr)
    if (auto* body = player->getComponent<engine::RigidBody>()) Car = body->handle<engine::RigidBody>();
  const engine::Handle<platform::VehicleController> c =
      controller ? controller->handle<platform::VehicleController>() : engine::Handle<platform::VehicleController>{};
  FL = {c, platform::Wheel::FL};
  FR = {c, platform::Wheel::FR};
  RL = {c, platform::Wheel::RL};
  RR = {c, platform::Wheel::RR};
}

WheelsGrounded Air_Manager::grounded() const {
  // The game:: prefix is required: inside the class, the member grounded hides the free function.
  return {game::grounded(FL), game::grounded(FR), game::grounded(RL), game::grounded(RR)};
}

void Air_Manager::Update() {
  if (!player_Car) findCar();
  const WheelsGrounded now = grounded();
  const std::array<bool Air_Manager::*, 4> flags{&Air_Manager::FLGrounded, &Air_Manager::FRGrounded,
                                                 &Air_Manager::RLGrounded, &Air_Manager::RRGrounded};
  for (size_t i = 0; i < flags.size(); ++i) {
    this->*flags[i] = now[i];
    // Runs once per airborne wheel; repeats just set the same free state.
    if (!now[i]) unlock();
  }
}

void Air_Manager::unlock() {
  if (engine::RigidBody* body = Car.get()) {
    body->setLinearLock(engine::AxisLock::none());
    body->setAngularLock(engine::AxisLock::none());
  }
}

void Air_Manager::OnGasPressed() { unlock(); }

void Air_Manager::OnAirBrakePressed() { apply(airBrakePress(grounded(), BrakePower)); }

void Air_Manager::onAirBrakeOut() { apply(airBrakeRelease(grounded())); }

void Air_Manager::apply(const std::vector<AirBodyOp>& ops) {
  engine::RigidBody* body = Car.get();
  if (body == nullptr) return;
  const engine::Vec3 forward = transform().forward();
  for (const AirBodyOp& op : ops) {
    switch (op.step) {
      case AirBodyStep::Unlock:
        unlock();
        break;
      case AirBodyStep::Push:
        body->addForce(forward * op.factor);
        break;
      case AirBodyStep::SetSpeed:
        // For a car that is a plain rigid body this step is skipped, while pushes and locks still
        // apply.
        if (auto* vc = dynamic_cast<platform::VehicleController*>(body)) vc->setCurrentSpeed(op.factor);
        break;
      case AirBodyStep::LockPosition:
        body->setLinearLock(engine::AxisLock::all());
        body->setAngularLock(engine::AxisLock::none());
        break;
    }
  }
}

}  // namespace game
