// Vehicle 3: a long-hooded muscle car with twin stripes, a hood scoop, chrome bumpers, deep-dish
// rims and fat rear tyres.
#include "scenes/cars/car_design_list.h"
#include "scenes/cars/design_kit.h"

namespace scenes::designs {

// The stripes are laid on both lofts, so the lower body and the cabin must have their stations
// before the parts list is built.
CarDesign thunder() {
  CarDesign d;
  d.carClass = CarClass::Muscle;
  d.stripeColor = engine::Rgba::hex(0xf2f2f2);
  d.rimColor = engine::Rgba::hex(0xd8dce2);
  // With no rimShare given, the default of the wheel set applies. The Dish style sets the rim's
  // face back by 0.42 of the tyre width: 0.126 for the rear width of 0.30.
  d.wheels = {.radius = 0.35f, .frontWidth = 0.24f, .rearWidth = 0.30f, .frontZ = 1.5f, .rearZ = -1.4f,
              .halfTrack = 0.78f, .rim = RimStyle::Dish};

  Loft& lower = d.body.lower;
  lower.shape = {5.0f, 6.0f, 0.45f, 28};
  // The hood stays almost level, from 0.93 at z 0.60 to 0.92 at z 1.90. Bottom and top then close
  // in together over the last rows, which gives the blunt, rounded nose.
  lower.stations = {{-2.38f, 0.40f, 0.90f, 0.88f, 0.93f}, {-2.33f, 0.28f, 0.98f, 0.94f, 0.93f},
                    {-1.90f, 0.25f, 0.97f, 0.95f, 0.93f}, {-1.30f, 0.25f, 0.95f, 0.95f, 0.93f},
                    {0.60f, 0.25f, 0.93f, 0.95f, 0.93f},  {1.90f, 0.25f, 0.92f, 0.94f, 0.93f},
                    {2.30f, 0.28f, 0.88f, 0.92f, 0.92f},  {2.42f, 0.36f, 0.80f, 0.88f, 0.9f},
                    {2.45f, 0.46f, 0.70f, 0.84f, 0.9f}};
  Loft& cabin = d.body.cabin.loft;
  cabin.shape = {4.0f, 2.0f, 0.12f, 28};
  // Both end rows stop just under the body's top: 0.94 against about 0.958 at the rear, 0.92
  // against about 0.929 at the front. The sloping glass therefore disappears into the body and
  // leaves no open edge.
  cabin.stations = {{-1.55f, 0.86f, 0.94f, 0.70f, 0.8f},
                    {-0.55f, 0.86f, 1.30f, 0.72f, 0.78f},
                    {0.05f, 0.86f, 1.32f, 0.73f, 0.78f},
                    {0.68f, 0.86f, 0.92f, 0.76f, 0.84f}};
  d.body.cabin.roofLine = 1.26f;
  d.body.cabin.pillars = {{-1.2f, -0.6f}};

  // The lower stripes end at z 0.66 and -1.52, slightly inside the cabin's ends at 0.68 and -1.55,
  // so no bare strip shows between stripe and glass. The scoop's feet at y 0.90 are likewise sunk
  // into the hood.
  d.parts = {
      kit::stripe(lower, 0.66f, 2.44f, 0.07f, 0.30f),
      kit::stripe(lower, -2.34f, -1.52f, 0.07f, 0.30f),
      kit::stripe(cabin, -0.5f, 0.02f, 0.07f, 0.30f),
      // Hood scoop with a dark mouth.
      kit::across(CarSlot::Paint, {{0.75f, 0.90f}, {1.15f, 1.02f}, {1.55f, 1.02f}, {1.60f, 0.90f}}, 0.2f),
      kit::box(CarSlot::Trim, {0, 0.985f, 1.575f}, {0.36f, 0.06f, 0.03f}, false, kit::kBlack),
      kit::across(CarSlot::Chrome, {{2.38f, 0.30f}, {2.52f, 0.33f}, {2.52f, 0.44f}, {2.40f, 0.46f}}, 0.92f, kit::kSilver),
      kit::across(CarSlot::Chrome, {{-2.46f, 0.33f}, {-2.32f, 0.30f}, {-2.32f, 0.45f}, {-2.46f, 0.44f}}, 0.92f,
                  kit::kSilver),
      kit::box(CarSlot::Trim, {0, 0.60f, 2.44f}, {1.4f, 0.17f, 0.05f}, false, kit::kBlack),
      kit::roundLamp(CarSlot::Headlight, {0.62f, 0.60f, 2.46f}, 0.085f, 0.04f),
      kit::lamp(CarSlot::Taillight, {0.52f, 0.80f, -2.37f}, {0.56f, 0.10f, 0.06f}),
      kit::box(CarSlot::Trim, {0, 0.62f, -2.38f}, {0.4f, 0.12f, 0.03f}, false, kit::kPlate),
      kit::across(CarSlot::Paint, {{-2.36f, 0.95f}, {-2.10f, 0.97f}, {-2.40f, 1.04f}}, 0.86f),
      kit::wingMirror(d.body, 0.72f),
      kit::exhaust({0.55f, 0.24f, -2.44f}, 0.045f),
  };
  d.chassis = {.bottom = 0.28f, .top = 0.95f, .halfWidth = 0.9f, .halfLength = 2.25f, .mass = 1500};
  return d;
}

}  // namespace scenes::designs
