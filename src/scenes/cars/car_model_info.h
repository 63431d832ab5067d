#pragma once
// What the garage shows about each car model (0..9): its class and size. Names and colours are
// the cars' own, in the catalogue.
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace scenes {

inline constexpr int kCarModelCount = 10;

// Rising with the price, from the starter car to the hyper car.
enum class CarClass { Compact, Sedan, OffRoad, Muscle, Rally, Roadster, Sports, Super, Formula, Hyper };

struct CarModelInfo {
  CarClass carClass = CarClass::Compact;
  std::string_view className;
  engine::Vec3 chassisHalfExtents{};  // the physics box, metres
  engine::Vec3 size{};                // the whole car at rest: width, height, length in metres
};

// Models 0..9; any other index logs an error and answers for model 0.
const CarModelInfo& carModelInfo(int model);

std::string_view carClassName(CarClass carClass);

// The index itself for models 0..9; otherwise an error line naming `context` and 0.
int checkedModel(int model, std::string_view context);

}  // namespace scenes
