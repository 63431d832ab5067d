#pragma once
// Named actions bound to keys and to gamepad buttons or triggers, which the player may change.
// The engine knows no action of its own: whoever reads an action defines it with its defaults
// (define keeps a binding already there, so the settings file's choice survives), and reads it
// through the bindings rather than naming keys.
//
//   bindings.define({"gas", "GAS", {Key::Up, Key::W}, {PadControl::of(GamepadButton::A),
//                                                         PadControl::of(GamepadAxis::RightTrigger)}});
//   float amount = bindings.value(input.state(), "gas");   // 0..1, a trigger in proportion
//   if (auto taken = bindings.bindKey("gas", 0, Key::G)) ... // *taken names the action that has G
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_state.h"
#include "engine/input/key.h"

namespace engine {

// One input of the pad an action can be bound to: a button, or a trigger read in proportion.
struct PadControl {
  bool isAxis = false;
  GamepadButton button = GamepadButton::A;
  GamepadAxis axis = GamepadAxis::RightTrigger;

  static PadControl of(GamepadButton b) { return {false, b, GamepadAxis::RightTrigger}; }
  static PadControl of(GamepadAxis a) { return {true, GamepadButton::A, a}; }
  bool operator==(const PadControl& o) const {
    return isAxis == o.isAxis && (isAxis ? axis == o.axis : button == o.button);
  }
};

// "a", "dpad up", "left shoulder", "right trigger"; nullopt for anything else (case ignored).
std::string_view padControlName(const PadControl& control);
std::optional<PadControl> padControlFromName(std::string_view name);

struct ActionBinding {
  std::string action;  // the name code and the settings file use ("gas")
  std::string label;   // what the controls screen shows ("GAS")
  std::vector<Key> keys;
  std::vector<PadControl> pad;
};

class InputBindings {
 public:
  // How far a trigger goes before it counts as held.
  static constexpr float kTriggerHeld = 0.3f;
  // Slots each action offers on the controls screen.
  static constexpr int kKeySlots = 2;
  static constexpr int kPadSlots = 2;

  // Adds an action with its defaults; an action already defined keeps its binding.
  void define(const ActionBinding& defaults);
  bool defined(std::string_view action) const { return find(action) != nullptr; }
  const ActionBinding* find(std::string_view action) const;
  const ActionBinding* defaults(std::string_view action) const;
  // Every action, in the order defined.
  const std::vector<ActionBinding>& all() const { return current_; }

  // 0..1 on the first pad and the keyboard: a held key or button reads 1, a trigger its travel.
  float value(const InputState& s, std::string_view action) const;
  bool held(const InputState& s, std::string_view action) const { return value(s, action) >= kTriggerHeld; }
  // A key or button of the action went down this frame.
  bool pressed(const InputState& s, std::string_view action) const;

  // Puts key (Key::Unknown clears the slot) into slot 0..kKeySlots-1 of action. A key another
  // action already uses changes nothing and gives that action's name; so does an unknown action
  // or slot (the name then is the action itself).
  std::optional<std::string> bindKey(std::string_view action, int slot, Key key);
  std::optional<std::string> bindPad(std::string_view action, int slot, std::optional<PadControl> control);
  // Replaces an action's whole keys or pad list (the settings file does); the same rules apply to
  // each entry, and nothing changes on a refusal.
  std::optional<std::string> setKeys(std::string_view action, const std::vector<Key>& keys);
  std::optional<std::string> setPad(std::string_view action, const std::vector<PadControl>& pad);
  void resetToDefaults();
  bool isDefault() const;

  // Counts every change, so a holder of the settings knows when to write them.
  std::uint64_t revision() const { return revision_; }

 private:
  ActionBinding* findMutable(std::string_view action);
  const ActionBinding* holderOf(Key key, std::string_view except) const;
  const ActionBinding* holderOf(const PadControl& control, std::string_view except) const;

  std::vector<ActionBinding> current_;
  std::vector<ActionBinding> defaults_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
