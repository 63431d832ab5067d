#pragma once
// What a time-trial driver reads against the best run: at each checkpoint, for a couple of
// seconds, the split time and its difference to the best run's split there (no difference before
// a first finish, or where the best run has no split), and while the ghost plays the "best" label
// with the gap to it. Ahead shows in `aheadColor`, behind in `behindColor`.
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/color.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class GhostReplay;

class RaceGaps : public engine::Component {
 public:
  static constexpr float kSplitSeconds = 2.0f;  // how long a split stays up

  engine::Handle<engine::SceneObject> splitPanel;
  engine::Handle<engine::Text> splitTimeText;  // "0:21.34"
  engine::Handle<engine::Text> splitGapText;   // "-0.52", hidden without a best split
  engine::Handle<engine::SceneObject> ghostPanel;
  engine::Handle<engine::Text> ghostGapText;   // "+1.23"
  engine::Color aheadColor = engine::Color{0.3f, 0.9f, 0.4f, 1};
  engine::Color behindColor = engine::Color{1, 0.35f, 0.3f, 1};

 protected:
  void Start() override;
  void Update() override;

 private:
  void showSplit(std::size_t index, float seconds);
  void colorGap(const engine::Handle<engine::Text>& text, float gap) const;

  engine::Handle<GhostReplay> ghost_;
  std::size_t splitsShown_ = 0;
  double splitHidesAt_ = -1;  // game time
};

}  // namespace game
