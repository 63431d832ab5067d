#pragma once
// What a time-trial driver reads against the best run: at each checkpoint, for a couple of
// seconds, the split time and its difference to the best run's split there (no difference before
// a first finish, or where the best run has no split), and while the ghost plays the gap to it:
// in the HUD's "best" row, and on a "BEST" tag that rides above the ghost car while it is in
// view. Ahead shows in `aheadColor`, behind in `behindColor`.
#include <cstddef>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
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
  engine::Handle<engine::SceneObject> ghostTag;  // a UI rectangle placed over the ghost car
  engine::Handle<engine::Text> ghostTagText;     // "BEST +1.23"
  engine::Color aheadColor = engine::Color{0.3f, 0.9f, 0.4f, 1};
  engine::Color behindColor = engine::Color{1, 0.35f, 0.3f, 1};

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;  // the ghost's gap and tag: after the ghost and the cameras moved

 private:
  void showSplit(std::size_t index, float seconds);
  void colorGap(const engine::Handle<engine::Text>& text, float gap) const;
  // Where above the ghost car the tag goes, 0..1 of the screen from the bottom-left; none when
  // the ghost is out of view.
  std::optional<engine::Vec2> ghostOnScreen() const;

  engine::Handle<GhostReplay> ghost_;
  std::size_t splitsShown_ = 0;
  double splitHidesAt_ = -1;  // game time
};

}  // namespace game
