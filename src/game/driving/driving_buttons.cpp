/*
 * Hides and releases a set of driving buttons and stops the booster, or shows the buttons again;
 * empty handles are skipped.
 */
#include "game/driving/driving_buttons.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/driving/booster.h"

namespace game {

void releaseDrivingButtons(const DrivingButtons& buttons) {
  for (const auto& b : buttons)
    if (engine::SceneObject* o = b.get()) o->setActive(false);
  for (const auto& b : buttons)
    if (engine::SceneObject* o = b.get())
      if (auto* button = o->getComponent<engine::Button>()) button->releaseAll();
  // Runs even when nitro is not held: boosterout also puts back the car's stored speed and torque.
  if (Booster* booster = Booster::instance.get()) {
    booster->boosterout();
    booster->PointerUp();
  }
}

void restoreDrivingButtons(const DrivingButtons& buttons) {
  for (const auto& b : buttons)
    if (engine::SceneObject* o = b.get()) o->setActive(true);
}

}  // namespace game
