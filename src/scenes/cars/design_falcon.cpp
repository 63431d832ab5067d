// Vehicle 6: a sports coupe: long low nose, wide rear haunches, a fastback with a ducktail, quad
// exhausts and twin-spoke graphite rims.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// Builds both lofts before the parts, since the stripes and the mirrors are computed from them.
// Suspension and handling keep their defaults.
CarDesign falcon() {
  CarDesign d;
  d.carClass = CarClass::Sports;
  d.stripeColor = engine::Rgba::hex(0x2a2d33);
  d.rimColor = engine::Rgba::hex(0x44484f);
  d.wheels = {.radius = 0.35f, .frontWidth = 0.25f, .rearWidth = 0.28f, .frontZ = 1.38f, .rearZ = -1.32f,
              .halfTrack = 0.78f, .rim = RimStyle::TwinSpoke, .rimShare = 0.68f};

  Loft& lower = d.body.lower;
  lower.shape = {5.0f, 6.0f, 0.45f, 28};
  lower.stations = {{-2.20f, 0.38f, 0.86f, 0.84f, 0.9f}, {-2.14f, 0.27f, 0.94f, 0.90f, 0.9f},
                    {-1.70f, 0.23f, 0.96f, 0.94f, 0.9f}, {-1.00f, 0.23f, 0.94f, 0.92f, 0.9f},
                    {0.40f, 0.23f, 0.90f, 0.91f, 0.9f},  {1.50f, 0.23f, 0.84f, 0.92f, 0.9f},
                    {1.95f, 0.25f, 0.74f, 0.90f, 0.88f}, {2.16f, 0.31f, 0.62f, 0.84f, 0.86f},
                    {2.24f, 0.38f, 0.50f, 0.74f, 0.84f}};
  Loft& cabin = d.body.cabin.loft;
  cabin.shape = {4.0f, 2.0f, 0.12f, 28};
  // The roof falls from 1.22 at z = -0.85 to 0.92 at -2.05 in one long slope, which makes the
  // fastback. The base of 0.82 is under the shell's top of 0.90 at z = 0.40, so the lofts overlap.
  cabin.stations = {{-2.05f, 0.82f, 0.92f, 0.64f, 0.8f},
                    {-0.85f, 0.82f, 1.22f, 0.68f, 0.76f},
                    {-0.20f, 0.82f, 1.28f, 0.70f, 0.76f},
                    {0.15f, 0.82f, 1.26f, 0.70f, 0.78f},
                    {0.88f, 0.82f, 0.88f, 0.74f, 0.84f}};
  d.body.cabin.roofLine = 1.21f;
  d.body.cabin.pillars = {{-1.5f, -0.95f}};

  // An offset of 0.14 with a half width of 0.05 gives a pair of stripes from 0.09 to 0.19 on
  // either side of the centre, and the hood and roof calls use the same pair so that they line up.
  // The tail lamp has x = 0 and so is one bar across the car, while the two exhausts are mirrored
  // into four.
  d.parts = {
      kit::stripe(lower, 0.9f, 2.22f, 0.05f, 0.14f),
      kit::stripe(cabin, -0.85f, 0.15f, 0.05f, 0.14f),
      kit::across(CarSlot::Paint, {{-2.18f, 0.93f}, {-1.92f, 0.96f}, {-2.22f, 1.0f}}, 0.80f),
      kit::box(CarSlot::Trim, {0.92f, 0.56f, -0.92f}, {0.05f, 0.16f, 0.36f}, true, kit::kBlack),
      kit::lamp(CarSlot::Headlight, {0.60f, 0.64f, 2.06f}, {0.32f, 0.08f, 0.22f}, -20),
      kit::box(CarSlot::Trim, {0, 0.40f, 2.22f}, {0.9f, 0.12f, 0.05f}, false, kit::kBlack),
      kit::across(CarSlot::Trim, {{2.10f, 0.20f}, {2.32f, 0.20f}, {2.32f, 0.24f}, {2.16f, 0.28f}}, 0.86f, kit::kCarbon),
      kit::lamp(CarSlot::Taillight, {0, 0.84f, -2.17f}, {1.4f, 0.05f, 0.05f}),
      kit::box(CarSlot::Trim, {0, 0.30f, -2.19f}, {1.3f, 0.1f, 0.06f}, false, kit::kCarbon),
      kit::exhaust({0.30f, 0.25f, -2.26f}, 0.038f),
      kit::exhaust({0.42f, 0.25f, -2.26f}, 0.038f),
      kit::wingMirror(d.body, 0.80f),
  };
  d.chassis = {.bottom = 0.25f, .top = 0.92f, .halfWidth = 0.88f, .halfLength = 2.1f, .mass = 1350};
  return d;
}

}  // namespace scenes::designs
