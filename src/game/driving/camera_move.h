#pragma once
// The garage turntable: sits on a camera and spins `target` about the vertical axis as a finger
// (or the mouse, which acts as one finger) drags across the screen. Scroll and pinch input move
// a zoom distance, and vertical drags a vertical angle, within their limits, but neither is
// applied: the only thing written to the scene is the target's rotation, yaw -x.
//
// `instance` is set only when the start routine ends, 0.3 s of game time after the scene starts.
// Outside the garage (isGarage false) the target then becomes the car tagged "Player"; such
// scenes keep canDrag false, or the drag would steer the car's heading.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/input/input_state.h"

namespace engine {
class SceneObject;
}

namespace game {

class CameraMove : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;  // the object that is spun
  float distance = 1.5f;  // zoom distance from scroll and pinch; kept, never applied
  int cameraSpeed = 5;    // declared by the scene data; unused
  float xSpeed = 175;     // horizontal drag sensitivity
  float ySpeed = 75;      // vertical drag sensitivity
  float pinchSpeed = 0;
  float lastDist = 0;  // finger spacing of the previous pinch frame
  float curDist = 0;   // and of this one
  int yMinLimit = 10;
  int yMaxLimit = 80;
  int xLimMin = -90;   // unused
  int xLimMax = 140;   // unused
  float minDistance = 0.5f;
  float maxDistance = 1.5f;
  float x = 0;  // horizontal angle, degrees; the target's yaw is -x
  float y = 0;  // vertical angle, degrees
  engine::Touch touch;  // the last one-finger move
  static engine::Handle<CameraMove> instance;
  bool canDrag = false;   // master switch
  bool isGarage = false;  // true: the garage owns the target
  float newXValue = -15;  // x once the start routine ends
  float yOffset = 0;      // unused

  // Wraps angle once into -360..360, then clamps it to [min, max].
  static float ClampAngle(float angle, float min, float max);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine StartRoutine();
};

}  // namespace game
