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

 protected:
  virtual void interactableChanged() {}

 private:
  bool interactable_ = true;
};

}  // namespace engine
