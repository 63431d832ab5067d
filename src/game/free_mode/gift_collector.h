#pragma once
// Sits on the gift box. It notes the player driving in and nothing more: the reward comes from
// the car's own "Gift" reaction, so a box touched by anything else pays nothing.
#include "engine/core/component.h"

namespace game {

class GiftCollector : public engine::Component {
 public:
  int playerEntries() const { return playerEntries_; }

 protected:
  void OnTriggerEnter(engine::SceneObject& other) override;

 private:
  int playerEntries_ = 0;
};

}  // namespace game
