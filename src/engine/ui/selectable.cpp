/*
 * Keeps a control's own interactable flag and combines it with the state of its object and the
 * CanvasGroups around it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Selectable::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  interactableChanged();
}

bool Selectable::isInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  // The walk starts at this object, so a CanvasGroup on the control itself counts too.
  for (const SceneObject* o = &gameObject(); o != nullptr; o = o->transform().parent())
    if (const auto* group = o->getComponent<CanvasGroup>(); group != nullptr && group->enabled() && !group->interactable())
      return false;
  return true;
}

}  // namespace engine
