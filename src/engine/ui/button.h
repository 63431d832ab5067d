#pragma once
// A push button, found by the game through its scene object's name.
//
// click() is what a tap does: the listeners run (each receives this button) only while the
// button is shown, enabled and interactable. Held buttons (pedals, a boost) read
// isPressed(), which is true from a pointer going down on the button until that pointer goes up,
// wherever it is by then; onPointerDown / onPointerUp report the edges. While pressed the
// button's subtree is drawn tinted and slightly smaller.
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

struct ButtonTints {
  Color normal = Color::white();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.95f;
};

class Button : public Selectable {
 public:
  UiEvent<Button&> onClick;
  UiEvent<Button&> onPointerDown;
  UiEvent<Button&> onPointerUp;

  // Runs the click listeners if the button can be used now; returns whether they ran.
  bool click();

  bool isPressed() const { return !holders_.empty(); }
  // Held by some pointer other than this one (a finger besides the keyboard's own press).
  bool isPressedByOtherThan(int pointerId) const;
  // A pointer (by id) goes down on the button; refused (false) when it cannot be used now.
  // UiSystem calls these; scripts and tests may hold a button the same way.
  bool press(int pointerId = -1);
  // That pointer goes up; the last one up ends the press. False when it held nothing (its press
  // was already ended, e.g. by hiding the button).
  bool release(int pointerId = -1);
  // Ends the press whoever holds it (the button is hidden or made non-interactable).
  void releaseAll();

  const ButtonTints& tints() const { return tints_; }
  void setTints(const ButtonTints& t) { tints_ = t; }
  // The tint and scale its subtree is drawn with now.
  Color currentTint() const;
  float currentScale() const;

 protected:
  void OnDisable() override;
  void interactableChanged() override;

 private:
  std::vector<int> holders_;
  ButtonTints tints_;
};

}  // namespace engine
