#pragma once
// Null-safe one-liners for the scene references the game's components hold: a reference that is
// empty or already destroyed is skipped, as every field of scene data may be.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace game {

inline void setShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

inline void setLabel(const engine::Handle<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->setText(std::move(value));
}

}  // namespace game
