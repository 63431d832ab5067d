#pragma once
// Gamepad buttons and axes in the common controller layout (A at the bottom of the face buttons).
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class GamepadButton : std::uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

// Sticks run -1..1 with +Y up (pushed away from the player); triggers run 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr std::size_t kGamepadButtonCount = static_cast<std::size_t>(GamepadButton::Count);
inline constexpr std::size_t kGamepadAxisCount = static_cast<std::size_t>(GamepadAxis::Count);

}  // namespace engine
