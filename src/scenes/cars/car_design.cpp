/*
 * Makes the designs once, on the first call, and returns references into that static array; a
 * maker's place in the list is its model number.
 */
#include "scenes/cars/car_design.h"

#include <array>

#include "scenes/cars/car_design_list.h"

namespace scenes {

const CarDesign& carDesign(int vehicle) {
  static const std::array<CarDesign, kCarModelCount> designs{
      designs::pebble(), designs::avenue(), designs::boulder(), designs::thunder(), designs::gravel(),
      designs::breeze(), designs::falcon(), designs::razor(),   designs::apex(),    designs::quasar()};
  return designs[static_cast<std::size_t>(vehicle)];
}

}  // namespace scenes
