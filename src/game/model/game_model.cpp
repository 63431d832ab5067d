/*
 * Hands out a model over the World's prefs and its shared event hub, creating the hub on the first
 * call.
 */
#include "game/model/game_model.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "platform/services/services.h"

namespace game::model {

GameModel of(engine::World& world) {
  EventHub* hub = world.service<EventHub>();
  if (hub == nullptr) {
    auto made = std::make_shared<EventHub>();
    // Taken before the move below, which leaves made empty.
    hub = made.get();
    world.setService(std::move(made));
  }
  return {platform::prefs(world), *hub};
}

GameModel of(const engine::Component& component) { return of(component.world()); }

}  // namespace game::model
