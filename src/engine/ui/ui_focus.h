#pragma once
// Menus by keyboard and pad: one control of the screen has the focus, the arrows (or d-pad) move
// it to the nearest control in that direction by position on screen, and a press clicks it. Only
// what a finger could tap now takes the focus (a panel's dimmer hides the screen below), so each
// panel and screen navigates on its own with no per-screen wiring; items of a scrolling list
// count while the list can be reached and scroll into view when they take the focus.
//
// The focus shows once a navigation key is used, drawn as a rim behind the control and a light
// veil over it in the look the screens set, and hides again when a pointer is pressed.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/paint_command.h"

namespace engine {

class Selectable;
class UiSystem;
class World;

enum class NavDirection { Up, Down, Left, Right };

struct FocusLook {
  Color rim{1.0f, 0.82f, 0.2f, 1};  // peeks out around the control
  float rimWidth = 6;               // canvas units at the reference size, scaled with the screen
  float radius = 20;
  Color veil{1, 1, 1, 0.16f};       // over the control
};

class UiFocus {
 public:
  UiFocus(World& world, const UiSystem& ui) : world_(world), ui_(ui) {}

  // False while the screen shows a control that is not navigable (the driving screen's pedals):
  // then the keys belong to that control and navigation does nothing.
  bool active() const;
  // Moves the focus; with none yet, the screen's largest control takes it. A focused slider
  // takes left and right as its own value steps.
  void move(NavDirection direction);
  // Clicks the focused button or starts the focused text field's edit; false when nothing was.
  bool press();
  // The focused control while it can still be reached, else null.
  Selectable* focused() const;
  bool shown() const { return shown_ && focused() != nullptr; }
  void hide() { shown_ = false; }
  void setLook(const FocusLook& look) { look_ = look; }
  const FocusLook& look() const { return look_; }
  // Adds the rim and the veil around the focused control's own paint commands.
  void decorate(std::vector<PaintCommand>& list) const;

 private:
  std::vector<Selectable*> candidates(bool& blocked) const;
  bool reachable(const Selectable& s) const;
  void take(Selectable& s);

  World& world_;
  const UiSystem& ui_;
  Handle<Selectable> focus_;
  bool shown_ = false;
  FocusLook look_;
};

}  // namespace engine
