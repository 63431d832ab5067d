#pragma once
// The nitro button (a component on the "NOS" button's object). Held, it raises the car's top
// speed by what its nitro stat adds (model::nitroTopSpeed) and, on the first press after a release, its engine torque to the
// car's boost torque; the nitro sound plays, the flame shows, the chase camera pulls back and
// the gauge drains. Outside "FreeMode" the gauge falls by a net 0.02 a second while held (about
// 50 s from full) and refills at 0.15 a second otherwise; empty, the button hides until the car
// picks up the next nitro bottle (playercontroller refills the gauge and shows it again).
//
// Bind boosterin to the button's pointer-down and boosterout (or PointerUp) to its pointer-up.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine
namespace platform {
class ChaseCamera;
class VehicleController;
}  // namespace platform

namespace game {

class Booster : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> racer;      // holds the driving inputs (the nitro input)
  engine::Handle<engine::SceneObject> playerCar;  // tagged "Player"
  engine::Handle<engine::Image> fillNos;          // the gauge: its fill amount
  engine::Handle<engine::Image> fillBg;           // the gauge background
  bool IsFillAmount = false;  // draining: held outside "FreeMode"
  bool fillZero = false;      // ran empty since the last press
  static engine::Handle<engine::SceneObject> BoostBG;
  static engine::Handle<Booster> instance;
  bool is_Accelarator = true;  // the next press may raise the torque
  bool isCameraMove_Zeph = false;
  static float cameraPos1;  // the chase camera's normal distance
  float cameraPos2 = 0;     // pulled back: cameraPos1 + 5
  engine::Handle<engine::SceneObject> nosPartical;  // "NosPartical"

  void boosterin();
  void boosterout();
  void PointerUp();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::VehicleController* car();
  platform::ChaseCamera* chaseCamera();
  engine::Button* nitroInput() const;
  void restoreCar();

  engine::Handle<platform::ChaseCamera> chaseCamera_;
  bool pressing_ = false;   // pressing the nitro input reports back through pointer-down
  bool releasing_ = false;  // releasing it reports back through pointer-up
};

}  // namespace game
