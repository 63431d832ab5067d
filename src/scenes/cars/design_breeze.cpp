// Vehicle 5: a classic open roadster: rounded wings, round lamps in chrome rings, a raked screen,
// leather cockpit, side pipes and wire wheels.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

namespace {
// A tint on the Trim slot, so the leather needs no material of its own.
constexpr engine::Rgba kLeather = engine::Rgba::hex(0x5a3322);
}

// Builds a car with no cabin loft: the cockpit is made of parts placed on top of the lower shell,
// so their heights follow the shell's top and must move with it.
CarDesign breeze() {
  CarDesign d;
  d.carClass = CarClass::Roadster;
  d.rimColor = engine::Rgba::hex(0xdde1e6);
  d.wheels = {.radius = 0.33f, .frontWidth = 0.18f, .rearWidth = 0.18f, .frontZ = 1.35f, .rearZ = -1.15f,
              .halfTrack = 0.68f, .rim = RimStyle::Wire, .rimShare = 0.66f};

  Loft& lower = d.body.lower;
  lower.shape = {3.0f, 5.0f, 0.5f, 28};
  lower.stations = {{-1.98f, 0.40f, 0.82f, 0.70f, 0.85f}, {-1.90f, 0.30f, 0.90f, 0.78f, 0.85f},
                    {-1.40f, 0.25f, 0.95f, 0.84f, 0.85f}, {-0.60f, 0.25f, 0.92f, 0.84f, 0.85f},
                    {0.40f, 0.25f, 0.90f, 0.84f, 0.85f},  {1.60f, 0.25f, 0.88f, 0.83f, 0.85f},
                    {1.90f, 0.30f, 0.80f, 0.76f, 0.84f},  {2.00f, 0.40f, 0.66f, 0.62f, 0.82f}};
  d.body.hasCabin = false;
  d.body.archGap = 0.06f;

  // The first part is a stripe moved to the Paint slot, with a lift of 0.05 in place of the
  // default 0.012, which turns it into a raised hood bulge. The tub is a slab from y = 0.91 to
  // 0.96, so it shows above the shell's 0.92 at z = -0.60. The glass, rail and posts share a tilt
  // of -35 degrees: half the glass height, 0.15, puts its top edge near y = 1.22 and z = 0.13,
  // where the rail sits. The lamp ring is 0.02 wider than the lamp and ends 0.025 behind its face,
  // so both are seen.
  d.parts = {
      kit::onShell(CarSlot::Paint, kit::stripe(lower, 0.35f, 1.75f, 0.3f, 0, 0.05f)),
      // Cockpit: a leather tub, two seats and a wheel behind a raked screen.
      kit::box(CarSlot::Trim, {0, 0.935f, -0.45f}, {1.3f, 0.05f, 1.3f}, false, kLeather),
      kit::box(CarSlot::Trim, {0.3f, 1.08f, -0.95f}, {0.46f, 0.34f, 0.12f}, true, kLeather, {-12, 0, 0}),
      {CarSlot::Paint, SphereShape{{0.3f, 0.94f, -1.3f}, {0.22f, 0.12f, 0.4f}}, engine::Rgba::white(), true},
      {CarSlot::Trim, CylinderShape{{-0.3f, 1.08f, 0.02f}, 0.16f, 0.025f, {-25, 0, 0}, 20}, kit::kBlack, false},
      kit::box(CarSlot::Glass, {0, 1.10f, 0.22f}, {1.22f, 0.30f, 0.02f}, false, engine::Rgba::white(), {-35, 0, 0}),
      kit::box(CarSlot::Chrome, {0, 1.23f, 0.14f}, {1.26f, 0.03f, 0.03f}, false, kit::kSilver, {-35, 0, 0}),
      kit::box(CarSlot::Chrome, {0.62f, 1.08f, 0.23f}, {0.03f, 0.32f, 0.03f}, true, kit::kSilver, {-35, 0, 0}),
      // Round lamps in chrome rings, an oval grille, thin chrome bumpers.
      kit::roundLamp(CarSlot::Headlight, {0.50f, 0.74f, 1.90f}, 0.1f, 0.06f),
      {CarSlot::Chrome, CylinderShape{{0.50f, 0.74f, 1.88f}, 0.12f, 0.05f, {}, 20}, kit::kSilver, true},
      kit::box(CarSlot::Chrome, {0, 0.55f, 1.98f}, {0.36f, 0.2f, 0.04f}, false, kit::kSilver),
      kit::across(CarSlot::Chrome, {{1.98f, 0.34f}, {2.06f, 0.36f}, {2.06f, 0.42f}, {1.98f, 0.43f}}, 0.74f, kit::kSilver),
      kit::across(CarSlot::Chrome, {{-2.04f, 0.36f}, {-1.96f, 0.34f}, {-1.96f, 0.43f}, {-2.04f, 0.42f}}, 0.74f,
                  kit::kSilver),
      kit::roundLamp(CarSlot::Taillight, {0.56f, 0.72f, -1.95f}, 0.06f, 0.04f),
      // Side pipes along the sills.
      {CarSlot::Chrome, CylinderShape{{0.86f, 0.30f, -0.2f}, 0.04f, 1.3f, {}, 14}, kit::kSilver, true},
  };
  // The box top of 0.9 stays near the deck, so the screen and seat backs rise above the chassis.
  d.chassis = {.bottom = 0.27f, .top = 0.9f, .halfWidth = 0.8f, .halfLength = 1.85f, .mass = 1000};
  return d;
}

}  // namespace scenes::designs
