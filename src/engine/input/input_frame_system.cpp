/*
 * Runs the input update at the start of a frame, then feeds the result to the UI in a fixed order:
 * touches first, then either editing keys for a focused field or the wheel and menu navigation.
 * Navigation keeps the held direction and its timer between frames to produce repeats.
 */
#include "engine/input/input_frame_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

InputFrameSystem& InputFrameSystem::install(World& world) {
  // The World and this system share one InputSystem, so readers of the service see the state
  // updated here.
  auto input = std::make_shared<InputSystem>();
  world.setService(input);
  return static_cast<InputFrameSystem&>(world.addSystem(std::make_unique<InputFrameSystem>(input)));
}

void InputFrameSystem::beginFrame(World& world) {
  // Comes before the UI check, so input still advances in a world without a UI.
  const InputState& s = input_->update();
  UiSystem* ui = world.system<UiSystem>();
  if (ui == nullptr) return;
  for (const Touch& t : s.touches) {
    switch (t.phase) {
      case TouchPhase::Began: ui->pointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: ui->pointerMove(t.fingerId, t.position); break;
      case TouchPhase::Ended: ui->pointerUp(t.fingerId, t.position); break;
      case TouchPhase::Canceled: ui->pointerCancel(t.fingerId); break;
      case TouchPhase::Stationary: break;
    }
  }
  // Editing keys for a focused input field.
  struct KeyMap {
    Key key;
    UiKey ui;
  };
  static constexpr KeyMap kEditKeys[] = {
      {Key::Return, UiKey::Enter}, {Key::Backspace, UiKey::Backspace}, {Key::Escape, UiKey::Escape}};
  if (ui->focusedField() != nullptr) {
    for (const KeyMap& k : kEditKeys)
      if (s.keyDown(k.key)) ui->key(k.ui);
    // Stops here so that Enter typed into a field does not also press the focused menu element.
    // The repeat timer stands still meanwhile.
    return;
  }
  if (s.scrollDelta != 0) ui->scrollWheel(s.mousePosition, s.scrollDelta);
  navigate(world, *ui);
}

namespace {

constexpr float kStickNav = 0.6f;       // the stick counts as a direction this far out
constexpr double kRepeatDelay = 0.45;   // a held direction repeats after this
constexpr double kRepeatEvery = 0.12;

struct NavKeys {
  NavDirection direction;
  Key key;
  GamepadButton pad;
};
constexpr NavKeys kNavKeys[] = {{NavDirection::Up, Key::Up, GamepadButton::DpadUp},
                                {NavDirection::Down, Key::Down, GamepadButton::DpadDown},
                                {NavDirection::Left, Key::Left, GamepadButton::DpadLeft},
                                {NavDirection::Right, Key::Right, GamepadButton::DpadRight}};

// Keys and d-pad win over the stick, and with several held the first table entry wins, so Up beats
// Left. For the stick the larger axis decides: (0.7, -0.5) gives Right, a tie goes to vertical,
// and (0.5, 0.5) gives nothing because neither axis reaches 0.6.
std::optional<NavDirection> heldDirection(const InputState& s) {
  for (const NavKeys& k : kNavKeys)
    if (s.key(k.key) || s.gamepadButton(0, k.pad)) return k.direction;
  const float x = s.gamepadAxis(0, GamepadAxis::LeftX), y = s.gamepadAxis(0, GamepadAxis::LeftY);
  if (std::max(std::fabs(x), std::fabs(y)) < kStickNav) return std::nullopt;
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? NavDirection::Right : NavDirection::Left;
  return y > 0 ? NavDirection::Up : NavDirection::Down;
}

}  // namespace

void InputFrameSystem::navigate(World& world, UiSystem& ui) {
  const InputState& s = input_->state();
  const std::optional<NavDirection> direction = heldDirection(s);
  bool step = false;
  // Any change, including a release, restarts the timer; a new direction also steps at once.
  if (direction != heldDirection_) {
    heldDirection_ = direction;
    heldFor_ = 0;
    nextRepeat_ = kRepeatDelay;
    step = direction.has_value();
  } else if (direction) {
    heldFor_ += world.time().unscaledDeltaTime;
    if (heldFor_ >= nextRepeat_) {
      step = true;
      // Moves the deadline on from its old value, so steps fall due at 0.45, 0.57 and 0.69
      // seconds.
      nextRepeat_ += kRepeatEvery;
    }
  }
  const bool press = s.keyDown(Key::Return) || s.gamepadButtonDown(0, GamepadButton::A);
  if (!step && !press) return;
  UiFocus& focus = ui.focus();
  // The first key only shows where the focus is.
  if (!focus.shown()) {
    focus.move(direction.value_or(NavDirection::Down));
    return;
  }
  // Moving comes first, so a press in the same frame acts on the newly focused element. A step
  // implies that direction has a value.
  if (step) focus.move(*direction);
  if (press) focus.press();
}

}  // namespace engine
