#pragma once
// One raw input happening, in the engine's terms. The SDL backend turns SDL events into these;
// tests and scripts make them directly, so both take the same path into InputState.
//
// Positions are window pixels with the origin at the bottom-left corner (as mobile engines
// report touches): x to the right, y up.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"

namespace engine {

struct InputEvent {
  enum class Type : std::uint8_t {
    MouseMove,        // position, delta
    MouseButtonDown,  // button (0 left, 1 right, 2 middle), position
    MouseButtonUp,
    MouseWheel,        // wheel: notches, positive away from the player
    FingerDown,        // finger, position
    FingerMove,
    FingerUp,
    KeyDown,           // key
    KeyUp,
    GamepadConnected,  // gamepad
    GamepadDisconnected,
    GamepadButtonDown,  // gamepad, button
    GamepadButtonUp,
    GamepadAxisMotion,  // gamepad, axis, value
    CancelAll,          // focus lost: every touch is cancelled and every key and button let go
  };

  Type type = Type::MouseMove;
  Vec2 position{};
  Vec2 delta{};
  float wheel = 0;
  int button = 0;
  std::int64_t finger = 0;
  Key key = Key::Unknown;
  int gamepad = 0;
  GamepadButton gamepadButton = GamepadButton::A;
  GamepadAxis gamepadAxis = GamepadAxis::LeftX;
  float value = 0;

  static InputEvent mouseMove(Vec2 position, Vec2 delta) { return {.type = Type::MouseMove, .position = position, .delta = delta}; }
  static InputEvent mouseDown(Vec2 position, int button = 0) { return {.type = Type::MouseButtonDown, .position = position, .button = button}; }
  static InputEvent mouseUp(Vec2 position, int button = 0) { return {.type = Type::MouseButtonUp, .position = position, .button = button}; }
  static InputEvent mouseWheel(float notches) { return {.type = Type::MouseWheel, .wheel = notches}; }
  static InputEvent fingerDown(std::int64_t finger, Vec2 position) { return {.type = Type::FingerDown, .position = position, .finger = finger}; }
  static InputEvent fingerMove(std::int64_t finger, Vec2 position) { return {.type = Type::FingerMove, .position = position, .finger = finger}; }
  static InputEvent fingerUp(std::int64_t finger, Vec2 position) { return {.type = Type::FingerUp, .position = position, .finger = finger}; }
  static InputEvent keyDown(Key k) { return {.type = Type::KeyDown, .key = k}; }
  static InputEvent keyUp(Key k) { return {.type = Type::KeyUp, .key = k}; }
  static InputEvent gamepadConnected(int pad) { return {.type = Type::GamepadConnected, .gamepad = pad}; }
  static InputEvent gamepadDisconnected(int pad) { return {.type = Type::GamepadDisconnected, .gamepad = pad}; }
  static InputEvent gamepadButtonDown(int pad, GamepadButton b) { return {.type = Type::GamepadButtonDown, .gamepad = pad, .gamepadButton = b}; }
  static InputEvent gamepadButtonUp(int pad, GamepadButton b) { return {.type = Type::GamepadButtonUp, .gamepad = pad, .gamepadButton = b}; }
  static InputEvent gamepadAxisMotion(int pad, GamepadAxis a, float v) { return {.type = Type::GamepadAxisMotion, .gamepad = pad, .gamepadAxis = a, .value = v}; }
  static InputEvent cancelAll() { return {.type = Type::CancelAll}; }
};

}  // namespace engine
