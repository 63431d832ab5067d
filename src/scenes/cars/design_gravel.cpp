// Vehicle 4: a rally hatch in white and blue livery: raised on its springs, flared arches, a roof
// scoop, a big wing, a hood light pod, mud flaps and gold rims.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// Builds the shell and cabin first, then the parts that follow or sit on them, then the flares,
// and last the springs and handbrake that differ from the defaults.
CarDesign gravel() {
  CarDesign d;
  d.carClass = CarClass::Rally;
  d.stripeColor = engine::Rgba::hex(0x1f4fa0);
  d.rimColor = engine::Rgba::hex(0xd4a62a);
  d.wheels = {.radius = 0.34f, .frontWidth = 0.24f, .rearWidth = 0.24f, .frontZ = 1.3f, .rearZ = -1.28f,
              .halfTrack = 0.76f, .rim = RimStyle::MultiSpoke};

  Loft& lower = d.body.lower;
  lower.shape = {5.0f, 6.0f, 0.45f, 28};
  lower.stations = {{-2.08f, 0.42f, 0.98f, 0.82f, 0.9f}, {-2.02f, 0.32f, 1.04f, 0.88f, 0.9f},
                    {-1.70f, 0.28f, 1.06f, 0.90f, 0.9f}, {0.85f, 0.28f, 1.03f, 0.90f, 0.9f},
                    {1.40f, 0.28f, 0.94f, 0.90f, 0.9f},  {1.85f, 0.30f, 0.86f, 0.88f, 0.88f},
                    {2.05f, 0.36f, 0.76f, 0.82f, 0.86f}, {2.12f, 0.46f, 0.64f, 0.72f, 0.84f}};
  Loft& cabin = d.body.cabin.loft;
  cabin.shape = {4.0f, 2.0f, 0.12f, 28};
  // The tailgate is nearly upright: the top climbs from 1.04 to 1.46 between z = -1.95 and -1.80.
  cabin.stations = {{-1.95f, 0.92f, 1.04f, 0.74f, 0.8f},
                    {-1.80f, 0.92f, 1.46f, 0.74f, 0.8f},
                    {-0.20f, 0.92f, 1.50f, 0.76f, 0.78f},
                    {0.15f, 0.92f, 1.48f, 0.76f, 0.8f},
                    {1.00f, 0.92f, 0.98f, 0.80f, 0.85f}};
  d.body.cabin.roofLine = 1.43f;
  d.body.cabin.pillars = {{-0.35f, -0.22f}, {-1.78f, -1.35f}};

  // Both centre stripes have a half width of 0.14, so hood and roof match. The scoop's base at
  // 1.47 lies under the roof's 1.48 to 1.50, which hides the joint. The wing's end plates begin at
  // x = 0.795, just inside its half span of 0.80. Two round lamps with non-zero x become four on
  // the pod. The mud flaps hang 0.10 behind the tyres: the rear tyre ends at -1.28 - 0.34 = -1.62
  // and its flap is at -1.72, with its lower edge 0.06 above the ground.
  d.parts = {
      kit::stripe(lower, 1.0f, 2.1f, 0.14f),
      kit::stripe(cabin, -1.75f, 0.1f, 0.14f),
      kit::box(CarSlot::Stripe, {0.905f, 0.66f, 0.01f}, {0.02f, 0.12f, 1.76f}, true),
      // Roof scoop.
      kit::across(CarSlot::Paint, {{-0.15f, 1.47f}, {0.10f, 1.60f}, {0.32f, 1.60f}, {0.38f, 1.47f}}, 0.16f),
      kit::box(CarSlot::Trim, {0, 1.55f, 0.34f}, {0.28f, 0.08f, 0.03f}, false, kit::kBlack),
      // Wing on the hatch.
      kit::wing(CarSlot::Paint, -1.78f, 1.47f, 0.38f, 0.07f, 8, 0.80f),
      kit::box(CarSlot::Trim, {0.81f, 1.45f, -1.96f}, {0.03f, 0.16f, 0.42f}, true, kit::kBlack),
      // Light pod on the hood.
      kit::box(CarSlot::Trim, {0, 0.93f, 1.70f}, {1.2f, 0.12f, 0.06f}, false, kit::kBlack),
      kit::roundLamp(CarSlot::Headlight, {0.18f, 0.95f, 1.75f}, 0.075f, 0.05f),
      kit::roundLamp(CarSlot::Headlight, {0.47f, 0.95f, 1.75f}, 0.075f, 0.05f),
      kit::lamp(CarSlot::Headlight, {0.58f, 0.72f, 2.06f}, {0.30f, 0.12f, 0.12f}, -25),
      kit::across(CarSlot::Trim, {{2.0f, 0.26f}, {2.18f, 0.30f}, {2.18f, 0.46f}, {2.04f, 0.48f}}, 0.86f, kit::kBlack),
      kit::across(CarSlot::Trim, {{-2.14f, 0.30f}, {-1.98f, 0.28f}, {-1.98f, 0.48f}, {-2.14f, 0.46f}}, 0.86f, kit::kBlack),
      kit::lamp(CarSlot::Taillight, {0.72f, 0.88f, -2.06f}, {0.16f, 0.20f, 0.06f}),
      kit::box(CarSlot::Trim, {0.76f, 0.19f, -1.72f}, {0.26f, 0.26f, 0.02f}, true, kit::kBlack),
      kit::box(CarSlot::Trim, {0.76f, 0.19f, 0.86f}, {0.26f, 0.26f, 0.02f}, true, kit::kBlack),
      kit::wingMirror(d.body, 0.86f),
      kit::exhaust({0.5f, 0.30f, -2.13f}, 0.055f),
  };
  // Adds nine mirrored blocks for each axle. This has to follow the assignment to d.parts, which
  // replaces the whole list.
  for (const float axle : {d.wheels.frontZ, d.wheels.rearZ}) {
    for (CarPart& p : kit::archFlare(axle, d.wheels.radius, d.wheels.radius + 0.05f, 0.88f, 0.08f, 0.05f))
      d.parts.push_back(std::move(p));
  }
  d.chassis = {.bottom = 0.3f, .top = 1.02f, .halfWidth = 0.86f, .halfLength = 1.95f, .mass = 1250};
  // Stiffness and travel are changed while the rest length keeps its default, so check the travel
  // against that default when raising it.
  d.suspension.stiffness = 40.0f;
  d.suspension.maxTravel = 0.27f;
  d.handling.handbrakeGrip = 0.5f;
  return d;
}

}  // namespace scenes::designs
