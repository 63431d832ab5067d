/*
 * Works out which device the player last drove with and makes the on-screen controls and hint
 * texts match. Each Update lets keys, pad and touches in turn overwrite the shared inUse, then
 * calls apply, which changes the UI only when the choice differs from what is shown. Without
 * driving input the last choice stands.
 */
#include "game/driving/touch_controls.h"

#include <array>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace game {

// Static, so a component created later starts from the device used last, not from the keyboard
// again.
DrivingInput TouchControls::inUse = DrivingInput::Keyboard;

namespace {

// The keys that drive; the menu keys (Esc, F3, F11) say nothing about how the player drives.
constexpr std::array kDrivingKeys{engine::Key::Up,        engine::Key::Down,       engine::Key::Left,
                                  engine::Key::Right,     engine::Key::W,          engine::Key::A,
                                  engine::Key::S,         engine::Key::D,          engine::Key::LeftShift,
                                  engine::Key::RightShift, engine::Key::Space,     engine::Key::E,
                                  engine::Key::R};
constexpr float kPadAxisMoved = 0.5f;

bool drivingKeyDown(const engine::InputState& s) {
  for (const engine::Key k : kDrivingKeys)
    if (s.keyDown(k)) return true;
  return false;
}

bool padUsed(const engine::InputState& s) {
  for (const engine::GamepadState& pad : s.gamepads) {
    if (pad.pressed.any()) return true;
    // An axis must pass 0.5 either way: a drift of 0.3 is ignored, while -0.6 counts.
    for (const float a : pad.axes)
      if (std::fabs(a) > kPadAxisMoved) return true;
  }
  return false;
}

bool within(const engine::SceneObject* o, const engine::SceneObject* root) {
  for (; o != nullptr; o = o->transform().parent())
    if (o == root) return true;
  return false;
}

}  // namespace

void TouchControls::Start() { apply(); }

void TouchControls::Update() {
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (input != nullptr) {
    const engine::InputState& s = input->state();
    if (drivingKeyDown(s)) inUse = DrivingInput::Keyboard;
    if (padUsed(s)) inUse = DrivingInput::Pad;
    // Tested last, so a touch wins over a key or pad used in the same frame.
    if (touchedDrivingArea(s)) inUse = DrivingInput::Touch;
  }
  apply();
}

bool TouchControls::touchedDrivingArea(const engine::InputState& input) const {
  const engine::UiSystem* ui = world().system<engine::UiSystem>();
  const engine::CanvasGroup* group = controls.get();
  for (const engine::Touch& t : input.touches) {
    // Only a new touch counts, so a finger kept on the screen doesn't override a key pressed
    // later.
    if (t.phase != engine::TouchPhase::Began) continue;
    const engine::SceneObject* hit = ui != nullptr ? ui->hitTest(t.position) : nullptr;
    // The open road, a hidden pedal, or the area itself; not the pause button or a panel.
    if (hit == nullptr || hit == area.get() || (group != nullptr && within(hit, &group->gameObject()))) return true;
  }
  return false;
}

void TouchControls::apply() {
  // applied_ forces the first pass through, since shown_ could already equal inUse before anything
  // has been set.
  if (applied_ && shown_ == inUse) return;
  applied_ = true;
  shown_ = inUse;
  if (engine::CanvasGroup* group = controls.get()) group->setAlpha(inUse == DrivingInput::Touch ? 1.0f : 0.0f);
  for (const Hint& h : hints) {
    engine::Text* text = h.text.get();
    if (text == nullptr) continue;
    text->setText(inUse == DrivingInput::Touch ? h.touch : inUse == DrivingInput::Pad ? h.pad : h.keyboard);
  }
}

}  // namespace game
