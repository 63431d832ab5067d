#pragma once
// One level (or free drive) of the real game, headless, driven by a test: the real level scene
// with its controller, car, trigger handler, recovery and fail flow, on a car's first-run stats
// (vehicle 0 unless told). Holds
// the driving buttons as a player's finger would and reports how the run went.
//
//   level_session::Session run(level_session::Map::Racing, 0);
//   level_session::GasOnly driver;                  // throttle held, no steering
//   const level_session::Outcome o = run.drive(driver, 120);
//   if (o.finished) ... o.finishSeconds, game::starRating(o.finishSeconds)
//
// throwCar() puts the car somewhere with a velocity, for tests of what happens off the track.
// Header-only: tests/support is compiled into every test program, most of which do not link the
// game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "game/driving/car_recovery.h"
#include "game/level/game_play_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/game_scenes.h"
#include "scenes/track/track_path.h"

namespace level_session {

enum class Map { Racing, Stunt, FreeDrive };

inline std::string sceneOf(Map m) {
  return m == Map::Racing ? "LevelsScene" : m == Map::Stunt ? "ImpossibleStunts" : "FreeMode";
}
inline std::string mapName(Map m, int index) {
  if (m == Map::FreeDrive) return "free_drive";
  return std::string(m == Map::Racing ? "racing_" : "stunt_") + std::to_string(index + 1);
}

// What a driver does each frame: which of the driving buttons it holds. The air brake is only
// on the stunt levels' screen; holding it elsewhere does nothing.
struct Hands {
  bool gas = false, brake = false, left = false, right = false;
  bool nitro = false, airBrake = false;
};
using Driver = std::function<Hands(engine::World&, double gameTime)>;

// Throttle held, no steering, nothing else: the driver a level must not reward.
inline Driver gasOnly() {
  return [](engine::World&, double) { return Hands{true, false, false, false}; };
}

struct Outcome {
  bool finished = false;
  double finishSeconds = 0;  // the level timer at the finish
  bool failed = false;       // the fail flow began (a Fail is on its way or its panel is shown)
  int recoveries = 0;
};

class Session {
 public:
  Session(Map map, int index, int vehicle = 0) : harness_(scenes::gameScenes()) {
    namespace keys = game::profile;
    // The main screen writes the first-run stats the level reads.
    EXPECT_TRUE(harness_.load("Main"));
    harness_.frames(2);
    harness_.prefs().setInt(map == Map::Stunt ? keys::kSelectedLevel1 : keys::kSelectedLevel, index);
    harness_.prefs().setInt(keys::kVehical, vehicle);
    EXPECT_TRUE(harness_.load(sceneOf(map)));
    harness_.frames(2);
  }

  engine::Harness& harness() { return harness_; }
  engine::World& world() { return harness_.world(); }

  platform::VehicleController* car() {
    engine::SceneObject* player = world().findWithTag(platform::kPlayerTag);
    return player ? player->getComponent<platform::VehicleController>() : nullptr;
  }
  const scenes::TrackPath* track() { return world().findComponent<scenes::TrackPath>(); }
  game::CarRecovery* recovery() { return game::CarRecovery::instance.get(); }

  bool failing() {
    const game::GamePlayController* level = game::GamePlayController::instance.get();
    if (level == nullptr) return false;
    const engine::SceneObject* panel = level->failPanel.get();
    return level->isInvoking("FailDelay") || (panel != nullptr && panel->activeInHierarchy());
  }

  // Waits out the start until the car takes input.
  void untilControl(double maxSeconds = 12) {
    const double end = world().time().time + maxSeconds;
    while (world().time().time < end && !(car() && car()->canControl)) harness_.frames(1);
  }

  // Drives until the finish, the fail flow, or `limit` game seconds since the scene started.
  Outcome drive(const Driver& driver, double limit) {
    Outcome o;
    while (world().time().time < limit) {
      hold(driver(world(), world().time().time));
      harness_.frames(1);
      const game::GamePlayController* level = game::GamePlayController::instance.get();
      if (level != nullptr && level->isWin) {
        o.finished = true;
        break;
      }
      if (failing()) {
        o.failed = true;
        break;
      }
    }
    hold({});
    harness_.frames(90);  // the finish sequence stops the timer half a second after the line
    if (const game::GamePlayController* level = game::GamePlayController::instance.get())
      o.finishSeconds = level->timer;
    if (game::CarRecovery* r = recovery()) o.recoveries = r->recoveries();
    return o;
  }

  // Puts the car at a spot with a velocity (a crash, a jump gone wrong).
  void throwCar(engine::Vec3 at, engine::Quat rotation, engine::Vec3 velocity) {
    platform::VehicleController* vc = car();
    ASSERT_NE(vc, nullptr);
    vc->setKinematic(true);
    vc->moveTo(at, rotation);
    vc->setKinematic(false);
    vc->setVelocity(velocity);
  }

  // Runs frames while `keepGoing` holds, at most `seconds` of game time; the game time it took.
  double runWhile(const std::function<bool()>& keepGoing, double seconds) {
    const double start = world().time().time;
    while (keepGoing() && world().time().time - start < seconds) harness_.frames(1);
    return world().time().time - start;
  }

 private:
  void press(const char* name, bool wanted, bool& holding) {
    engine::SceneObject* o = world().find(name);
    engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
    if (b == nullptr) return;
    if (wanted && !holding) holding = b->press(kFinger);
    if (!wanted && holding) {
      b->release(kFinger);
      holding = false;
    }
  }
  void hold(const Hands& h) {
    press("Gas", h.gas, held_.gas);
    press("Brake", h.brake, held_.brake);
    press("Left", h.left, held_.left);
    press("Right", h.right, held_.right);
    press("NOS", h.nitro, held_.nitro);
    press("AirBrake", h.airBrake, held_.airBrake);
  }

  static constexpr int kFinger = 4100;
  engine::Harness harness_;
  Hands held_;
};

}  // namespace level_session
