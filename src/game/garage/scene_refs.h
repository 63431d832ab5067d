#pragma once
// Null-safe one-liners for the scene references the garage components hold: scene data may
// leave any reference empty, an array shorter than the catalogue, or point at an object that is
// already gone, and each of those is simply skipped.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game::garage {

inline void show(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* o = object.get()) o->setActive(shown);
}

template <class T>
void show(const engine::Handle<T>& component, bool shown) {
  if (T* c = component.get()) c->gameObject().setActive(shown);
}

inline void setText(const engine::Handle<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->setText(std::move(value));
}

inline void setFill(const engine::Handle<engine::Image>& image, float amount) {
  if (engine::Image* i = image.get()) i->setFillAmount(amount);
}

// The button's picture; the object's own Image is what a button draws as its background.
inline void setSprite(const engine::Handle<engine::SceneObject>& object, const engine::SpriteRef& sprite) {
  if (engine::SceneObject* o = object.get())
    if (auto* image = o->getComponent<engine::Image>()) image->setSprite(sprite);
}

// Element i of a per-vehicle array, or an empty handle when the array is shorter.
template <class H>
H at(const std::vector<H>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : H{};
}

}  // namespace game::garage
