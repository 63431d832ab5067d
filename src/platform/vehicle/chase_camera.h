#pragma once
// The car's chase camera: follows a target from behind and above, looking ahead of it.
//
// It keeps nearly the same distance at any speed and shows speed with a wider field of view
// instead, so the car stays big enough to place on a narrow plank. A follow distance raised
// above the one it started with (the nitro pulls it back) moves the camera back only a little
// and widens the view by the rest. It never passes through what the car drives on or against:
// a sphere swept from above the car to its place stops it short, and it eases back out once the
// way is clear. Falling, it looks further down, so the road ahead shows over crests and on
// landings. Switched off, it leaves the camera where it is.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace platform {

class ChaseCamera : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;  // the car; found by tag "Player" when empty
  float distance = 7.5f;  // the follow distance the game writes
  float height = 2.6f;
  float lookAhead = 6;
  float stiffness = 6;  // how quickly it swings round behind a turning car, per second
  bool follow = true;   // the on/off switch

  float baseFieldOfView = 60;   // vertical degrees, standing still
  float speedFieldOfView = 18;  // degrees added at fullViewKmh
  float fullViewKmh = 300;
  float speedStretch = 0.06f;   // share the distance grows by at fullViewKmh
  float pullBackShare = 0.15f;  // of a distance raised above the starting one, the share taken as distance
  float viewPerPullBack = 2.0f; // degrees of view per metre of that raise
  float lookDropPerFall = 0.3f; // metres the aim drops per m/s of falling speed ...
  float maxLookDrop = 3.0f;     // ... up to this
  float clearance = 0.45f;      // radius kept free of scenery around the camera
  float returnSpeed = 6;        // m/s at which it moves back out once a pulled-in way is clear

  // The short dip of a hard landing; off leaves the camera steady.
  bool landingKick = true;
  void kick(float strength);  // 0..1
  bool kicking() const { return kickTime_ >= 0; }

  void snap();  // jumps straight to its place behind the target

  // Where the camera wants to be for the target now (before collision and the kick), for tests.
  float followDistance() const { return followDistance_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::SceneObject* findTarget();
  void track(engine::SceneObject& car, float dt, bool jump);
  engine::Vec3 keepClear(engine::SceneObject& car, engine::Vec3 pivot, engine::Vec3 wanted, float dt, bool jump);

  bool started_ = false;
  bool placed_ = false;  // behind a car at least once
  float restDistance_ = 7.5f;
  engine::Vec3 heading_{0, 0, 1};
  float followDistance_ = 7.5f;
  float fieldOfView_ = 60;
  float lookDrop_ = 0;
  float reach_ = -1;  // how far from the pivot it may be after a pull-in; < 0: free
  float kickTime_ = -1;
  float kickStrength_ = 0;
};

}  // namespace platform
