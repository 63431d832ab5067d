#include "game/model/progress.h"

namespace game::model {

std::optional<profile::BestResult> Progress::best(profile::LevelFamily family, int level) const {
  return profile::bestResult(prefs_, family, level);
}

bool Progress::record(profile::LevelFamily family, int level, const RunResult& run, const KeepGhost& keepGhost) const {
  // Equal as well as faster holds the best: a best whose ghost file was lost gets its ghost back
  // from a run that matches it.
  const bool holdsBest = profile::recordFinish(prefs_, family, level, run.seconds, run.stars);
  return holdsBest && !run.ghost.empty() && keepGhost && keepGhost(run);
}

}  // namespace game::model
