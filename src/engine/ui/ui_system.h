#pragma once
// The UI's part of the frame loop: it routes pointers, typing and keys to the controls, answers
// "what is under this point", and paints every canvas into a flat command list.
//
// Pointers (touches, the mouse as pointer 0) come in by call, in screen pixels with the origin at
// the bottom-left corner, y up. A press lands on the topmost raycast target (canvases by
// sortOrder, then the hierarchy) and goes to the nearest button, slider or input field above it:
// - a button is held from down to up (isPressed) and clicked when the pointer comes up over it;
// - a slider follows the pointer from the moment it goes down;
// - an input field takes the focus when clicked;
// - under a ScrollRect, moving more than dragThreshold pixels turns the press into a scroll of
//   that list and cancels the click, as on phones.
// A press anywhere but the focused input field ends its edit.
//
// Pointer interceptors see every press before the controls do: layers drawn above all canvases
// (SDK views, system sheets) take the presses that land on them, so a modal sheet blocks the whole
// screen while a strip along an edge blocks only its own rectangle.
//
//   auto& ui = engine::UiSystem::install(world);
//   ui.setScreenSize({2400, 1080});
//   ui.pointerDown(0, {640, 360}); ui.pointerUp(0, {640, 360});   // a tap
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/ui/paint_command.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_focus.h"

namespace engine {

class Button;
class Canvas;
class InputField;
class SceneObject;
class ScrollRect;
class Slider;
class World;

enum class UiKey { Enter, Backspace, Escape };

enum class PointerPhase { Down, Move, Up, Cancel };
// Returns true for a Down to take that pointer: its moves, release or cancel then go to this
// interceptor alone (the return value of those is ignored), never to the controls. A Cancel
// carries no position.
using PointerInterceptor = std::function<bool(int pointerId, Vec2 screenPx, PointerPhase phase)>;

class UiSystem final : public System {
 public:
  // The world owns its systems, so it outlives this one.
  explicit UiSystem(World& world);
  // The world's UiSystem, added if it has none yet.
  static UiSystem& install(World& world);

  // Screen size in pixels, handed to every canvas (now and at each frame's start). A size that is
  // not positive is refused with an error line.
  void setScreenSize(Vec2 pixels);
  Vec2 screenSize() const { return screen_; }
  // The player's menu size: every canvas is drawn this much larger (1 = as designed), as far as
  // the screen leaves room for the layouts (see effectiveUiScale).
  void setUiScale(float scale);
  float uiScale() const { return uiScale_; }
  // What the canvases use now: the scale, but never so large that a canvas would be narrower or
  // lower than the screens are laid out for.
  float effectiveUiScale() const;
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels > 0 ? pixels : 0; }

  void pointerDown(int pointerId, Vec2 screenPx);
  void pointerMove(int pointerId, Vec2 screenPx);
  void pointerUp(int pointerId, Vec2 screenPx);
  // The pointer is gone without a release (the touch was cancelled): no click.
  void pointerCancel(int pointerId);
  bool isPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

  // Asked in the order added, before any control, on every press. A pointer taken by an
  // interceptor that is removed meanwhile just ends.
  ListenerId addPointerInterceptor(PointerInterceptor interceptor);
  void removePointerInterceptor(ListenerId id);

  // The wheel scrolls the list under the point: notches as InputState counts them (positive away
  // from the player), a vertical list up, a horizontal one back towards its start.
  void scrollWheel(Vec2 screenPx, float notches);

  // Keyboard and pad navigation of the menus (ui_focus.h).
  UiFocus& focus() { return focus_; }
  const UiFocus& focus() const { return focus_; }

  // Typing goes to the focused input field.
  void typeText(std::string_view utf8);
  void key(UiKey k);
  InputField* focusedField() const;

  // The topmost shown raycast target at this point, or null.
  SceneObject* hitTest(Vec2 screenPx) const;
  // Every shown root canvas, bottom first.
  std::vector<Canvas*> canvasesInDrawOrder() const;
  // Replaces out with the paint commands of every shown canvas, back to front.
  void paint(std::vector<PaintCommand>& out) const;

  void beginFrame(World& world) override;
  void sceneUnloading(World& world) override;

 private:
  struct Pointer {
    Vec2 downPosition;
    Handle<Button> button;      // held from down to up
    Handle<Slider> slider;      // follows the pointer
    Handle<InputField> field;   // focused on a click
    Handle<ScrollRect> scroll;  // scrolled once the pointer moves far enough
    bool scrolling = false;
  };

  void applyScreenSize() const;
  void end(int pointerId, Vec2 screenPx, bool released);
  bool intercepted(int pointerId, Vec2 screenPx, PointerPhase phase);

  World& world_;
  Vec2 screen_{1280, 720};
  float uiScale_ = 1;
  float dragThreshold_ = 10;
  std::map<int, Pointer> pointers_;
  std::vector<std::pair<ListenerId, PointerInterceptor>> interceptors_;
  ListenerId lastInterceptor_ = 0;
  std::map<int, ListenerId> taken_;  // pointers an interceptor took, until they end
  UiFocus focus_;
};

}  // namespace engine
