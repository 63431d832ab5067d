#pragma once
// Drives the player car round the active level the way a player would: only through the
// on-screen driving inputs (analog steer and pedals, and the nitro button held on the
// straights). It follows the track's centreline, brakes for tight turns, crests and planks,
// lines up before jumps and takes them at the speed the level gives them, and stops past the
// finish. It is the `--autoplay` demo and the content check that every level can be finished.
//
// Put it on the car or anywhere in the scene; it finds what it needs when its fields are empty:
// the active level's TrackPath, the car tagged "Player", the scene's DrivingInputs.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "scenes/autopilot/speed_plan.h"

namespace platform {
class DrivingInputs;
class VehicleController;
}  // namespace platform

namespace scenes {

class TrackPath;

class Autopilot : public engine::Component {
 public:
  engine::Handle<TrackPath> track;
  engine::Handle<platform::VehicleController> car;
  bool useNitro = true;

  // Where the car is along the track (metres), and the speed it aims for there (m/s).
  float progress() const { return progress_; }
  float targetSpeed() const { return target_; }
  bool holdingNitro() const { return nitroHeld_; }

 protected:
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  bool findParts();
  void replanIfNeeded(const platform::VehicleController& c);
  float steer(const platform::VehicleController& c, float speed) const;
  void pedals(platform::DrivingInputs& in, float speed, float want, bool exact);
  void nitro(platform::DrivingInputs& in, const platform::VehicleController& c, float speed);
  bool recovering(platform::DrivingInputs& in, float speed, float dt);
  float planAt(float distance) const;
  bool exactAt(float distance) const;
  void releaseNitro();

  engine::Handle<platform::DrivingInputs> inputs_;
  SpeedPlan plan_;
  engine::Handle<TrackPath> plannedFor_;  // the track the plan was made for
  float plannedSteer_ = -1;
  float plannedTop_ = -1;
  float progress_ = 0;
  float target_ = 0;
  bool located_ = false;
  bool nitroHeld_ = false;
  bool airborne_ = false;
  float stuckFor_ = 0;
  float reverseFor_ = 0;
};

}  // namespace scenes
