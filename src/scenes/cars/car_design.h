#pragma once
// A car model as data: its class, body shell, extra parts, wheels, trim colours and physics build.
// A car's name and paint are the catalogue's (car_catalogue.h): several cars may share a model.
//
// Written in ground coordinates: y = 0 is the road under the car standing at rest on its wheels,
// z = 0 is halfway along the car, +Z forward, +X right (metres, degrees). The mesh builder and
// the physics build both read it, so the wheels drawn and the wheels driven are the same.
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rgba.h"
#include "platform/vehicle/vehicle_description.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/cars/loft.h"

namespace scenes {

// Which material a part wears; each slot becomes one child object of the car.
enum class CarSlot { Paint, Glass, Trim, Chrome, Stripe, Headlight, Taillight };
inline constexpr int kCarSlotCount = 7;

// A block; rotation in degrees (engine Euler order).
struct BoxShape {
  engine::Vec3 centre{};
  engine::Vec3 size{};
  engine::Vec3 rotation{};
};

// A round bar along Z before the rotation: exhausts, lamps, bars.
struct CylinderShape {
  engine::Vec3 centre{};
  float radius = 0.05f;
  float length = 0.1f;
  engine::Vec3 rotation{};
  int segments = 16;
};

// An ellipsoid: helmets, bubble lamps.
struct SphereShape {
  engine::Vec3 centre{};
  engine::Vec3 radii{};
};

// A side outline in (z, y), convex or star-shaped around its centroid, swept across the car
// from xFrom to xTo: wings, spoilers, bumpers, scoops.
struct PrismShape {
  std::vector<engine::Vec2> outline{};
  float xFrom = 0;
  float xTo = 0;
};

using PartShape = std::variant<Loft, BoxShape, CylinderShape, SphereShape, PrismShape>;

struct CarPart {
  CarSlot slot = CarSlot::Trim;
  PartShape shape{};
  // Vertex colour: multiplies the slot's material, so one trim mesh holds black, grey and plates.
  engine::Rgba tint = engine::Rgba::white();
  bool mirrored = false;  // a copy at -x as well
};

// The cabin: one lofted greenhouse, glass below the roof line and painted above it; z bands
// given as pillars paint its sides over their whole height.
struct Cabin {
  Loft loft{};
  float roofLine = 0;
  std::vector<engine::Vec2> pillars{};  // (z from, z to)
};

// The painted shell: the lower body, cut into arches over the wheels, and an optional cabin.
// Where the body is too low for a full arch (a wedge nose over tall wheels) it narrows to pass
// inside the tyres instead; fenders then cover the wheels from above.
struct BodyShell {
  Loft lower{};
  bool wheelArches = true;
  float archGap = 0.05f;  // between tyre and arch
  bool fenders = false;   // a painted wing over each wheel
  float fenderThickness = 0.08f;
  bool hasCabin = true;
  Cabin cabin{};
};

enum class RimStyle { Hubcap, FiveSpoke, SixSpoke, MultiSpoke, Wire, Dish, Aero, TwinSpoke };

struct WheelSet {
  float radius = 0.33f;
  float frontWidth = 0.22f;
  float rearWidth = 0.22f;
  float frontZ = 1.3f;  // hub positions along the car
  float rearZ = -1.3f;
  float halfTrack = 0.75f;  // hub distance from the centre line
  RimStyle rim = RimStyle::FiveSpoke;
  float rimShare = 0.62f;  // rim radius as a share of the tyre radius
  bool knobbly = false;    // off-road tread blocks
};

// The physics box, in ground coordinates, and the mass.
struct ChassisBox {
  float bottom = 0.25f;
  float top = 1.0f;
  float halfWidth = 0.85f;
  float halfLength = 2.0f;
  float mass = 1200;
};

struct CarDesign {
  CarClass carClass = CarClass::Compact;
  engine::Rgba stripeColor = engine::Rgba::white();
  engine::Rgba rimColor = engine::Rgba::hex(0xc0c4ca);
  engine::Rgba headlightColor = engine::Rgba::hex(0xfff4d8);

  BodyShell body{};
  std::vector<CarPart> parts{};
  WheelSet wheels{};
  ChassisBox chassis{};
  platform::SuspensionSettings suspension{};
  platform::HandlingSettings handling{};
};

// The ten models 0..9, in price order of the cars first made with them; other indices are the
// caller's error.
const CarDesign& carDesign(int model);

}  // namespace scenes
