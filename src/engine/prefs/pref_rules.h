#pragma once
// What the game knows of its own saved keys, so that opening a profile can mend one bad value
// instead of giving up the whole profile: the value a key starts with, and which stored values
// the game can use.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/pref_value.h"

namespace engine {

// A usable stored value the game has since corrected, and why (a short clause, logged).
struct PrefCorrection {
  PrefValue value;
  std::string reason;
};

// The profile's stored value of a key as it was read; null where the key is missing.
using PrefLookup = std::function<const PrefValue*(std::string_view key)>;

struct PrefRules {
  // The value the key starts with on a first run; nullopt where the game reads the key missing
  // (a bad value is then removed). Empty: every bad value is removed.
  std::function<std::optional<PrefValue>(std::string_view key)> firstRunValue;
  // False for a stored value the game cannot use (a NaN volume, a setting out of its range).
  // Empty: every value that reads back as its type is usable.
  std::function<bool(std::string_view key, const PrefValue& value)> usable;
  // For a usable value an older game saved that this one gives differently (a value that depends
  // on other keys, which `stored` reads): what it becomes. nullopt keeps it. Empty: nothing is
  // corrected. The old value is kept aside like a mended one.
  std::function<std::optional<PrefCorrection>(std::string_view key, const PrefValue& value, const PrefLookup& stored)>
      corrected;
};

}  // namespace engine
