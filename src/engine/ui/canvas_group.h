#pragma once
// Settings for a whole UI subtree: its alpha (multiplied into everything drawn below), whether
// its controls can be used, and whether it takes touches at all (false lets them through to
// whatever lies behind).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = clamp01(a); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
