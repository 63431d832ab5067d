#include "scenes/level_scene/level_content.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/level/game_play_controller.h"
#include "game/level/hurdle_mover.h"
#include "scenes/level_scene/headlights.h"
#include "scenes/level_scene/level_skies.h"
#include "scenes/track/setting_style.h"
#include "scenes/data/level_loader.h"
#include "scenes/track/hurdle_spec.h"
#include "scenes/track/track_builder.h"

namespace scenes {

void LevelContent::Awake() {
  if (!level) {
    data::Result<LaidOutLevel> r = data::loadLevel(file);
    if (!r) {
      engine::log::error(r.error());
      return;
    }
    level = std::make_shared<const LaidOutLevel>(std::move(r).value());
  }
  engine::World::BuildScope scope(world());
  buildTrack(world(), gameObject(), *level);
  // The controller picks the level's sky right after showing it: offer only skies that fit.
  for (game::GamePlayController* controller : world().findComponents<game::GamePlayController>())
    controller->skyboxes = levelSkies(level->data);
  if (levelStyle(level->data).timeOfDay == TimeOfDay::Night) addHeadlights(world(), gameObject());
  // The kit marks the hurdles; the game's spinner turns them.
  for (HurdleSpec* hurdle : gameObject().getComponentsInChildren<HurdleSpec>(true))
    hurdle->gameObject().addComponent<game::HurdleMover>().speed = hurdle->speed;
  built_ = true;
}

}  // namespace scenes
