#include "game/level/race_gaps.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/level/ghost_replay.h"
#include "game/scene_refs/object_toggles.h"
#include "game/level/playercontroller.h"
#include "game/navigation/race_time_text.h"

namespace game {

void RaceGaps::Start() {
  setShown(splitPanel, false);
  setShown(ghostPanel, false);
  if (GhostReplay* replay = world().findComponent<GhostReplay>()) ghost_ = replay->handle<GhostReplay>();
}

void RaceGaps::Update() {
  if (const playercontroller* handler = playercontroller::instance.get()) {
    const std::vector<float>& splits = handler->checkpointTimes;
    if (splits.size() < splitsShown_) splitsShown_ = 0;  // another car, another run
    if (splits.size() > splitsShown_) {
      splitsShown_ = splits.size();
      showSplit(splitsShown_ - 1, splits.back());
    }
  }
  if (splitHidesAt_ >= 0 && world().time().time >= splitHidesAt_) {
    splitHidesAt_ = -1;
    setShown(splitPanel, false);
  }

  const GhostReplay* replay = ghost_.get();
  const std::optional<float> gap = replay != nullptr ? replay->gapToGhost() : std::nullopt;
  setShown(ghostPanel, gap.has_value());
  if (gap) {
    setLabel(ghostGapText, raceGapText(*gap));
    colorGap(ghostGapText, *gap);
  }
}

void RaceGaps::showSplit(std::size_t index, float seconds) {
  setLabel(splitTimeText, raceTimeText(seconds));
  const GhostReplay* replay = ghost_.get();
  const GhostRun* best = replay != nullptr ? replay->best() : nullptr;
  const bool compared = best != nullptr && index < best->splits.size();
  if (engine::Text* t = splitGapText.get()) t->gameObject().setActive(compared);
  if (compared) {
    const float gap = seconds - best->splits[index];
    setLabel(splitGapText, raceGapText(gap));
    colorGap(splitGapText, gap);
  }
  setShown(splitPanel, true);
  splitHidesAt_ = world().time().time + kSplitSeconds;
}

void RaceGaps::colorGap(const engine::Handle<engine::Text>& text, float gap) const {
  if (engine::Text* t = text.get()) t->setColor(gap < 0 ? aheadColor : behindColor);
}

}  // namespace game
