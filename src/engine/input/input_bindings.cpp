/*
 * Looks up named actions and reads their keys and pad controls against one frame's InputState,
 * using only the first pad. The current and default bindings sit in two parallel lists, filled
 * together by define, so an index names the same action in both. A rebind of one slot builds the
 * action's whole new list and passes it to setKeys or setPad, which look for conflicts, drop
 * duplicates and raise the revision when the list really changed.
 */
#include "engine/input/input_bindings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

struct PadName {
  PadControl control;
  std::string_view name;
};

// The two triggers are the only axes here, so a stick axis gets the name "none" and cannot be
// looked up by name.
const std::array<PadName, 17> kPadNames{{
    {PadControl::of(GamepadButton::A), "a"},
    {PadControl::of(GamepadButton::B), "b"},
    {PadControl::of(GamepadButton::X), "x"},
    {PadControl::of(GamepadButton::Y), "y"},
    {PadControl::of(GamepadButton::Back), "back"},
    {PadControl::of(GamepadButton::Guide), "guide"},
    {PadControl::of(GamepadButton::Start), "start"},
    {PadControl::of(GamepadButton::LeftStick), "left stick"},
    {PadControl::of(GamepadButton::RightStick), "right stick"},
    {PadControl::of(GamepadButton::LeftShoulder), "left shoulder"},
    {PadControl::of(GamepadButton::RightShoulder), "right shoulder"},
    {PadControl::of(GamepadButton::DpadUp), "dpad up"},
    {PadControl::of(GamepadButton::DpadDown), "dpad down"},
    {PadControl::of(GamepadButton::DpadLeft), "dpad left"},
    {PadControl::of(GamepadButton::DpadRight), "dpad right"},
    {PadControl::of(GamepadAxis::LeftTrigger), "left trigger"},
    {PadControl::of(GamepadAxis::RightTrigger), "right trigger"},
}};

float padValue(const InputState& s, const PadControl& c) {
  if (s.gamepads.empty()) return 0;
  // A stick axis runs -1..1, so the clamp makes its negative half read 0.
  if (c.isAxis) return std::clamp(s.gamepadAxis(0, c.axis), 0.0f, 1.0f);
  return s.gamepadButton(0, c.button) ? 1.0f : 0.0f;
}

}  // namespace

std::string_view padControlName(const PadControl& control) {
  for (const PadName& p : kPadNames)
    if (p.control == control) return p.name;
  return "none";
}

std::optional<PadControl> padControlFromName(std::string_view name) {
  std::string lower(name);
  // The table holds lower-case names, so the input is lowered to match. The lambda takes unsigned
  // char because std::tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const PadName& p : kPadNames)
    if (p.name == lower) return p.control;
  return std::nullopt;
}

void InputBindings::define(const ActionBinding& defaults) {
  if (defaults_.end() != std::find_if(defaults_.begin(), defaults_.end(),
                                      [&](const ActionBinding& b) { return b.action == defaults.action; }))
    return;
  // Both lists grow together; isDefault compares them index by index.
  defaults_.push_back(defaults);
  current_.push_back(defaults);
}

const ActionBinding* InputBindings::find(std::string_view action) const {
  for (const ActionBinding& b : current_)
    if (b.action == action) return &b;
  return nullptr;
}

ActionBinding* InputBindings::findMutable(std::string_view action) {
  // The cast is allowed because this method is non-const, so the elements of current_ are too. The
  // pointer lasts only until define grows the vector.
  return const_cast<ActionBinding*>(find(action));
}

const ActionBinding* InputBindings::defaults(std::string_view action) const {
  for (const ActionBinding& b : defaults_)
    if (b.action == action) return &b;
  return nullptr;
}

float InputBindings::value(const InputState& s, std::string_view action) const {
  const ActionBinding* b = find(action);
  if (b == nullptr) return 0;
  float v = 0;
  for (const Key k : b->keys)
    if (s.key(k)) return 1;
  // The strongest control wins: a trigger at 0.4 beside a released button gives 0.4, and with the
  // button held gives 1.
  for (const PadControl& c : b->pad) v = std::max(v, padValue(s, c));
  return v;
}

