#pragma once
// The names by which the game's components find what the scene builders made: one table for both
// sides, so renaming an object is one edit here and never a lookup that silently finds nothing.
// Scripts and saved scenes use these names too; they stay as they are.
#include <string_view>

namespace game::names {

inline constexpr std::string_view kSpawnPoint = "SpawnPoint";  // the car's start and first checkpoint
inline constexpr std::string_view kNitro = "NOS";              // the nitro button; also the pickups' tag
inline constexpr std::string_view kNitroFlame = "NosPartical";  // the nitro's exhaust flames
inline constexpr std::string_view kCarBody = "Body";           // a car's painted shell (a child of the car)
inline constexpr std::string_view kMusic = "music";            // the music object kept across scenes

}  // namespace game::names
