#pragma once
// The three kinds of value a preference can hold, and the tag a reader sees for a key.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PrefType { Missing, Int, Float, String };

// The order of alternatives matches PrefType minus Missing; pref_value.cpp relies on it.
using PrefValue = std::variant<std::int32_t, float, std::string>;

PrefType prefTypeOf(const PrefValue& value);

// "missing", "int", "float" or "string": the words the script runner and logs print.
std::string_view prefTypeName(PrefType type);

// Exact equality: floats compare by bit pattern, so NaN equals the same NaN and -0 differs from +0.
bool samePrefValue(const PrefValue& a, const PrefValue& b);

}  // namespace engine
