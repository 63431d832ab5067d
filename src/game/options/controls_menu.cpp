/*
 * Drives the rebinding screen as a two-state machine: capturing_ is -1 at rest, or the index of
 * the cell waiting for input. startCapture begins the wait, Update polls the input each frame
 * until there is an answer, a cancel or a timeout, and finish ends it whatever the outcome. The
 * bindings live in the world's driving bindings; a cell just names an action, a device and a slot,
 * and refresh rewrites the cell texts from there.
 */
#include "game/options/controls_menu.h"

#include <algorithm>
#include <cctype>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_system.h"
#include "engine/runtime/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/vehicle/driving_bindings.h"

namespace game {
namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::PadControl;

// Works byte by byte; taking unsigned char keeps std::toupper defined for bytes above 127, which a
// signed char would pass as negative numbers.
std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The pad's controls as the pads print them.
struct PadText {
  PadControl control;
  const char* text;
};
const PadText kPadTexts[] = {
    {PadControl::of(GamepadButton::LeftShoulder), "LB"},  {PadControl::of(GamepadButton::RightShoulder), "RB"},
    {PadControl::of(GamepadAxis::LeftTrigger), "LT"},     {PadControl::of(GamepadAxis::RightTrigger), "RT"},
    {PadControl::of(GamepadButton::LeftStick), "L3"},     {PadControl::of(GamepadButton::RightStick), "R3"},
    {PadControl::of(GamepadButton::DpadUp), "D-PAD UP"},  {PadControl::of(GamepadButton::DpadDown), "D-PAD DOWN"},
    {PadControl::of(GamepadButton::DpadLeft), "D-PAD LEFT"}, {PadControl::of(GamepadButton::DpadRight), "D-PAD RIGHT"},
};

std::string padText(const PadControl& c) {
  for (const PadText& p : kPadTexts)
    if (p.control == c) return p.text;
  return upper(engine::padControlName(c));
}

std::string actionLabel(const engine::InputBindings& b, const std::string& action) {
  const engine::ActionBinding* a = b.find(action);
  return a != nullptr ? a->label : upper(action);
}

engine::InputBindings* bindingsOf(engine::World& world) { return &platform::actions::drivingBindingsOf(world); }

// The first pad control that went down or was pulled this frame.
std::optional<PadControl> padPressed(const engine::InputState& s) {
  // Reads the first pad alone. Buttons are tested before triggers, so a button wins when both
  // arrive in one frame.
  if (s.gamepads.empty()) return std::nullopt;
  for (std::size_t b = 0; b < engine::kGamepadButtonCount; ++b)
    if (s.gamepads[0].pressed.test(b)) return PadControl::of(static_cast<GamepadButton>(b));
  for (const GamepadAxis a : {GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
    if (s.gamepadAxis(0, a) > 0.5f) return PadControl::of(a);
  return std::nullopt;
}

std::optional<Key> keyPressed(const engine::InputState& s) {
  // Counts from 1, so value 0 never comes back as a key; the lowest number wins when several go
  // down together.
  for (std::size_t k = 1; k < engine::kKeyCount; ++k)
    if (s.keysPressed.test(k)) return static_cast<Key>(k);
  return std::nullopt;
}

}  // namespace

void ControlsMenu::Awake() { refresh(); }

void ControlsMenu::refresh() {
  const engine::InputBindings& b = *bindingsOf(world());
  for (const Cell& c : cells) {
    engine::Text* t = c.text.get();
    const engine::ActionBinding* a = b.find(c.action);
    if (t == nullptr || a == nullptr) continue;
    // A slot past the end of the action's list shows a dash: with one key bound, slot 0 shows its
    // name and slot 1 shows "-".
    const auto i = static_cast<std::size_t>(c.slot);
    if (c.pad) t->setText(i < a->pad.size() ? padText(a->pad[i]) : "-");
    else t->setText(i < a->keys.size() ? upper(engine::keyName(a->keys[i])) : "-");
  }
}

void ControlsMenu::ButtonClick(engine::Button& button) {
  const std::string& name = button.gameObject().name();
  if (name == "BindCancel") return cancelCapture();
  if (name == "ControlsReset") return resetToDefaults();
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i].button.get() == &button) return startCapture(i);
}

