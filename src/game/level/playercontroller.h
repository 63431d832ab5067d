#pragma once
// The player car's trigger handler: nitro pickups (they refill the booster's gauge), gift boxes
// of free drive, checkpoints, the finish sequence, speed zones, game-over volumes (re-armed 1.5 s
// after each one) and "Enabler" exits; and the revive at the last checkpoint passed. Every test
// of a volume stands on its own, so one volume may match several.
//
// Past the finish line the car brakes itself to a stop on the level's run-out, firmly enough that
// a car at the top nitro speed stands still well before the road ends.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class playercontroller : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> Boost;  // the nitro button, "NOS"
  static engine::Handle<playercontroller> instance;
  static std::string activeScene;  // the active scene's name, stored when the handler starts
  engine::Handle<engine::SceneObject> checkPosition;  // revive point
  bool isgameover = true;
  int checkpointsPassed = 0;  // for the driving HUD
  std::vector<float> checkpointTimes;  // the level's timer at each checkpoint passed: the run's splits

  // The car's own brake once the level is won, m/s per second (about 1.2 g): 300 km/h stops in
  // under 300 m.
  static constexpr float kFinishBrake = 12.0f;

  // The car left the map (past its edges, or fallen below the road): the same game-over step as
  // a game-over volume.
  void LeftTrack();

  // Puts the car back at the last checkpoint (or the spawn point) with its rotation.
  void Revive();

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::SceneObject& other) override;
  void OnTriggerExit(engine::SceneObject& other) override;

 private:
  void FreeModeReward();
  void FinishpanelShow();
  void Gameoverenabler();
  void GameOver();

  bool finishBraking_ = false;
};

}  // namespace game
