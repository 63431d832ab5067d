#pragma once
// The input of one frame as plain data: what the frame loop hands to the game. Everything a
// frame saw is here: touches with their phase, keys held and pressed or released this frame, the
// mouse, gamepads, and named axes.
//
// Positions are window pixels with the origin at the bottom-left corner, y up. On the desktop the
// left mouse button acts as a finger.
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // small and stable while the finger is down; freed ids are reused, lowest first
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 deltaPosition{};  // movement since the last frame (zero in the frame it began)
  bool fromMouse = false;
};

struct GamepadState {
  int id = 0;  // stays the same while the pad is connected
  std::bitset<kGamepadButtonCount> held{};
  std::bitset<kGamepadButtonCount> pressed{};   // went down this frame
  std::bitset<kGamepadButtonCount> released{};  // went up this frame
  std::array<float, kGamepadAxisCount> axes{};
};

inline constexpr int kMouseButtonCount = 3;  // left, right, middle

struct InputState {
  std::vector<Touch> touches{};

  Vec2 mousePosition{};
  Vec2 mouseDelta{};  // this frame, pixels, y up
  float scrollDelta = 0;  // wheel notches this frame, positive away from the player
  std::array<bool, kMouseButtonCount> mouseHeld{};
  std::array<bool, kMouseButtonCount> mousePressed{};
  std::array<bool, kMouseButtonCount> mouseReleased{};

  std::bitset<kKeyCount> keysHeld{};
  std::bitset<kKeyCount> keysPressed{};   // went down this frame
  std::bitset<kKeyCount> keysReleased{};  // went up this frame

  std::vector<GamepadState> gamepads{};  // in the order they were connected

  int touchCount() const { return static_cast<int>(touches.size()); }
  // The index-th touch of this frame; an index out of range logs an error and gives an Ended touch.
  Touch touch(int index) const;

  bool key(Key k) const { return keysHeld.test(static_cast<std::size_t>(k)); }
  bool keyDown(Key k) const { return keysPressed.test(static_cast<std::size_t>(k)); }
  bool keyUp(Key k) const { return keysReleased.test(static_cast<std::size_t>(k)); }
  // By name (see key.h); an unknown name logs an error once and reads as not pressed.
  bool key(std::string_view name) const;
  bool keyDown(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  bool anyKey() const { return keysHeld.any(); }
  bool anyKeyDown() const { return keysPressed.any(); }

  bool gamepadButton(int padIndex, GamepadButton b) const;
  bool gamepadButtonDown(int padIndex, GamepadButton b) const;
  float gamepadAxis(int padIndex, GamepadAxis a) const;  // 0 for a pad that is not there

  // Named axes:
  //   "Mouse X", "Mouse Y"   mouse movement this frame in pixels (y up)
  //   "Mouse ScrollWheel"    wheel notches this frame
  //   "Horizontal"           -1..1 from left/right arrows, A/D, the first pad's left stick and d-pad
  //   "Vertical"             -1..1 from up/down arrows, W/S, the first pad's left stick and d-pad
  // An unknown name logs an error once and reads 0.
  float axis(std::string_view name) const;
};

}  // namespace engine
