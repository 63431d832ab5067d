#pragma once
// A speed-breaker volume: it notices the player car and changes nothing in play.
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "platform/vehicle/player_tag.h"

namespace game {

class SpeedBracker : public engine::Component {
 protected:
  void OnTriggerEnter(engine::SceneObject& other) override { (void)other.compareTag(platform::kPlayerTag); }
};

}  // namespace game
