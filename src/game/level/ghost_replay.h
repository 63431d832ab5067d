#pragma once
// The ghost of the level's best run. From the release of the controls it records the player car's
// pose at a fixed rate and replays the best run saved for the level on `ghostCar` (a model
// without collider or triggers), interpolated between samples. At the finish the level's
// controller ends the recording and records the run through the game's progress, which hands it
// back here to be kept when it holds the level's best time.
//
// The ghost shows unless the player turned it off ("GhostShown" 0); the recording runs either way.
//
// Recording and playback both run on game time from the release, the clock of the level's timer,
// so a run's track lasts as long as its finish time says. When the car is put back (a revive at
// the last checkpoint, a recovery), the track is rewound to where the car now stands and holds it
// there for the time lost: the saved run never jumps, and the revive's cost shows as a wait.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/pose_track.h"
#include "game/level/ghost_file.h"
#include "game/model/progress.h"
#include "game/profile/profile_keys.h"

namespace engine {
class PrefStore;
class SceneObject;
}  // namespace engine

namespace game {

class GhostReplay : public engine::Component {
 public:
  static constexpr float kSampleInterval = 0.1f;  // 10 samples a second

  engine::Handle<engine::SceneObject> ghostCar;  // shown while the ghost plays
  profile::LevelFamily family = profile::LevelFamily::Racing;
  // Hash of each level's data file, by level index; the played level is the family's selected one.
  std::vector<std::uint64_t> levelHashes;

  // Seconds the ghost has played, and whether it plays (a saved run, shown).
  float playTime() const { return playTime_; }
  bool playing() const { return ghost_.has_value() && shown_; }
  const engine::PoseRecorder& recorder() const { return recorder_; }

  static bool shownIn(const engine::PrefStore& prefs);

  // The level's saved best run, shown or not; null before a first finish.
  const GhostRun* best() const { return ghost_ ? &*ghost_ : nullptr; }
  // Seconds the player is behind the ghost where the player is now (negative: ahead), while the
  // ghost plays and the run goes on.
  std::optional<float> gapToGhost() const { return gap_; }

  // At the finish: stops recording and returns the run's track; empty when nothing was recorded
  // (the controls never released, a level this scene does not have).
  engine::PoseTrack endRun();
  // Offers a finished run to the level's ghost store. True when kept.
  bool keep(const model::RunResult& run);

 protected:
  void Start() override;
  void Update() override;

 private:
  void release(engine::SceneObject& car);
  void measureGap(const engine::SceneObject& car);

  int level_ = 0;
  std::uint64_t levelHash_ = 0;
  engine::Handle<engine::SceneObject> car_;
  int carPlacements_ = 0;  // the car's teleports seen so far
  engine::PoseRecorder recorder_{kSampleInterval};
  std::optional<GhostRun> ghost_;
  bool shown_ = true;
  bool released_ = false;
  bool ended_ = false;
  bool hasLevel_ = false;
  float playTime_ = 0;
  std::optional<float> gap_;
  std::size_t gapCursor_ = 0;  // the ghost sample last found nearest the player
};

}  // namespace game
