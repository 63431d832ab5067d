#pragma once
// Puts the player car back on the road: when it lies on its side or roof, when it is stuck
// (hardly moving for a while with the gas held), when it leaves the map in free drive, and when
// the player asks (the "Recover" button, R, the pad's d-pad up). The screen fades to black, the
// car is placed on the centreline at or behind where it was, facing along the road, at rest, and
// the screen fades back in. The level timer runs on: a recovery costs the time it takes.
//
// In a level, leaving the map is a failed run instead: `leftMap` is called (once, until the car
// is back inside), and the level's fail and revive flow takes over.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/driving/road_guide.h"

namespace engine {
class Image;
}
namespace platform {
class VehicleController;
}

namespace game {

class CarRecovery : public engine::Component {
 public:
  static engine::Handle<CarRecovery> instance;

  std::shared_ptr<RoadGuide> road;
  engine::Handle<engine::Image> fade;  // a full-screen black cover, hidden while idle
  // False while recovery must not act (the run is over, a fail is on its way). Empty: always.
  std::function<bool()> allowed;
  // In a level: the car left the map. Empty (free drive): the car is recovered instead.
  std::function<void()> leftMap;

  // Tunables, in game seconds and km/h.
  float tippedSeconds = 1.5f;   // on its side or roof this long ...
  float tippedBelowKmh = 30;    // ... and slower than this
  float stuckSeconds = 3.0f;    // slower than stuckBelowKmh this long with the gas held
  float stuckBelowKmh = 2.0f;
  float fadeSeconds = 0.35f;    // each way

  // Starts a recovery now (the player's request); ignored while one runs or nothing allows it.
  void Recover();
  bool recovering() const { return phase_ != Phase::Idle; }
  int recoveries() const { return recoveries_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  enum class Phase { Idle, FadingOut, FadingIn };
  platform::VehicleController* car();
  bool mayAct() const;
  void watch(platform::VehicleController& car, float dt);
  void placeCar(platform::VehicleController& car);
  void setCover(float alpha);

  engine::Handle<platform::VehicleController> car_;
  Phase phase_ = Phase::Idle;
  float phaseTime_ = 0;
  float tippedFor_ = 0;
  float stuckFor_ = 0;
  bool reported_ = false;  // leaving the map was acted on; cleared once the car is back inside
  int recoveries_ = 0;
};

}  // namespace game
