/*
 * Answers questions about one frame's input from the plain data in InputState, without changing
 * it. Key names go through keyFromName() and then use the same bit tests as Key values; axis names
 * are looked up in a small table of reader functions. Wrong names and pad or touch indices give a
 * neutral answer instead of failing, and unknown names share one process-wide record that limits
 * each to a single log line.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// Each bad name is reported once, not every frame the game asks.
void reportUnknownOnce(std::string_view what, std::string_view name) {
  // Shared by every InputState and kept for the life of the process, hence the lock. The kind is
  // part of the entry, so an unknown key "foo" and an unknown axis "foo" are logged separately.
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  const std::lock_guard lock(mutex);
  std::string entry = std::string(what) + ":" + std::string(name);
  if (reported.insert(entry).second) log::error("unknown " + std::string(what) + " name '" + std::string(name) + "'");
}

Key namedKey(std::string_view name) {
  const auto key = keyFromName(name);
  if (!key) reportUnknownOnce("key", name);
  // InputSystem drops events for Key::Unknown, so its bits stay clear and a bad name reads as not
  // pressed.
  return key.value_or(Key::Unknown);
}

float clampAxis(float v) { return clampf(v, -1.0f, 1.0f); }

// Keys and d-pad give -1, 0 or 1; a stick gives its value; the stronger one wins.
float combined(float digital, float analog) { return clampAxis(std::fabs(analog) > std::fabs(digital) ? analog : digital); }

float digitalAxis(const InputState& s, Key minusA, Key minusB, Key plusA, Key plusB, GamepadButton padMinus,
                  GamepadButton padPlus) {
  // Opposite directions cancel: Left and D together give 1 - 1 = 0. Two keys for one direction
  // count once, so Left and A give -1.
  const bool minus = s.key(minusA) || s.key(minusB) || s.gamepadButton(0, padMinus);
  const bool plus = s.key(plusA) || s.key(plusB) || s.gamepadButton(0, padPlus);
  return static_cast<float>(plus) - static_cast<float>(minus);
}

struct NamedAxis {
  std::string_view name;
  float (*read)(const InputState&);
};

constexpr std::array<NamedAxis, 5> kAxes{{
    {"Mouse X", [](const InputState& s) { return s.mouseDelta.x; }},
    {"Mouse Y", [](const InputState& s) { return s.mouseDelta.y; }},
    {"Mouse ScrollWheel", [](const InputState& s) { return s.scrollDelta; }},
    {"Horizontal",
     [](const InputState& s) {
       // With D held and the stick at -0.4 the key wins and the axis is 1; with nothing held the
       // stick's -0.4 comes through.
       return combined(digitalAxis(s, Key::Left, Key::A, Key::Right, Key::D, GamepadButton::DpadLeft,
                                   GamepadButton::DpadRight),
                       s.gamepadAxis(0, GamepadAxis::LeftX));
     }},
    {"Vertical",
     [](const InputState& s) {
       return combined(digitalAxis(s, Key::Down, Key::S, Key::Up, Key::W, GamepadButton::DpadDown,
                                   GamepadButton::DpadUp),
                       s.gamepadAxis(0, GamepadAxis::LeftY));
     }},
}};

}  // namespace

Touch InputState::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    log::error("touch " + std::to_string(index) + " asked for, but there are " + std::to_string(touchCount()));
    return Touch{.phase = TouchPhase::Ended};
  }
  return touches[static_cast<std::size_t>(index)];
}

bool InputState::key(std::string_view name) const { return key(namedKey(name)); }
bool InputState::keyDown(std::string_view name) const { return keyDown(namedKey(name)); }
bool InputState::keyUp(std::string_view name) const { return keyUp(namedKey(name)); }

bool InputState::gamepadButton(int padIndex, GamepadButton b) const {
  // InputSystem removes a pad when it disconnects, so an index can go out of range between frames;
  // that reads as not held. Pads connected later then move down one index.
  if (padIndex < 0 || padIndex >= static_cast<int>(gamepads.size())) return false;
  return gamepads[static_cast<std::size_t>(padIndex)].held.test(static_cast<std::size_t>(b));
}

bool InputState::gamepadButtonDown(int padIndex, GamepadButton b) const {
  if (padIndex < 0 || padIndex >= static_cast<int>(gamepads.size())) return false;
  return gamepads[static_cast<std::size_t>(padIndex)].pressed.test(static_cast<std::size_t>(b));
}

float InputState::gamepadAxis(int padIndex, GamepadAxis a) const {
  if (padIndex < 0 || padIndex >= static_cast<int>(gamepads.size())) return 0;
  return gamepads[static_cast<std::size_t>(padIndex)].axes[static_cast<std::size_t>(a)];
}

float InputState::axis(std::string_view name) const {
  for (const NamedAxis& a : kAxes)
    if (a.name == name) return a.read(*this);
  reportUnknownOnce("axis", name);
  return 0;
}

}  // namespace engine
