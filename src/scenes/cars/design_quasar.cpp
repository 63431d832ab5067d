// Vehicle 9: the hyper car: very low and wide, a teardrop glass canopy, twin fins carrying the
// wing, cyan light blades and aero-disc wheels.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// Fills a CarDesign from fixed numbers. The lower loft has to be complete before the parts list,
// because kit::stripe is handed that loft.
CarDesign quasar() {
  CarDesign d;
  d.carClass = CarClass::Hyper;
  d.stripeColor = engine::Rgba::hex(0x3be8ff);
  d.rimColor = engine::Rgba::hex(0xbfc6cf);
  d.headlightColor = engine::Rgba::hex(0x7ff8ff);
  // The rim radius is radius times rimShare, here 0.37 * 0.7 = 0.259. Aero has a closed face in
  // the rim table, so the wheel gets a disc with five dark slots instead of spokes.
  d.wheels = {.radius = 0.37f, .frontWidth = 0.28f, .rearWidth = 0.34f, .frontZ = 1.55f, .rearZ = -1.5f,
              .halfTrack = 0.86f, .rim = RimStyle::Aero, .rimShare = 0.7f};

  Loft& lower = d.body.lower;
  lower.shape = {6.0f, 6.0f, 0.35f, 32};
  // Rows must keep z rising: stationAt searches in that order and loftMesh caps the first and last
  // rows. The top falls from 0.94 at z -1.60 to 0.28 at the nose, where the section is only 0.04
  // high.
  lower.stations = {{-2.42f, 0.34f, 0.82f, 0.96f, 0.9f}, {-2.34f, 0.24f, 0.90f, 1.03f, 0.88f},
                    {-1.60f, 0.20f, 0.94f, 1.05f, 0.88f}, {-0.80f, 0.20f, 0.86f, 1.04f, 0.88f},
                    {0.40f, 0.20f, 0.72f, 1.0f, 0.88f},   {1.40f, 0.20f, 0.62f, 1.02f, 0.88f},
                    {2.10f, 0.20f, 0.50f, 1.0f, 0.86f},   {2.42f, 0.22f, 0.36f, 0.9f, 0.84f},
                    {2.50f, 0.24f, 0.28f, 0.78f, 0.8f}};
  Loft& canopy = d.body.cabin.loft;
  canopy.shape = {2.6f, 2.0f, 0.15f, 28};
  // The rear row's top of 0.92 lies just under the deck, which interpolates to about 0.935 at z
  // -1.70, so the canopy's tail runs into the body. A change to the deck height there needs this
  // row checked too.
  canopy.stations = {{-1.70f, 0.70f, 0.92f, 0.40f, 0.7f},
                     {-0.90f, 0.70f, 1.06f, 0.58f, 0.7f},
                     {-0.20f, 0.70f, 1.10f, 0.64f, 0.72f},
                     {0.50f, 0.70f, 1.02f, 0.66f, 0.74f},
                     {1.20f, 0.66f, 0.72f, 0.70f, 0.8f}};
  d.body.cabin.roofLine = 1.075f;
  d.body.fenders = true;
  d.body.fenderThickness = 0.13f;

  // The fins' foot points at y 0.86 and 0.88 sit about 0.01 below the deck at the same z, which
  // closes the joint.
  d.parts = {
      // Twin fins and the wing between them.
      {CarSlot::Paint, PrismShape{{{-0.9f, 0.86f}, {-2.35f, 0.88f}, {-2.42f, 1.22f}, {-2.2f, 1.24f}}, 0.50f, 0.56f},
       engine::Rgba::white(), true},
      kit::wing(CarSlot::Trim, -1.98f, 1.22f, 0.45f, 0.05f, 6, 0.62f, kit::kCarbon),
      // Light blades front and rear, lamps under the nose.
      kit::lamp(CarSlot::Headlight, {0, 0.40f, 2.45f}, {1.5f, 0.03f, 0.04f}),
      kit::lamp(CarSlot::Headlight, {0.72f, 0.42f, 2.36f}, {0.30f, 0.04f, 0.16f}, -10),
      kit::lamp(CarSlot::Taillight, {0, 0.74f, -2.43f}, {1.8f, 0.04f, 0.04f}),
      kit::box(CarSlot::Stripe, {1.045f, 0.42f, 0.02f}, {0.02f, 0.04f, 2.1f}, true),
      kit::stripe(lower, 1.2f, 2.45f, 0.04f, 0.3f),
      kit::box(CarSlot::Trim, {1.0f, 0.55f, -0.85f}, {0.1f, 0.26f, 0.6f}, true, kit::kBlack, {0, -6, 0}),
      kit::box(CarSlot::Trim, {0, 0.27f, -2.36f}, {1.6f, 0.14f, 0.2f}, false, kit::kCarbon),
      kit::across(CarSlot::Trim, {{2.30f, 0.17f}, {2.55f, 0.17f}, {2.55f, 0.20f}, {2.34f, 0.24f}}, 0.8f, kit::kCarbon),
      kit::exhaust({0.18f, 0.50f, -2.45f}, 0.055f),
  };
  // The box stays inside the lower loft: half length 2.3 against ends at -2.42 and 2.50, half
  // width 1.0 against 1.05.
  d.chassis = {.bottom = 0.22f, .top = 0.85f, .halfWidth = 1.0f, .halfLength = 2.3f, .mass = 1300};
  d.handling.downforceAt100 = 1.0f;
  return d;
}

}  // namespace scenes::designs
