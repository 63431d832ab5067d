#pragma once
// The three cars that need collected stars ("TotalStars") as well as coins. Their star texts
// (MainMenuController::CarStars) are listed in this order: element 0 for vehicle 2, 1 for
// vehicle 4, 2 for vehicle 7.
#include <array>
#include <cstddef>
#include <optional>

namespace game {

struct StarCar {
  int vehicle;
  int starsNeeded;
};

inline constexpr std::array<StarCar, 3> kStarCars{{{2, 20}, {4, 50}, {7, 75}}};

// The car's position in kStarCars (and in CarStars), or nullopt for a car that needs coins only.
constexpr std::optional<std::size_t> starCarIndex(int vehicle) {
  for (std::size_t i = 0; i < kStarCars.size(); ++i)
    if (kStarCars[i].vehicle == vehicle) return i;
  return std::nullopt;
}

}  // namespace game
