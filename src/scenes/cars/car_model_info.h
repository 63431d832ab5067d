#pragma once
// What the garage shows about each car model (vehicles 0..9): its name, class, default body
// colour and size.
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace scenes {

inline constexpr int kCarModelCount = 10;

// Rising with the price, from the starter car to the hyper car.
enum class CarClass { Compact, Sedan, OffRoad, Muscle, Rally, Roadster, Sports, Super, Formula, Hyper };

struct CarModelInfo {
  std::string_view name;
  CarClass carClass = CarClass::Compact;
  std::string_view className;
  std::uint32_t bodyColor = 0;  // 0xRRGGBB, the paint before the player repaints it
  engine::Vec3 chassisHalfExtents{};  // the physics box, metres
  engine::Vec3 size{};                // the whole car at rest: width, height, length in metres
};

// Vehicles 0..9; any other index logs an error and answers for vehicle 0.
const CarModelInfo& carModelInfo(int vehicle);

std::string_view carClassName(CarClass carClass);

// The index itself for 0..9; otherwise an error line naming `context` and 0.
int checkedVehicle(int vehicle, std::string_view context);

}  // namespace scenes
