#pragma once
// What the game knows of its own saved keys, so that opening a profile can mend one bad value
// instead of giving up the whole profile: the value a key starts with, and which stored values
// the game can use.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/prefs/pref_value.h"

namespace engine {

struct PrefRules {
  // The value the key starts with on a first run; nullopt where the game reads the key missing
  // (a bad value is then removed). Empty: every bad value is removed.
  std::function<std::optional<PrefValue>(std::string_view key)> firstRunValue;
  // False for a stored value the game cannot use (a NaN volume, a setting out of its range).
  // Empty: every value that reads back as its type is usable.
  std::function<bool(std::string_view key, const PrefValue& value)> usable;
};

}  // namespace engine
