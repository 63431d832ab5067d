#pragma once
// Keyboard keys by physical position (WASD stays WASD on any layout), with the names scripts and
// game code use for them ("a", "space", "left shift", "up", "f11").
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right,
  Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, Backquote,
  Count
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The key's name, lower case ("left shift"); "none" for Unknown.
std::string_view keyName(Key key);
// Accepts every keyName() and a few common aliases ("enter", "esc", "shift", "ctrl", "alt" mean
// the left-hand or main key); case does not matter. nullopt for anything else.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace engine
