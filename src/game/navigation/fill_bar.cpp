/*
 * Small helpers that read or write a UI object through its handle and do nothing when the handle
 * is empty, so callers need no null checks of their own.
 */
#include "game/navigation/fill_bar.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::nav {

std::string progressText(float fill) { return std::to_string(std::lround(fill * 100.0f)) + "%"; }

float growFill(const engine::Handle<engine::Image>& bar, float ratePerSecond, float gameSeconds) {
  engine::Image* image = bar.get();
  if (image == nullptr) return 0;
  // The result is read back from the image, not computed: 0.95 grown by 0.2 x 0.5 asks for 1.05
  // and returns the 1 the image keeps.
  image->setFillAmount(image->fillAmount() + ratePerSecond * gameSeconds);
  return image->fillAmount();
}

void setFill(const engine::Handle<engine::Image>& bar, float fill) {
  if (engine::Image* image = bar.get()) image->setFillAmount(fill);
}

void setText(const engine::Handle<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->setText(std::move(value));
}

void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

}  // namespace game::nav