// Calling this during a wait restarts it for the new cell, with the clock back at zero.
void ControlsMenu::startCapture(std::size_t cell) {
  if (cell >= cells.size()) return;
  capturing_ = static_cast<int>(cell);
  startedFrame_ = world().time().frameCount;
  waited_ = 0;
  const Cell& c = cells[cell];
  if (engine::Text* p = bindPrompt.get())
    p->setText((c.pad ? "PRESS A PAD BUTTON OR TRIGGER FOR " : "PRESS A KEY FOR ") +
               actionLabel(*bindingsOf(world()), c.action) + "\nESC CANCELS - BACKSPACE CLEARS");
  if (engine::SceneObject* panel = bindPanel.get()) panel->setActive(true);
}

// The one place where a wait ends. Clearing capturing_ makes Update idle again; an empty text
// wipes the previous message. resetToDefaults also comes through here, whether or not a wait is
// running.
void ControlsMenu::finish(const std::string& text) {
  capturing_ = -1;
  if (engine::SceneObject* panel = bindPanel.get()) panel->setActive(false);
  if (engine::Text* m = message.get()) m->setText(text);
  refresh();
}

void ControlsMenu::cancelCapture() {
  if (capturing()) finish("");
}

void ControlsMenu::resetToDefaults() {
  bindingsOf(world())->resetToDefaults();
  if (auto* store = world().service<engine::SettingsStore>()) store->saveBindings();
  finish("EVERY CONTROL IS BACK TO ITS DEFAULT");
}

void ControlsMenu::Update() {
  if (!capturing()) return;
  // The key or button that opened the wait does not count as the answer.
  if (world().time().frameCount == startedFrame_) return;
  // Unscaled time, so the wait also runs out while the game is paused. The limit is tested before
  // the input, so a key arriving in the frame that passes 6 seconds is not taken.
  waited_ += world().time().unscaledDeltaTime;
  if (waited_ > kCaptureSeconds) return finish("");
  const auto* input = world().service<engine::InputSystem>();
  if (input == nullptr) return;
  const engine::InputState& s = input->state();
  const Cell cell = cells[static_cast<std::size_t>(capturing_)];
  engine::InputBindings& b = *bindingsOf(world());
  std::optional<std::string> taken;
  std::string done;
  if (!cell.pad) {
    const std::optional<Key> key = keyPressed(s);
    if (!key) return;
    if (*key == Key::Escape) return finish("");
    const bool clear = *key == Key::Backspace || *key == Key::Delete;
    taken = b.bindKey(cell.action, cell.slot, clear ? Key::Unknown : *key);
    done = clear ? "" : upper(engine::keyName(*key));
  } else {
    // The keyboard still cancels and clears while a pad cell waits, so no pad control has to be
    // set aside for that.
    if (s.keyDown(Key::Escape)) return finish("");
    if (s.keyDown(Key::Backspace) || s.keyDown(Key::Delete)) {
      taken = b.bindPad(cell.action, cell.slot, std::nullopt);
    } else {
      const std::optional<PadControl> control = padPressed(s);
      if (!control) return;
      taken = b.bindPad(cell.action, cell.slot, *control);
      done = padText(*control);
    }
  }
  // A refusal returns before the save; taken holds the action that already has the control, and
  // the message shows its label.
  if (taken) return finish(done + " IS ALREADY USED FOR " + actionLabel(b, *taken));
  if (auto* store = world().service<engine::SettingsStore>()) store->saveBindings();
  finish(done.empty() ? actionLabel(b, cell.action) + ": CLEARED" : actionLabel(b, cell.action) + ": " + done);
}

}  // namespace game
