#pragma once
// The engine torque a nitro press gives each car, by vehicle index 0..9; other indices have none.
#include <array>
#include <optional>

namespace game {

inline constexpr std::array<float, 10> kBoostTorque{4500, 4500, 4500, 4500, 5000, 5000, 5000, 4500, 5000, 5000};

inline std::optional<float> boostTorque(int vehicle) {
  if (vehicle < 0 || vehicle >= static_cast<int>(kBoostTorque.size())) return std::nullopt;
  return kBoostTorque[static_cast<size_t>(vehicle)];
}

}  // namespace game
