// Vehicle 7: a wedge supercar: knife nose, cab-forward glass, huge side intakes, engine louvres
// and a rear wing on struts.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// The lofts and the cabin settings come before the parts, since kit::stripe takes the lower loft
// and kit::wingMirror takes the whole body. Built earlier, they would be given empty stations.
CarDesign razor() {
  CarDesign d;
  d.carClass = CarClass::Super;
  d.stripeColor = engine::Rgba::hex(0x1d1e21);
  d.rimColor = engine::Rgba::hex(0x6b7079);
  // The axles are 1.45 + 1.35 = 2.80 apart. MultiSpoke puts ten single spokes on the rim, 36
  // degrees from one to the next.
  d.wheels = {.radius = 0.36f, .frontWidth = 0.26f, .rearWidth = 0.32f, .frontZ = 1.45f, .rearZ = -1.35f,
              .halfTrack = 0.84f, .rim = RimStyle::MultiSpoke, .rimShare = 0.7f};

  Loft& lower = d.body.lower;
  lower.shape = {6.0f, 6.0f, 0.4f, 28};
  // The last two rows are only 0.06 apart in z while the section shrinks from 0.14 to 0.03 high.
  // That short step rounds the nose off before the flat end cap.
  lower.stations = {{-2.22f, 0.36f, 0.88f, 0.92f, 0.92f}, {-2.15f, 0.26f, 0.94f, 1.0f, 0.9f},
                    {-1.40f, 0.22f, 0.96f, 1.01f, 0.9f},  {-0.70f, 0.22f, 0.94f, 1.0f, 0.9f},
                    {0.50f, 0.22f, 0.80f, 0.98f, 0.9f},   {1.40f, 0.22f, 0.66f, 0.98f, 0.9f},
                    {2.00f, 0.22f, 0.52f, 0.95f, 0.88f},  {2.28f, 0.24f, 0.38f, 0.86f, 0.85f},
                    {2.34f, 0.27f, 0.30f, 0.76f, 0.82f}};
  Loft& cabin = d.body.cabin.loft;
  cabin.shape = {4.0f, 2.0f, 0.12f, 28};
  // The rear row's top, 0.96, equals the body's top at the same z of -1.40, so the roof line meets
  // the deck without a step. At the front the cabin's bottom of 0.70 is sunk below the body's top,
  // about 0.714 at z 1.05.
  cabin.stations = {{-1.40f, 0.78f, 0.96f, 0.62f, 0.74f},
                    {-0.75f, 0.78f, 1.10f, 0.66f, 0.72f},
                    {-0.30f, 0.78f, 1.12f, 0.68f, 0.72f},
                    {1.05f, 0.70f, 0.76f, 0.76f, 0.82f}};
  // This height cuts through the cabin 0.05 below its tallest row, 1.12, so it has to follow if
  // the roof is raised or lowered.
  d.body.cabin.roofLine = 1.07f;
  d.body.fenders = true;
  d.body.fenderThickness = 0.13f;
  d.body.cabin.pillars = {{-1.0f, -0.72f}};

  // The struts are centred at y 1.03 and are 0.2 high, so they reach from 0.93, just below the
  // deck at about 0.945, up to 1.13 near the wing's 1.14. Moving the wing means resizing them.
  d.parts = {
      kit::stripe(lower, 0.6f, 2.3f, 0.1f),
      kit::box(CarSlot::Trim, {0.985f, 0.58f, -0.60f}, {0.04f, 0.28f, 0.8f}, true, kit::kBlack, {0, -6, 0}),
      // Louvres over the engine.
      kit::box(CarSlot::Trim, {0, 0.975f, -1.55f}, {0.9f, 0.02f, 0.05f}, false, kit::kBlack),
      kit::box(CarSlot::Trim, {0, 0.975f, -1.68f}, {0.9f, 0.02f, 0.05f}, false, kit::kBlack),
      kit::box(CarSlot::Trim, {0, 0.97f, -1.81f}, {0.9f, 0.02f, 0.05f}, false, kit::kBlack),
      // Wing on two struts.
      kit::wing(CarSlot::Trim, -1.80f, 1.14f, 0.42f, 0.06f, 10, 0.92f, kit::kCarbon),
      kit::box(CarSlot::Trim, {0.55f, 1.03f, -1.95f}, {0.04f, 0.2f, 0.18f}, true, kit::kCarbon),
      kit::box(CarSlot::Trim, {0.93f, 1.12f, -1.98f}, {0.03f, 0.14f, 0.44f}, true, kit::kCarbon),
      kit::lamp(CarSlot::Headlight, {0.64f, 0.45f, 2.12f}, {0.34f, 0.05f, 0.22f}, -14),
      kit::across(CarSlot::Trim, {{2.12f, 0.18f}, {2.38f, 0.18f}, {2.38f, 0.21f}, {2.20f, 0.25f}}, 0.76f, kit::kCarbon),
      kit::lamp(CarSlot::Taillight, {0.66f, 0.80f, -2.20f}, {0.40f, 0.05f, 0.05f}),
      kit::box(CarSlot::Trim, {0, 0.34f, -2.18f}, {1.5f, 0.16f, 0.1f}, false, kit::kBlack),
      kit::exhaust({0.12f, 0.48f, -2.22f}, 0.05f),
      kit::wingMirror(d.body, 0.72f),
  };
  d.chassis = {.bottom = 0.24f, .top = 0.9f, .halfWidth = 0.95f, .halfLength = 2.15f, .mass = 1400};
  d.handling.downforceAt100 = 0.8f;
  return d;
}

}  // namespace scenes::designs
