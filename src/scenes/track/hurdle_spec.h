#pragma once
// Marks a hurdle's pivot and carries what its spinner needs: the level scene builder attaches
// the game's obstacle spinner to the object holding this and hands it `speed`. The arms hang
// below the pivot as children, so turning the pivot sweeps them.
#include "engine/core/component.h"
#include "scenes/track/level_data.h"

namespace scenes {

class HurdleSpec : public engine::Component {
 public:
  float speed = 1.5f;  // degrees per frame about the pivot's up axis
  HurdleKind kind = HurdleKind::Paddle;
  float armLength = 2;  // metres from the pivot; the lane beside the pivot's reach stays clear
};

}  // namespace scenes
