// Vehicle 2: a lifted pickup on big knobbly tyres, with an open bed, flares, a bull bar and a
// roof light bar. Softer, longer springs for rough ground.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// Builds the pickup on one lower loft that serves as both bed and cab base, then adds the bed
// walls, bars and flares as parts. The springs are set last, apart from the shape.
CarDesign boulder() {
  CarDesign d;
  d.carClass = CarClass::OffRoad;
  d.rimColor = engine::Rgba::hex(0x8a8f96);
  d.wheels = {.radius = 0.46f, .frontWidth = 0.32f, .rearWidth = 0.32f, .frontZ = 1.6f, .rearZ = -1.55f,
              .halfTrack = 0.84f, .rim = RimStyle::SixSpoke, .rimShare = 0.56f, .knobbly = true};

  d.body.lower.shape = {5.0f, 7.0f, 0.45f, 28};
  d.body.archGap = 0.07f;
  // The top stays at 1.05 along the bed, then jumps to 1.30 between z = -0.35 and -0.30. That
  // short step forms the wall behind the bed, and the cab loft starts inside it at -0.32.
  d.body.lower.stations = {
      {-2.50f, 0.66f, 1.02f, 0.92f, 0.97f}, {-2.45f, 0.58f, 1.05f, 0.96f, 0.97f}, {-0.35f, 0.58f, 1.05f, 0.96f, 0.97f},
      {-0.30f, 0.58f, 1.30f, 0.96f, 0.95f}, {1.00f, 0.58f, 1.30f, 0.96f, 0.95f},  {1.55f, 0.58f, 1.26f, 0.96f, 0.95f},
      {2.30f, 0.60f, 1.22f, 0.94f, 0.94f},  {2.45f, 0.66f, 1.12f, 0.90f, 0.92f},  {2.52f, 0.74f, 1.00f, 0.84f, 0.9f}};
  d.body.cabin.loft.shape = {7.0f, 2.0f, 0.1f, 28};
  d.body.cabin.loft.stations = {{-0.32f, 1.2f, 1.88f, 0.84f, 0.9f},
                                {-0.22f, 1.2f, 1.95f, 0.84f, 0.88f},
                                {0.50f, 1.2f, 1.95f, 0.84f, 0.88f},
                                {1.08f, 1.2f, 1.30f, 0.88f, 0.92f}};
  d.body.cabin.roofLine = 1.85f;
  d.body.cabin.pillars = {{-0.33f, -0.12f}};

  // The bed parts depend on the shell's numbers. The walls span y = 1.035 to 1.305, from just
  // under the bed floor to the cab's shoulder, and z = -2.45 to -0.35. Their inner faces are at x
  // = 0.83, so the tailgate and liner are 1.66 wide to fill the space between them.
  d.parts = {
      // The bed: walls, tailgate and a dark liner on its floor.
      kit::box(CarSlot::Paint, {0.89f, 1.17f, -1.40f}, {0.12f, 0.27f, 2.1f}, true),
      kit::box(CarSlot::Paint, {0, 1.17f, -2.44f}, {1.66f, 0.27f, 0.1f}),
      kit::box(CarSlot::Trim, {0, 1.06f, -1.40f}, {1.66f, 0.03f, 2.0f}, false, kit::kBlack),
      // Light bar over the windscreen.
      kit::box(CarSlot::Trim, {0, 2.0f, 0.35f}, {1.2f, 0.09f, 0.14f}, false, kit::kBlack),
      kit::lamp(CarSlot::Headlight, {0, 2.0f, 0.43f}, {1.1f, 0.05f, 0.03f}),
      kit::lamp(CarSlot::Headlight, {0.62f, 1.08f, 2.49f}, {0.30f, 0.16f, 0.06f}),
      kit::box(CarSlot::Trim, {0, 1.0f, 2.51f}, {0.9f, 0.30f, 0.06f}, false, kit::kBlack),
      // Bull bar.
      {CarSlot::Trim, CylinderShape{{0, 0.84f, 2.72f}, 0.04f, 1.5f, {0, 90, 0}}, kit::kGrey, false},
      {CarSlot::Trim, CylinderShape{{0.45f, 0.98f, 2.66f}, 0.035f, 0.55f, {-70, 0, 0}}, kit::kGrey, true},
      kit::across(CarSlot::Trim, {{2.45f, 0.55f}, {2.64f, 0.58f}, {2.64f, 0.80f}, {2.45f, 0.80f}}, 0.92f, kit::kGrey),
      kit::across(CarSlot::Trim, {{-2.62f, 0.58f}, {-2.45f, 0.55f}, {-2.45f, 0.78f}, {-2.62f, 0.78f}}, 0.92f, kit::kGrey),
      kit::lamp(CarSlot::Taillight, {0.89f, 1.12f, -2.50f}, {0.08f, 0.30f, 0.06f}),
      kit::box(CarSlot::Trim, {0.99f, 0.50f, 0.02f}, {0.14f, 0.05f, 1.9f}, true, kit::kBlack),
      kit::wingMirror(d.body, 1.0f),
      kit::exhaust({0.6f, 0.52f, -2.48f}, 0.045f),
  };
  // The flares are appended after the list is assigned, or they would be lost. Their inner radius
  // repeats the 0.07 of archGap, 0.46 + 0.07 = 0.53, so change the two together.
  for (const float axle : {d.wheels.frontZ, d.wheels.rearZ}) {
    // The returned vector lives until the loop ends, so its parts can be moved out instead of
    // copied.
    for (CarPart& p : kit::archFlare(axle, d.wheels.radius, d.wheels.radius + 0.07f, 0.96f, 0.14f, 0.06f))
      d.parts.push_back(std::move(p));
  }
  d.chassis = {.bottom = 0.6f, .top = 1.3f, .halfWidth = 0.9f, .halfLength = 2.4f, .mass = 1800};
  d.suspension.stiffness = 35.0f;
  // The travel of 0.3 stays below the rest length of 0.35; keep that order when tuning.
  d.suspension.restLength = 0.35f;
  d.suspension.maxTravel = 0.3f;
  return d;
}

}  // namespace scenes::designs
