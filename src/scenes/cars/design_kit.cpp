/*
 * Turns a few measurements into the CarPart values that the designs gather in their parts lists.
 * The functions keep no state and share one space: x to the side, y up and z towards the nose.
 * Most makers only fill in a shape, but stripe and wingMirror sample the body's lofts, so a design
 * must set its stations before calling them. Lamps, stripes and exhausts decide from a non-zero x
 * whether they are mirrored.
 */
#include "scenes/cars/design_kit.h"

#include <algorithm>
#include <cmath>

namespace scenes::kit {

using engine::Vec2;
using engine::Vec3;

// The mirrored flag is not derived from x here: a side part passed without it appears on one side
// only.
CarPart box(CarSlot slot, Vec3 centre, Vec3 size, bool mirrored, engine::Rgba tint, Vec3 rotation) {
  return {slot, BoxShape{centre, size, rotation}, tint, mirrored};
}

CarPart lamp(CarSlot slot, Vec3 centre, Vec3 size, float tilt) {
  return {slot, BoxShape{centre, size, {tilt, 0, 0}}, engine::Rgba::white(), centre.x != 0};
}

CarPart roundLamp(CarSlot slot, Vec3 centre, float radius, float depth) {
  return {slot, CylinderShape{centre, radius, depth, {}, 20}, engine::Rgba::white(), centre.x != 0};
}

CarPart stripe(const Loft& shell, float zFrom, float zTo, float halfWidth, float xOffset, float lift) {
  std::vector<float> zs{zFrom, zTo};
  // The strict comparisons keep an end that falls on a station from being added twice. From -0.85
  // to 0.15 on a shell with stations at both, only those between are added.
  for (const LoftStation& s : shell.stations)
    if (s.z > zFrom && s.z < zTo) zs.push_back(s.z);
  std::sort(zs.begin(), zs.end());
  Loft band;
  band.shape = {10.0f, 3.0f, 0.5f, 12};
  band.xOffset = xOffset;
  // Distances from the centre line, the same for either sign of xOffset. A centred stripe gets an
  // inner edge of 0 because its near side would be negative.
  const float inner = std::max(0.0f, std::fabs(xOffset) - halfWidth);
  const float outer = std::fabs(xOffset) + halfWidth;
  for (const float z : zs) {
    const LoftStation s = stationAt(shell.stations, z);
    // The crown drops towards the sides, so the top is taken at the inner edge and the bottom at
    // the outer one, 0.03 deeper, to keep the band from floating.
    const float high = crownHeightAt(s, shell.shape, inner);
    const float low = crownHeightAt(s, shell.shape, outer);
    band.stations.push_back({z, low - 0.03f, high + lift, halfWidth, 1});
  }
  return {CarSlot::Stripe, band, engine::Rgba::white(), xOffset != 0};
}

std::vector<Vec2> aerofoil(float zLead, float y, float chord, float thickness, float angle) {
  // Rounded nose, thickest at a third of the chord, thin tail, convex all round; then tilted
  // about the nose.
  const std::vector<Vec2> shape{{0, 0},          {-0.08f, 0.55f},  {-0.3f, 1.0f},    {-0.7f, 0.75f}, {-1.0f, 0.12f},
                                {-1.0f, -0.05f}, {-0.6f, -0.35f}, {-0.25f, -0.45f}, {-0.06f, -0.35f}};
  const float a = angle * engine::kDegToRad;
  std::vector<Vec2> out;
  for (const Vec2 p : shape) {
    const float z = p.x * chord, h = p.y * thickness * 0.5f;
    // z is zero or negative here, so subtracting z * sin(a) raises the tail. A chord of 0.40 at 12
    // degrees from (-1.90, 0.88) ends near (-2.29, 0.96).
    out.push_back({zLead + z * std::cos(a) + h * std::sin(a), y - z * std::sin(a) + h * std::cos(a)});
  }
  return out;
}

CarPart wing(CarSlot slot, float zLead, float y, float chord, float thickness, float angle, float halfSpan,
             engine::Rgba tint) {
  return {slot, PrismShape{aerofoil(zLead, y, chord, thickness, angle), -halfSpan, halfSpan}, tint, false};
}

CarPart across(CarSlot slot, std::vector<Vec2> outline, float halfWidth, engine::Rgba tint) {
  return {slot, PrismShape{std::move(outline), -halfWidth, halfWidth}, tint, false};
}

CarPart exhaust(Vec3 tip, float radius, float length) {
  // The tip is the rear end, so the centre lies half a length further forward.
  return {CarSlot::Chrome, CylinderShape{{tip.x, tip.y, tip.z + length * 0.5f}, radius, length, {}, 14},
          engine::Rgba::white(), tip.x != 0};
}

std::vector<CarPart> archFlare(float axleZ, float hubY, float radius, float x, float width, float thickness) {
  constexpr int kBlocks = 9;
  std::vector<CarPart> out;
  for (int i = 0; i < kBlocks; ++i) {
    // Nine steps of 20 degrees, taken at their middles: 10 is at the front, 90 on top and 170 at
    // the back.
    const float a = engine::kPi * (static_cast<float>(i) + 0.5f) / kBlocks;
    const Vec3 radial{0, std::sin(a), std::cos(a)};
    const Vec3 tangent{0, std::cos(a), -std::sin(a)};
    const Vec3 centre = Vec3{x, hubY, axleZ} + radial * (radius + thickness * 0.5f);
    // The extra 15 percent closes the wedge gaps on the outer side, where the arc is longer than
    // at the inner radius.
    const float length = radius * engine::kPi / kBlocks * 1.15f;
    const Vec3 rotation = engine::Quat::lookRotation(tangent, radial).eulerAngles();
    out.push_back({CarSlot::Trim, BoxShape{centre, {width, thickness, length}, rotation}, kBlack, true});
  }
  return out;
}

CarPart onShell(CarSlot slot, CarPart band) {
  band.slot = slot;
  return band;
}

CarPart wingMirror(const BodyShell& body, float z) {
  const LoftStation lower = stationAt(body.lower.stations, z);
  const float y = lower.top + 0.05f;
  float side = flankHalfWidthAt(lower, body.lower.shape, lower.top - 0.04f);
  // An open car may have no cabin stations to sample. Otherwise the wider flank wins, so the
  // mirror isn't buried.
  if (body.hasCabin) {
    side = std::max(side, flankHalfWidthAt(stationAt(body.cabin.loft.stations, z), body.cabin.loft.shape, y));
  }
  return {CarSlot::Paint, BoxShape{{side + 0.05f, y, z}, {0.14f, 0.09f, 0.07f}, {0, -12, 0}}, engine::Rgba::white(),
          true};
}

}  // namespace scenes::kit
