/*
 * Translates between Key values and their text names. One table in enum order serves both
 * directions: keyName() indexes it directly, while keyFromName() searches it and then the short
 * alias table. The order is checked at compile time, so a key added to the enum without its row
 * here stops the build.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct KeyName {
  Key key;
  std::string_view name;
};

constexpr std::array<KeyName, kKeyCount> kNames{{
    {Key::Unknown, "none"},
    {Key::A, "a"}, {Key::B, "b"}, {Key::C, "c"}, {Key::D, "d"}, {Key::E, "e"}, {Key::F, "f"},
    {Key::G, "g"}, {Key::H, "h"}, {Key::I, "i"}, {Key::J, "j"}, {Key::K, "k"}, {Key::L, "l"},
    {Key::M, "m"}, {Key::N, "n"}, {Key::O, "o"}, {Key::P, "p"}, {Key::Q, "q"}, {Key::R, "r"},
    {Key::S, "s"}, {Key::T, "t"}, {Key::U, "u"}, {Key::V, "v"}, {Key::W, "w"}, {Key::X, "x"},
    {Key::Y, "y"}, {Key::Z, "z"},
    {Key::Digit0, "0"}, {Key::Digit1, "1"}, {Key::Digit2, "2"}, {Key::Digit3, "3"}, {Key::Digit4, "4"},
    {Key::Digit5, "5"}, {Key::Digit6, "6"}, {Key::Digit7, "7"}, {Key::Digit8, "8"}, {Key::Digit9, "9"},
    {Key::F1, "f1"}, {Key::F2, "f2"}, {Key::F3, "f3"}, {Key::F4, "f4"}, {Key::F5, "f5"}, {Key::F6, "f6"},
    {Key::F7, "f7"}, {Key::F8, "f8"}, {Key::F9, "f9"}, {Key::F10, "f10"}, {Key::F11, "f11"}, {Key::F12, "f12"},
    {Key::Up, "up"}, {Key::Down, "down"}, {Key::Left, "left"}, {Key::Right, "right"},
    {Key::Space, "space"}, {Key::Return, "return"}, {Key::Escape, "escape"}, {Key::Tab, "tab"},
    {Key::Backspace, "backspace"}, {Key::Delete, "delete"}, {Key::Insert, "insert"}, {Key::Home, "home"},
    {Key::End, "end"}, {Key::PageUp, "page up"}, {Key::PageDown, "page down"},
    {Key::LeftShift, "left shift"}, {Key::RightShift, "right shift"}, {Key::LeftCtrl, "left ctrl"},
    {Key::RightCtrl, "right ctrl"}, {Key::LeftAlt, "left alt"}, {Key::RightAlt, "right alt"},
    {Key::Minus, "-"}, {Key::Equals, "="}, {Key::LeftBracket, "["}, {Key::RightBracket, "]"},
    {Key::Semicolon, ";"}, {Key::Quote, "'"}, {Key::Comma, ","}, {Key::Period, "."}, {Key::Slash, "/"},
    {Key::Backslash, "\\"}, {Key::Backquote, "`"},
}};

// Searched by keyFromName() alone, so keyName() gives the main name: "enter" parses to
// Key::Return, which prints as "return".
constexpr std::array<KeyName, 5> kAliases{{
    {Key::Return, "enter"},
    {Key::Escape, "esc"},
    {Key::LeftShift, "shift"},
    {Key::LeftCtrl, "ctrl"},
    {Key::LeftAlt, "alt"},
}};

// The table is in enum order, so a key's name is found by index.
constexpr bool tableInOrder() {
  // A missing row is caught as well: the array is sized by kKeyCount, so the gap leaves a zeroed
  // last element whose key is Unknown, which does not match its index.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (static_cast<std::size_t>(kNames[i].key) != i) return false;
  return true;
}
static_assert(tableInOrder(), "kNames must list every key in enum order");

}  // namespace

std::string_view keyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  // Key::Count and values beyond it fall outside the table and get the same text as Unknown.
  return i < kNames.size() ? kNames[i].name : "none";
}

std::optional<Key> keyFromName(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters: std::tolower is undefined for most negative values, which
  // a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The name "none" is skipped, so it yields nullopt rather than Key::Unknown.
  for (const KeyName& k : kNames)
    if (k.name == lower && k.key != Key::Unknown) return k.key;
  for (const KeyName& k : kAliases)
    if (k.name == lower) return k.key;
  return std::nullopt;
}

}  // namespace engine
