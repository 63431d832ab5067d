/*
 * Counts trigger entries by objects carrying the player tag; other objects leave the count
 * unchanged.
 */
#include "game/free_mode/gift_collector.h"

#include "engine/core/scene_object.h"
#include "platform/vehicle/player_tag.h"

namespace game {

void GiftCollector::OnTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(platform::kPlayerTag)) ++playerEntries_;
}

}  // namespace game
