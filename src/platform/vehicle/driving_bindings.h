#pragma once
// The driving actions a player can rebind, with their default keys and pad controls, in the
// order the controls screen lists them. The on-screen driving inputs read them, the Esc handling
// reads "pause", and the settings file keeps the player's changes.
#include <vector>

#include "engine/input/input_bindings.h"

namespace engine {
class World;
}

namespace platform::actions {

inline constexpr const char* kGas = "gas";
inline constexpr const char* kBrake = "brake";
inline constexpr const char* kLeft = "left";
inline constexpr const char* kRight = "right";
inline constexpr const char* kNitro = "nitro";
inline constexpr const char* kAirBrake = "air_brake";
inline constexpr const char* kHandbrake = "handbrake";
inline constexpr const char* kRecover = "recover";
inline constexpr const char* kPause = "pause";

const std::vector<engine::ActionBinding>& drivingBindings();
// Defines every driving action on the world's bindings (adding the bindings service when the
// world has none) and returns them.
engine::InputBindings& drivingBindingsOf(engine::World& world);

}  // namespace platform::actions
