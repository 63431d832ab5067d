// Vehicle 0, the starter car: a short, tall city hatchback on small wheels with hubcaps.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// Builds the design by value, body first and parts after it. Vehicle 0 also stands in for an index
// the catalogue doesn't list, so it has to remain buildable.
CarDesign pebble() {
  CarDesign d;
  d.carClass = CarClass::Compact;
  d.rimColor = engine::Rgba::hex(0xd0d4da);
  d.wheels = {.radius = 0.31f, .frontWidth = 0.19f, .rearWidth = 0.19f, .frontZ = 1.22f, .rearZ = -1.2f,
              .halfTrack = 0.69f, .rim = RimStyle::Hubcap};

  d.body.lower.shape = {5.0f, 6.0f, 0.45f, 28};
  d.body.lower.stations = {
      {-1.88f, 0.36f, 0.90f, 0.76f, 0.9f}, {-1.83f, 0.27f, 0.98f, 0.82f, 0.9f}, {-1.55f, 0.23f, 1.00f, 0.85f, 0.9f},
      {0.80f, 0.23f, 0.97f, 0.85f, 0.9f},  {1.30f, 0.24f, 0.86f, 0.85f, 0.9f},  {1.72f, 0.27f, 0.78f, 0.82f, 0.88f},
      {1.90f, 0.33f, 0.68f, 0.76f, 0.86f}, {1.97f, 0.42f, 0.56f, 0.66f, 0.84f}};
  d.body.cabin.loft.shape = {4.0f, 2.0f, 0.12f, 28};
  // The rear climbs from 0.98 to 1.40 within 0.14 of length, giving an upright hatch. The base of
  // 0.86 is below the shell's top of 0.97 at z = 0.80, so no gap opens under the windows.
  d.body.cabin.loft.stations = {{-1.80f, 0.86f, 0.98f, 0.70f, 0.8f},
                                {-1.66f, 0.86f, 1.40f, 0.70f, 0.8f},
                                {-0.20f, 0.86f, 1.44f, 0.72f, 0.78f},
                                {0.15f, 0.86f, 1.42f, 0.72f, 0.8f},
                                {0.98f, 0.86f, 0.90f, 0.74f, 0.84f}};
  d.body.cabin.roofLine = 1.36f;
  d.body.cabin.pillars = {{-0.30f, -0.18f}, {-1.62f, -1.25f}};

  // The mirror is asked for at z = 0.80, where the shell has a station with its top at 0.97, so it
  // sits at y = 1.02. The tail lamps reach z = -1.90, 0.02 behind the end of the shell, which
  // keeps them visible.
  d.parts = {
      kit::lamp(CarSlot::Headlight, {0.52f, 0.68f, 1.88f}, {0.28f, 0.12f, 0.14f}, -30),
      kit::box(CarSlot::Trim, {0, 0.47f, 1.95f}, {0.8f, 0.13f, 0.06f}, false, kit::kBlack),
      kit::across(CarSlot::Trim, {{1.85f, 0.22f}, {2.02f, 0.26f}, {2.03f, 0.40f}, {1.90f, 0.42f}}, 0.80f, kit::kGrey),
      kit::across(CarSlot::Trim, {{-1.93f, 0.22f}, {-1.80f, 0.20f}, {-1.80f, 0.42f}, {-1.95f, 0.40f}}, 0.80f, kit::kGrey),
      kit::lamp(CarSlot::Taillight, {0.66f, 0.80f, -1.86f}, {0.14f, 0.22f, 0.08f}),
      kit::box(CarSlot::Trim, {0, 0.56f, -1.90f}, {0.4f, 0.12f, 0.03f}, false, kit::kPlate),
      kit::box(CarSlot::Trim, {0, 0.35f, 1.99f}, {0.4f, 0.1f, 0.03f}, false, kit::kPlate),
      kit::wingMirror(d.body, 0.80f),
      kit::exhaust({0.45f, 0.24f, -1.95f}, 0.035f),
  };
  // The box runs from 0.26 to 0.95, so the car's root, its centre, is at a height of 0.605.
  d.chassis = {.bottom = 0.26f, .top = 0.95f, .halfWidth = 0.8f, .halfLength = 1.8f, .mass = 1050};
  return d;
}

}  // namespace scenes::designs
