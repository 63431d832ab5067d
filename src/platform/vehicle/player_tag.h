#pragma once
// The tag of the car the player drives. Triggers, cameras, the HUD and the level's rules find
// the car by it, so it is spelled once here.
namespace platform {

inline constexpr const char* kPlayerTag = "Player";

}  // namespace platform
