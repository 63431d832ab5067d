#pragma once
// Marks a spot for the developer: no effect on play; while it lives, the debug overlay lists its
// position under "Gizmos" (a yellow sphere of radius 1 in an authoring view).
#include "engine/core/component.h"
#include "engine/ui_draw/callback_list.h"

namespace game {

class DrawGizmosScript : public engine::Component {
 public:
  static constexpr float kRadius = 1;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Registration overlaySection_;
};

}  // namespace game
