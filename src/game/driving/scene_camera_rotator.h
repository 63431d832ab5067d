#pragma once
// The level's intro: sits on the intro camera's object. At scene start it switches the chase
// camera and the driving canvas (tagged "DrivekitCanvas") off and makes the overlay pulse by
// fading it out and in; `timer` whole seconds later (game time) it shows the canvas, switches the
// chase camera on and destroys its own object, which ends the intro. How the intro camera moves
// is the scene's business.
//
// A timer that is not a whole number of seconds is rounded up (it would never reach exactly 0
// and leave the player without controls); a negative one hands over at once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class SceneCameraRotator : public engine::Component {
 public:
  float speed = 0;  // kept for the scene data; the camera's path is scene data
  float timer = 0;  // seconds until the hand-over, counting down by 1 a second
  engine::Handle<engine::SceneObject> _sprite;  // the overlay whose colour alpha pulses
  engine::Handle<engine::SceneObject> canvas;   // the driving canvas
  engine::Handle<engine::SceneObject> drivekit_camera;
  bool isFade = true;  // true: the overlay is visible and fades out next

  // Fades the overlay's alpha towards aValue over aTime seconds, one step a frame.
  engine::Routine FadeTo(float aValue, float aTime);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine countdown();
  engine::Routine fadeInPulse();
  engine::Routine fadeOutPulse();
  void handOver();
  void setCameraEnabled(bool on);
};

}  // namespace game
