#pragma once
// The car physics component on each car: a rigid body whose body is the car's chassis, driven by
// the on-screen driving inputs. The game writes its settings (maximum speed, steer angle, maximum
// engine torque, can-control flag) and switches it with the component's enabled flag; a disabled
// controller ignores the driver and the car rolls on.
#include <array>
#include <memory>

#include "engine/core/handle.h"
#include "engine/physics/rigid_body.h"
#include "platform/vehicle/vehicle_description.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace platform {

class VehicleDynamics;
struct DrivingEvents;

class VehicleController : public engine::RigidBody {
 public:
  VehicleController();
  ~VehicleController() override;

  VehicleDescription description;  // set by the car's template
  float maxSpeed = 240;            // km/h, enforced
  float steerAngle = 30;           // degrees
  float maxEngineTorque = 3500;
  bool canControl = true;  // false: driver input is ignored

  // Visual wheels, FL FR RL RR, placed from the physics each frame; the engine note's source.
  std::array<engine::Handle<engine::SceneObject>, kWheelCount> wheels;
  engine::Handle<engine::AudioSource> engineSound;

  float currentSpeed() const;  // km/h along the car, negative backing up
  void setCurrentSpeed(float kmh);
  void killEngine();
  bool wheelGrounded(Wheel wheel) const;
  bool anyWheelGrounded() const;
  // Knocks, landings, skids and scrapes since the last call (see DrivingEvents); one reader only.
  DrivingEvents takeEvents();
  VehicleDynamics* dynamics() const { return dynamics_.get(); }

  engine::PhysicsBody* body() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  bool buildBody(engine::PhysicsWorld& world, const engine::PhysicsPose& pose) override;
  void releaseBody() override;

 private:
  void applySettings();
  std::unique_ptr<VehicleDynamics> dynamics_;
  float enginePitch_ = 1;
};

}  // namespace platform
