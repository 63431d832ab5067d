#pragma once
// The driving physics of one car: a Bullet raycast vehicle on a chassis body of a PhysicsWorld.
//
// The car steps itself: it hooks into the world's step and, before each one, applies the driver's
// input, the drive and brake forces, the speed limit and its stability aids (steering that
// narrows with speed, anti-roll, downforce, a drift limiter, a steadied body in the air).
// Nothing needs calling per frame. Same world, same calls: same positions.
//
// The ground's surface (see SurfaceMaterial) scales the tyres' grip and drags on the wheels that
// roll on it; a body hitting or scraping a surface with slide friction (a barrier) loses speed
// along it in proportion to how hard the surface pushes it off.
//
// The maximum speed is held whenever a wheel touches the ground: the drive fades out just below
// it and a car above it (a lowered limit, a slope) is braked back down at overspeedDecel. In the
// air the car keeps its momentum.
//
// Speeds are km/h along the car's forward axis, negative when it backs up. The chassis body is
// an ordinary PhysicsBody: forces, locks and the kinematic flag work on it as on any body.
// Bad setting values are refused with an error line and the old value stays.
//
// The car should not outlive its world; if it does, it goes inert and is still safe to destroy.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "platform/vehicle/vehicle_description.h"

namespace platform {

// Driver input: gas, brake (reverse from a stop) and handbrake 0..1, steer -1 (left) .. 1 (right).
struct VehicleInput {
  float gas = 0;
  float brake = 0;
  float steer = 0;
  float handbrake = 0;
};

// What the car went through since the last takeEvents(), for its sounds and effects (the driving
// itself never reads it).
struct DrivingEvents {
  float impactSpeed = 0;   // m/s: the hardest sudden change of velocity a solid contact gave the body
  float landingSpeed = 0;  // m/s: the fall speed of the hardest touchdown after a jump
  float skid = 0;          // 0..1: how hard the tyres slid at most
  bool scraping = false;   // against a barrier as of the last step ...
  engine::Vec3 scrapePoint{};  // ... touching it here
  float offRoad = 0;       // 0..1: share of the wheels on a dragging surface (grass, sand) as of the last step
};

class VehicleDynamics {
 public:
  // Null (and an error line) when the description is unusable.
  static std::unique_ptr<VehicleDynamics> create(engine::PhysicsWorld& world, const VehicleDescription& description,
                                                 const engine::PhysicsPose& spawn, std::uint64_t userId = 0);
  ~VehicleDynamics();
  VehicleDynamics(const VehicleDynamics&) = delete;
  VehicleDynamics& operator=(const VehicleDynamics&) = delete;

  float maxSpeedKmh() const { return maxSpeedKmh_; }
  void setMaxSpeedKmh(float kmh);  // 0 or more; 0 means the car cannot drive
  float steerAngleDeg() const { return steerAngleDeg_; }
  void setSteerAngleDeg(float degrees);  // 0..80
  float maxEngineTorque() const { return maxEngineTorque_; }
  void setMaxEngineTorque(float torque);  // 0 or more
  // Off: driver input is ignored (the car coasts and holds still once stopped).
  bool canControl() const { return canControl_; }
  void setCanControl(bool canControl) { canControl_ = canControl; }
  // Off: the controller is idle, as with can-control off; the car still rolls on its wheels.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void setInput(float gas, float brake, float steer, float handbrake);
  const VehicleInput& input() const { return input_; }

  float currentSpeedKmh() const;
  // The car then moves straight ahead at that speed; 0 stops it dead, turning included.
  void setCurrentSpeedKmh(float kmh);

  // The engine stops driving (gas does nothing, brakes still work) until started again.
  void killEngine() { engineRunning_ = false; }
  void startEngine() { engineRunning_ = true; }
  bool engineRunning() const { return engineRunning_; }

  // The ground's SurfaceMaterial under a wheel (a plain one when the wheel is in the air).
  engine::SurfaceMaterial wheelSurface(Wheel wheel) const;
  // The body touches something that drags on a sliding body (a barrier) as of the last step.
  bool scraping() const { return scraping_; }
  // The events so far, and a fresh start for the next ones; one reader only.
  DrivingEvents takeEvents();

  bool wheelGrounded(Wheel wheel) const;
  int groundedWheelCount() const;
  // Where to draw a wheel: hub position, steered and spun, for the chassis where it is now.
  engine::PhysicsPose wheelPose(Wheel wheel) const;

  engine::PhysicsBody& chassis() { return *chassis_; }
  const engine::PhysicsBody& chassis() const { return *chassis_; }
  const VehicleDescription& description() const { return description_; }

 private:
  struct Rig;
  VehicleDynamics(const VehicleDescription& description, std::unique_ptr<engine::PhysicsBody> chassis);
  void fixedStep(engine::PhysicsWorld& world, float dt);
  float slideDeg(float forwardSpeed) const;  // travel off the nose at the rear axle, positive to the right
  void drive(float forwardSpeed, float dt);
  void applyAids(float forwardSpeed, float gravity, float dt);
  void applySurfaceDrag(const engine::PhysicsWorld& world, float dt);
  void noteEvents(float forwardSpeed, float slide, float dt);

  VehicleDescription description_;
  float maxSpeedKmh_ = 240.0f;
  float steerAngleDeg_ = 30.0f;
  float maxEngineTorque_ = 3500.0f;
  bool canControl_ = true;
  bool enabled_ = true;
  bool engineRunning_ = true;
  VehicleInput input_;
  float steerDeg_ = 0;  // current front wheel angle, following the input at steerRate
  bool scraping_ = false;
  float scrapeMemory_ = 0;  // seconds left of the care taken after a barrier contact
  float riseBefore_ = 0;    // upward speed before the last barrier contact
  engine::Vec3 velocityAfterStep_{};  // the body's velocity as the car left it before the last step
  DrivingEvents events_;
  float airTime_ = 0;    // seconds with no wheel on the ground
  float airFall_ = 0;    // the car's fall speed at its last step in the air

  // Declared in teardown order: the hook goes first, then Bullet's vehicle, then the chassis.
  std::unique_ptr<engine::PhysicsBody> chassis_;
  std::unique_ptr<Rig> rig_;
  engine::StepHook hook_;
};

}  // namespace platform
