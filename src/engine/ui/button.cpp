/*
 * Tracks the press as a list of pointer ids: the first to join fires onPointerDown, and emptying
 * the list normally fires onPointerUp. Disabling the button or making it non-interactable goes
 * through releaseAll, so a hold does not outlast the button's usable state.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

bool Button::isPressedByOtherThan(int pointerId) const {
  for (const int id : holders_)
    if (id != pointerId) return true;
  return false;
}

bool Button::click() {
  if (!isInteractable()) return false;
  onClick.invoke(*this);
  return true;
}

bool Button::press(int pointerId) {
  if (!isInteractable()) return false;
  // A repeated press by the same id succeeds but is not stored twice, so one release ends it.
  if (std::find(holders_.begin(), holders_.end(), pointerId) != holders_.end()) return true;
  holders_.push_back(pointerId);
  if (holders_.size() == 1) onPointerDown.invoke(*this);
  return true;
}

bool Button::release(int pointerId) {
  const auto it = std::find(holders_.begin(), holders_.end(), pointerId);
  if (it == holders_.end()) return false;
  holders_.erase(it);
  if (holders_.empty()) onPointerUp.invoke(*this);
  return true;
}

void Button::releaseAll() {
  if (holders_.empty()) return;
  // Emptied before the listeners run, so they see isPressed() as false and a nested call returns
  // at once.
  holders_.clear();
  // Listeners of an object that is being torn down are not called back into.
  if (!gameObject().isDestroyed()) onPointerUp.invoke(*this);
}

Color Button::currentTint() const {
  if (!isInteractable()) return tints_.disabled;
  return isPressed() ? tints_.pressed : tints_.normal;
}

float Button::currentScale() const { return isPressed() ? tints_.pressedScale : 1.0f; }

void Button::OnDisable() { releaseAll(); }

void Button::interactableChanged() {
  if (!interactable()) releaseAll();
}

}  // namespace engine
