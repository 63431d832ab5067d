#pragma once
// The common part of UI controls (buttons, sliders, input fields): the interactable flag.
#include "engine/core/component.h"

namespace engine {

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Usable right now: shown, enabled, interactable, and no enabled CanvasGroup above it says
  // otherwise.
  bool isInteractable() const;
  // Reached by the arrow keys and d-pad of the menus. A screen that shows a control that is not
  // (the pedals of the driving screen) leaves the arrows to that control.
  bool navigable() const { return navigable_; }
  void setNavigable(bool on) { navigable_ = on; }

 protected:
  virtual void interactableChanged() {}

 private:
  bool interactable_ = true;
  bool navigable_ = true;
};

}  // namespace engine