bool InputBindings::pressed(const InputState& s, std::string_view action) const {
  const ActionBinding* b = find(action);
  if (b == nullptr) return false;
  for (const Key k : b->keys)
    if (s.keyDown(k)) return true;
  if (s.gamepads.empty()) return false;
  // Triggers are skipped because the state records press edges for buttons only; pulling one can
  // make held() true but not pressed().
  for (const PadControl& c : b->pad)
    if (!c.isAxis && s.gamepadButtonDown(0, c.button)) return true;
  return false;
}

// Skips the action being rebound, so a key it already has can be set again or moved between its
// slots without a conflict.
const ActionBinding* InputBindings::holderOf(Key key, std::string_view except) const {
  for (const ActionBinding& b : current_)
    if (b.action != except && std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end()) return &b;
  return nullptr;
}

const ActionBinding* InputBindings::holderOf(const PadControl& control, std::string_view except) const {
  for (const ActionBinding& b : current_)
    if (b.action != except && std::find(b.pad.begin(), b.pad.end(), control) != b.pad.end()) return &b;
  return nullptr;
}

std::optional<std::string> InputBindings::bindKey(std::string_view action, int slot, Key key) {
  ActionBinding* b = findMutable(action);
  if (b == nullptr || slot < 0 || slot >= kKeySlots) return std::string(action);
  std::vector<Key> keys = b->keys;
  // Pads a short list so the slot index exists, while a list longer than kKeySlots keeps its extra
  // keys. Putting G in slot 1 of {W} goes {W, Unknown}, then {W, G}. Clearing slot 0 of {Up, W}
  // leaves {W}, so W moves up to slot 0.
  keys.resize(static_cast<std::size_t>(std::max<int>(kKeySlots, static_cast<int>(keys.size()))), Key::Unknown);
  keys[static_cast<std::size_t>(slot)] = key;
  std::erase(keys, Key::Unknown);
  return setKeys(action, keys);
}

std::optional<std::string> InputBindings::bindPad(std::string_view action, int slot, std::optional<PadControl> control) {
  ActionBinding* b = findMutable(action);
  if (b == nullptr || slot < 0 || slot >= kPadSlots) return std::string(action);
  // PadControl has no value meaning "unbound", so empty slots are held as nullopt until the list
  // is packed again.
  std::vector<std::optional<PadControl>> slots(b->pad.begin(), b->pad.end());
  if (static_cast<int>(slots.size()) < kPadSlots) slots.resize(kPadSlots);
  slots[static_cast<std::size_t>(slot)] = control;
  std::vector<PadControl> pad;
  for (const auto& c : slots)
    if (c) pad.push_back(*c);
  return setPad(action, pad);
}

std::optional<std::string> InputBindings::setKeys(std::string_view action, const std::vector<Key>& keys) {
  ActionBinding* b = findMutable(action);
  if (b == nullptr) return std::string(action);
  // Entries gather in a separate list, so returning at a conflict leaves the action's keys
  // untouched.
  std::vector<Key> unique;
  for (const Key k : keys) {
    if (k == Key::Unknown || std::find(unique.begin(), unique.end(), k) != unique.end()) continue;
    if (const ActionBinding* other = holderOf(k, action)) return other->action;
    unique.push_back(k);
  }
  // Order counts in this comparison: swapping two keys is a change, while setting the same list
  // again leaves the revision alone.
  if (unique != b->keys) {
    b->keys = std::move(unique);
    ++revision_;
  }
  return std::nullopt;
}

std::optional<std::string> InputBindings::setPad(std::string_view action, const std::vector<PadControl>& pad) {
  ActionBinding* b = findMutable(action);
  if (b == nullptr) return std::string(action);
  std::vector<PadControl> unique;
  for (const PadControl& c : pad) {
    if (std::find(unique.begin(), unique.end(), c) != unique.end()) continue;
    if (const ActionBinding* other = holderOf(c, action)) return other->action;
    unique.push_back(c);
  }
  if (unique != b->pad) {
    b->pad = std::move(unique);
    ++revision_;
  }
  return std::nullopt;
}

void InputBindings::resetToDefaults() {
  // Returning early keeps the revision unchanged when there is nothing to reset.
  if (isDefault()) return;
  current_ = defaults_;
  ++revision_;
}

bool InputBindings::isDefault() const {
  // Compares only keys and pad controls, the parts that setKeys and setPad can change.
  for (std::size_t i = 0; i < current_.size(); ++i)
    if (current_[i].keys != defaults_[i].keys || !(current_[i].pad == defaults_[i].pad)) return false;
  return true;
}

}  // namespace engine
