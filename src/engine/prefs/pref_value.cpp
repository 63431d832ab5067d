/*
 * Finds a value's type tag and a tag's name by table lookup, and compares two values exactly.
 */
#include "engine/prefs/pref_value.h"

#include <array>
#include <cstring>

namespace engine {

PrefType prefTypeOf(const PrefValue& value) {
  // Missing has no entry because a PrefValue holds one of the three types; index 1, a float, gives
  // PrefType::Float.
  static constexpr std::array<PrefType, std::variant_size_v<PrefValue>> kByIndex{PrefType::Int, PrefType::Float,
                                                                                  PrefType::String};
  return kByIndex[value.index()];
}

std::string_view prefTypeName(PrefType type) {
  static constexpr std::array<std::string_view, 4> kNames{"missing", "int", "float", "string"};
  return kNames[static_cast<std::size_t>(type)];
}

bool samePrefValue(const PrefValue& a, const PrefValue& b) {
  // Also guarantees that std::get<float>(b) below cannot throw.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a))
    return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;  // bit for bit: nan equals itself
  return a == b;
}

}  // namespace engine
