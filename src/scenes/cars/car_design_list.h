#pragma once
// One maker per car model, each in its own file (design_<name>.cpp); car_design.cpp lists them
// in vehicle order.
#include "scenes/cars/car_design.h"

namespace scenes::designs {

CarDesign pebble();   // 0: compact hatchback
CarDesign avenue();   // 1: family sedan
CarDesign boulder();  // 2: lifted pickup
CarDesign thunder();  // 3: muscle car
CarDesign gravel();   // 4: rally hatch
CarDesign breeze();   // 5: classic roadster
CarDesign falcon();   // 6: sports coupe
CarDesign razor();    // 7: wedge supercar
CarDesign apex();     // 8: open-wheel racer
CarDesign quasar();   // 9: hyper car

}  // namespace scenes::designs
