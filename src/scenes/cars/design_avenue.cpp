// Vehicle 1: a three-box family sedan with a chrome grille and five-spoke alloys.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// Fills in the wheels, the two body lofts, the add-on parts and the chassis in that order.
// Suspension and handling are not touched and keep their defaults.
CarDesign avenue() {
  CarDesign d;
  d.carClass = CarClass::Sedan;
  d.rimColor = engine::Rgba::hex(0xc8ccd2);
  d.wheels = {.radius = 0.33f, .frontWidth = 0.21f, .rearWidth = 0.21f, .frontZ = 1.4f, .rearZ = -1.35f,
              .halfTrack = 0.74f, .rim = RimStyle::FiveSpoke};

  d.body.lower.shape = {5.0f, 6.0f, 0.45f, 28};
  // Stations run from tail to nose. The end ones are narrower and shallower, which rounds off the
  // bumpers: the last is 0.42 to 0.56 high, against 0.24 to 0.95 at z = 0.90.
  d.body.lower.stations = {
      {-2.28f, 0.38f, 0.88f, 0.80f, 0.92f}, {-2.22f, 0.28f, 0.95f, 0.86f, 0.92f}, {-1.90f, 0.24f, 0.97f, 0.88f, 0.92f},
      {-1.20f, 0.24f, 0.98f, 0.89f, 0.92f}, {0.90f, 0.24f, 0.95f, 0.89f, 0.92f},  {1.50f, 0.24f, 0.86f, 0.89f, 0.92f},
      {2.05f, 0.27f, 0.78f, 0.86f, 0.9f},   {2.25f, 0.34f, 0.68f, 0.80f, 0.88f},  {2.32f, 0.42f, 0.56f, 0.70f, 0.86f}};
  d.body.cabin.loft.shape = {4.0f, 2.0f, 0.12f, 28};
  // The cabin starts at 0.86, below the shell's top of 0.95 at z = 0.90, so the two lofts overlap
  // and leave no gap at the waist.
  d.body.cabin.loft.stations = {{-1.30f, 0.86f, 0.94f, 0.72f, 0.82f},
                                {-0.75f, 0.86f, 1.42f, 0.72f, 0.78f},
                                {0.25f, 0.86f, 1.44f, 0.74f, 0.78f},
                                {1.05f, 0.86f, 0.92f, 0.76f, 0.84f}};
  d.body.cabin.roofLine = 1.37f;
  d.body.cabin.pillars = {{-0.25f, -0.12f}, {-0.9f, -0.68f}};

  // The list must come after both lofts, because wingMirror measures them. The front plate ends at
  // z = 2.385, just ahead of the bumper's 2.37, so it stays visible.
  d.parts = {
      kit::lamp(CarSlot::Headlight, {0.56f, 0.70f, 2.22f}, {0.36f, 0.10f, 0.16f}, -25),
      kit::box(CarSlot::Chrome, {0, 0.54f, 2.30f}, {0.7f, 0.13f, 0.05f}, false, kit::kSilver),
      kit::across(CarSlot::Trim, {{2.20f, 0.24f}, {2.36f, 0.28f}, {2.37f, 0.42f}, {2.25f, 0.44f}}, 0.84f, kit::kGrey),
      kit::across(CarSlot::Trim, {{-2.32f, 0.26f}, {-2.18f, 0.24f}, {-2.18f, 0.44f}, {-2.34f, 0.42f}}, 0.84f, kit::kGrey),
      kit::lamp(CarSlot::Taillight, {0.58f, 0.84f, -2.25f}, {0.40f, 0.12f, 0.08f}),
      kit::box(CarSlot::Trim, {0, 0.62f, -2.29f}, {0.4f, 0.12f, 0.03f}, false, kit::kPlate),
      kit::box(CarSlot::Trim, {0, 0.36f, 2.37f}, {0.4f, 0.1f, 0.03f}, false, kit::kPlate),
      kit::wingMirror(d.body, 0.95f),
      kit::exhaust({0.5f, 0.25f, -2.34f}, 0.04f),
  };
  d.chassis = {.bottom = 0.28f, .top = 0.98f, .halfWidth = 0.84f, .halfLength = 2.15f, .mass = 1350};
  return d;
}

}  // namespace scenes::designs
