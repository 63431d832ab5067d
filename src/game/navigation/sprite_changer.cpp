/*
 * Matches the object's own name against the two configured names once, in Start, and on a match
 * runs an endless routine that swaps the image's sprite. A later change of name therefore has no
 * effect on a running icon.
 */
#include "game/navigation/sprite_changer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace game {

namespace {

struct IconCycle {
  int pictures;
  float seconds;
};
constexpr IconCycle kFirstIcon{7, 2.0f};
constexpr IconCycle kSecondIcon{4, 2.2f};

}  // namespace

void SpriteChanger::Start() {
  const std::string& name = gameObject().name();
  const std::array<std::pair<const std::string*, IconCycle>, 2> icons{{{&firstIconName, kFirstIcon},
                                                                       {&secondIconName, kSecondIcon}}};
  for (const auto& [iconName, cycle] : icons) {
    // An empty configured name means no icon; without this test an unnamed object would match it.
    // When both names are equal, the first icon's cycle wins.
    if (iconName->empty() || *iconName != name) continue;
    if (gameObject().getComponent<engine::Image>() == nullptr) {
      engine::log::error("SpriteChanger: promotion icon " + name + " has no image to change");
      return;
    }
    // Too few pictures: cycle through those there are rather than show an empty one.
    const int count = std::min(cycle.pictures, static_cast<int>(sprites.size()));
    // With 5 sprites the first icon logs the shortage and cycles through those 5; with none it
    // logs and starts no routine.
    if (count < cycle.pictures)
      engine::log::error("SpriteChanger: promotion icon " + name + " has " + std::to_string(sprites.size()) +
                         " pictures, needs " + std::to_string(cycle.pictures));
    if (count > 0) startRoutine(ChangeSprites(count, cycle.seconds));
    return;
  }
}

engine::Routine SpriteChanger::ChangeSprites(int pictures, float seconds) {
  for (;;) {
    // The list is scene data and could shrink meanwhile: never index past its end.
    const int count = std::min(pictures, static_cast<int>(sprites.size()));
    // Drawn from the number settled in Start, not the current one: if the list has shrunk from 7
    // to 3, a draw of 5 keeps the present picture for this turn.
    const int k = world().random().range(0, pictures);
    if (auto* image = gameObject().getComponent<engine::Image>(); image != nullptr && k < count)
      image->setSprite(sprites[static_cast<size_t>(k)]);
    co_await engine::WaitSeconds{seconds};
  }
}

}  // namespace game
