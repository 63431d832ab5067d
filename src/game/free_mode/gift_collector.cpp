#include "game/free_mode/gift_collector.h"

#include "engine/core/scene_object.h"

namespace game {

void GiftCollector::OnTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag("Player")) ++playerEntries_;
}

}  // namespace game
