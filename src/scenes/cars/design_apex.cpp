// Vehicle 8: an open-wheel racer: needle nose, side pods, airbox over the driver's helmet, front
// and rear wings, wishbones out to bare wheels. Stiff, short springs and more grip and downforce.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

namespace {

// Upper and lower wishbones from the tub out to a hub, mirrored.
void addWishbones(std::vector<CarPart>& parts, float axleZ, float hubY, float halfTrack) {
  // The arms sit 0.07 above and below the hub height, so a hub at 0.34 gives arms at 0.27 and
  // 0.41.
  for (const float dy : {-0.07f, 0.07f}) {
    // An arm reaches from x = 0.25 out to halfTrack. With 0.80 the span is 0.55 and the box centre
    // lies at 0.525; the mirrored flag supplies the other side, so one call adds two parts for
    // four arms.
    const float span = halfTrack - 0.25f;
    parts.push_back(kit::box(CarSlot::Trim, {0.25f + span * 0.5f, hubY + dy, axleZ}, {span, 0.025f, 0.07f}, true,
                             kit::kBlack));
  }
}

}  // namespace

// Builds the design from the tub outwards and returns it by value. The tub is the body's lower
// loft; the rest of the car is a list of separate shapes. Fields not set here keep the defaults of
// CarDesign.
CarDesign apex() {
  CarDesign d;
  d.carClass = CarClass::Formula;
  d.stripeColor = engine::Rgba::hex(0xf4f4f4);
  d.rimColor = engine::Rgba::hex(0x2a2c30);
  d.wheels = {.radius = 0.34f, .frontWidth = 0.30f, .rearWidth = 0.40f, .frontZ = 1.65f, .rearZ = -1.45f,
              .halfTrack = 0.80f, .rim = RimStyle::Aero, .rimShare = 0.6f};

  // A reference, not a copy: the stripe in the parts list reads these stations to follow the nose,
  // so they must be filled in before that list is built.
  Loft& lower = d.body.lower;
  lower.shape = {3.0f, 4.0f, 0.4f, 24};
  lower.stations = {{-2.05f, 0.20f, 0.40f, 0.10f, 0.8f}, {-1.60f, 0.14f, 0.55f, 0.22f, 0.8f},
                    {-0.90f, 0.10f, 0.68f, 0.30f, 0.8f}, {-0.30f, 0.10f, 0.72f, 0.32f, 0.8f},
                    {0.50f, 0.10f, 0.62f, 0.30f, 0.8f},  {1.20f, 0.12f, 0.50f, 0.22f, 0.8f},
                    {2.00f, 0.15f, 0.36f, 0.13f, 0.8f},  {2.55f, 0.18f, 0.27f, 0.06f, 0.8f}};
  d.body.wheelArches = false;
  // Without a cabin, the airbox, helmet, halo and screen below form the upper half of the car.
  d.body.hasCabin = false;

  Loft airbox;
  airbox.shape = {3.0f, 3.0f, 0.3f, 20};
  airbox.stations = {{-1.40f, 0.55f, 0.62f, 0.06f, 0.8f},
                     {-0.55f, 0.55f, 0.98f, 0.13f, 0.8f},
                     {-0.28f, 0.55f, 0.98f, 0.15f, 0.8f},
                     {-0.22f, 0.55f, 0.84f, 0.15f, 0.8f}};
  Loft pod;
  pod.shape = {4.0f, 6.0f, 0.4f, 20};
  // With a half width of 0.20 the widest part of the pod spans x = 0.30 to 0.70, so its inner side
  // sinks into the tub, which is 0.32 wide at z = -0.30. Its part is mirrored; the airbox stays
  // single on the centre line.
  pod.xOffset = 0.50f;
  pod.stations = {{-1.25f, 0.12f, 0.28f, 0.08f, 0.9f},
                  {-0.40f, 0.12f, 0.46f, 0.20f, 0.9f},
                  {0.40f, 0.12f, 0.48f, 0.20f, 0.9f},
                  {0.52f, 0.14f, 0.42f, 0.17f, 0.9f}};

  // End plates overlap the wing tips slightly: the front plate is centred at 0.96 and 0.03 thick,
  // so it starts at 0.945, just inside the wing's 0.95.
  d.parts = {
      {CarSlot::Paint, airbox, engine::Rgba::white(), false},
      {CarSlot::Paint, pod, engine::Rgba::white(), true},
      kit::stripe(lower, 0.6f, 2.5f, 0.05f),
      kit::box(CarSlot::Stripe, {0.505f, 0.40f, -0.35f}, {0.02f, 0.06f, 1.2f}, true),
      // Cockpit opening, helmet and halo.
      kit::box(CarSlot::Trim, {0, 0.70f, 0.12f}, {0.40f, 0.06f, 0.75f}, false, kit::kBlack),
      {CarSlot::Chrome, SphereShape{{0, 0.83f, -0.06f}, {0.13f, 0.13f, 0.15f}}, engine::Rgba::hex(0xf2d21b), false},
      kit::box(CarSlot::Trim, {0, 0.96f, 0.10f}, {0.07f, 0.04f, 0.62f}, false, kit::kBlack),
      kit::box(CarSlot::Trim, {0, 0.85f, 0.40f}, {0.05f, 0.22f, 0.04f}, false, kit::kBlack),
      kit::box(CarSlot::Glass, {0, 0.76f, 0.50f}, {0.30f, 0.09f, 0.015f}, false, engine::Rgba::white(), {-40, 0, 0}),
      // Front wing: two elements between end plates.
      kit::wing(CarSlot::Paint, 2.72f, 0.11f, 0.40f, 0.05f, 5, 0.95f),
      kit::wing(CarSlot::Trim, 2.40f, 0.17f, 0.22f, 0.04f, 16, 0.95f, kit::kCarbon),
      kit::box(CarSlot::Trim, {0.96f, 0.16f, 2.50f}, {0.03f, 0.16f, 0.52f}, true, kit::kBlack),
      // Rear wing on a pylon.
      kit::wing(CarSlot::Paint, -1.90f, 0.88f, 0.40f, 0.06f, 12, 0.52f),
      kit::wing(CarSlot::Trim, -1.95f, 0.42f, 0.24f, 0.04f, 8, 0.48f, kit::kCarbon),
      kit::box(CarSlot::Paint, {0.53f, 0.78f, -2.10f}, {0.03f, 0.40f, 0.54f}, true),
      kit::box(CarSlot::Trim, {0, 0.62f, -2.02f}, {0.05f, 0.44f, 0.1f}, false, kit::kBlack),
      kit::lamp(CarSlot::Taillight, {0, 0.30f, -2.08f}, {0.12f, 0.08f, 0.03f}),
  };
  // These calls append, so they must follow the assignment to d.parts, which would discard them.
  // The hub height is the wheel radius, as the tyres stand on y = 0.
  addWishbones(d.parts, d.wheels.frontZ, d.wheels.radius, d.wheels.halfTrack);
  addWishbones(d.parts, d.wheels.rearZ, d.wheels.radius, d.wheels.halfTrack);
  d.chassis = {.bottom = 0.1f, .top = 0.6f, .halfWidth = 0.45f, .halfLength = 2.3f, .mass = 740};
  d.suspension.stiffness = 60.0f;
  d.suspension.restLength = 0.2f;
  d.suspension.maxTravel = 0.12f;
  d.handling.grip = 1.9f;
  d.handling.downforceAt100 = 1.2f;
  d.handling.maxDownforce = 2.0f;
  return d;
}

}  // namespace scenes::designs
