/*
 * At the start of a frame this updates the shared InputSystem, then passes the resulting touches,
 * and three editing keys, on to the UI. install() gives one InputSystem to both the World and the
 * new system, so the UI and other readers work from the same frame state.
 */
#include "engine/input/input_frame_system.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

InputFrameSystem& InputFrameSystem::install(World& world) {
  auto input = std::make_shared<InputSystem>();
  world.setService(input);
  return static_cast<InputFrameSystem&>(world.addSystem(std::make_unique<InputFrameSystem>(input)));
}

void InputFrameSystem::beginFrame(World& world) {
  // Runs before the UI check, so the frame's input advances even in a World without a UiSystem.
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
  // Asked after the touches are delivered, so any focus change they cause already counts for this
  // frame's keys.
  if (ui->focusedField() != nullptr)
    for (const KeyMap& k : kEditKeys)
      if (s.keyDown(k.key)) ui->key(k.ui);
}

}  // namespace engine
