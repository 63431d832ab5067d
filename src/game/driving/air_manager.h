#pragma once
// Air control for the player car: watches each wheel's ground contact and gives the player an
// air brake. Pressed, it pushes the car back along this object's forward, hard for wheels on the
// ground and lightly (BrakePower) for wheels in the air; an airborne wheel also sets the speed to
// 30 km/h and pins the body's position. Released, each airborne wheel nudges the car forward and
// frees the body. The gas button frees the body too, and so does every frame with a wheel in the
// air.
//
// Bind OnAirBrakePressed / onAirBrakeOut to the air-brake button's pointer-down / pointer-up and
// OnGasPressed to the gas button's pointer-down.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/driving/air_brake_plan.h"
#include "game/driving/wheel_collider.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

namespace game {

class Air_Manager : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> player_Car;  // tagged "Player"
  engine::Handle<engine::RigidBody> Car;
  WheelCollider FL, FR, RL, RR;
  float BrakePower = -10;
  float NitroPower = 10;  // kept for the scene data; no behaviour
  int DefaultFov = 55;    // kept for the scene data; no behaviour
  int MaxAirFov = 110;    // kept for the scene data; no behaviour
  bool FLGrounded = false;
  bool FRGrounded = false;
  bool RLGrounded = false;
  bool RRGrounded = false;

  void OnGasPressed();
  void OnAirBrakePressed();
  void onAirBrakeOut();

 protected:
  void Update() override;

 private:
  void findCar();
  WheelsGrounded grounded() const;
  void apply(const std::vector<AirBodyOp>& ops);
  void unlock();
};

}  // namespace game
