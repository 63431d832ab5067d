#pragma once
// The player's progress through the levels: the best result of each level and the ghost of the
// run that set its time. A finished run is recorded once, at the finish, as one result, so a run
// quit before its payout is claimed still leaves the best time and its ghost in agreement.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/pose_track.h"
#include "engine/prefs/pref_store.h"
#include "game/profile/best_results.h"
#include "game/profile/profile_keys.h"

namespace game::model {

struct RunResult {
  float seconds = 0;          // the level's finish time
  int stars = 0;              // by the finish time; 0 for a shortcut, which is no result
  std::vector<float> splits;  // the level's timer at each checkpoint passed, in order
  engine::PoseTrack ghost;    // the car's poses from the release; empty when nothing was recorded
};

// Keeps a run as the level's ghost (the level's ghost files); true when kept.
using KeepGhost = std::function<bool(const RunResult&)>;

class Progress {
 public:
  explicit Progress(engine::PrefStore& prefs) : prefs_(prefs) {}

  std::optional<profile::BestResult> best(profile::LevelFamily family, int level) const;

  // Records a finished run: the best time and stars ("bestTime" / "bestStars" keys), then, when
  // the run holds the level's best time, its ghost and splits through keepGhost. A slower run
  // leaves the ghost alone, so the saved ghost is never faster than the saved best. True when the
  // ghost was kept.
  bool record(profile::LevelFamily family, int level, const RunResult& run, const KeepGhost& keepGhost) const;

 private:
  engine::PrefStore& prefs_;
};

}  // namespace game::model
