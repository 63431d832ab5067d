/*
 * Builds a car's triangles from its design. The shell, fenders and cabin fill the paint and glass
 * slots first, then each extra part joins the slot it names, and the wheels are made around their
 * own hubs. Bounds come last, from the finished slots and from the tyres moved to their resting
 * hubs. Arches, fenders and wheels read the same WheelSet, so a change to a wheel moves all three
 * together.
 */
#include "scenes/cars/car_mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/render/mesh_builder.h"
#include "scenes/cars/prism.h"

namespace scenes {
namespace {

using engine::Mat4;
using engine::MeshData;
using engine::Quat;
using engine::Vec3;

constexpr int kArchSteps = 16;
constexpr float kMinShellOverArch = 0.1f;  // thinner than this over an arch, the body narrows instead
constexpr float kTyreClearance = 0.03f;    // between a narrowed body and the tyre's inner face
constexpr float kFenderRun = 0.18f;        // how far a fender runs on before and after its arch
constexpr float kPillarSideness = 0.5f;  // |normal.x| of the faces a pillar band paints

std::size_t slotIndex(CarSlot slot) { return static_cast<std::size_t>(slot); }

const Mat4& mirrorX() {
  static const Mat4 m = Mat4::trs({}, Quat::identity(), {-1, 1, 1});
  return m;
}

// The lower body with its underside lifted into an arch over each axle.
Loft archedBody(const BodyShell& body, const WheelSet& wheels) {
  Loft loft = body.lower;
  if (!body.wheelArches) return loft;
  const float archRadius = wheels.radius + body.archGap;
  std::vector<float> zs;
  for (const float axle : {wheels.frontZ, wheels.rearZ}) {
    for (int k = 0; k <= kArchSteps; ++k) {
      // Equal angles, not equal steps in z, crowd the stations towards the ends of the arch, where
      // its height changes fastest; k = 8 lies over the axle.
      const float angle = engine::kPi * static_cast<float>(k) / kArchSteps;
      zs.push_back(axle + archRadius * std::cos(angle));
    }
    // A station 1 cm outside each end keeps the step up into the arch short. Without it the
    // underside would slope all the way from the arch to the design's next station.
    zs.push_back(axle - archRadius - 0.01f);
    zs.push_back(axle + archRadius + 0.01f);
  }
  loft.stations = withStationsAt(loft.stations, zs);
  for (LoftStation& s : loft.stations) {
    for (const float axle : {wheels.frontZ, wheels.rearZ}) {
      const float dz = s.z - axle;
      // The tolerance keeps the arch's own end stations, whose dz may round to just over
      // archRadius; the max(0, ...) below then stops the square root from seeing a negative
      // number.
      if (std::fabs(dz) > archRadius + 1e-4f) continue;
      // The arch is a half circle around the hub: radius 0.33 and gap 0.05 give 0.71 over the
      // axle, falling to 0.33 at the ends.
      const float arch = wheels.radius + std::sqrt(std::max(0.0f, archRadius * archRadius - dz * dz));
      // An arch at 0.71 is cut only where the body's top is at 0.81 or more. The max leaves an
      // underside that is already higher as it is.
      if (arch <= s.top - kMinShellOverArch) {
        s.bottom = std::max(s.bottom, arch);
      } else {
        const float width = axle == wheels.frontZ ? wheels.frontWidth : wheels.rearWidth;
        // With halfTrack 0.75 and a 0.22 tyre, the tyre's inner face is at 0.64 and the body may
        // reach 0.61; a narrower station keeps its own width.
        s.halfWidth = std::min(s.halfWidth, wheels.halfTrack - width * 0.5f - kTyreClearance);
      }
    }
  }
  return loft;
}

// A painted wing hugging the top of one wheel, running into the body before and after it.
Loft fender(const BodyShell& body, const WheelSet& wheels, float axle, float x) {
  const float archRadius = wheels.radius + body.archGap;
  // The exact comparison works because restingHubs passes frontZ and rearZ on unchanged; an axle
  // position that had been recalculated could pick the wrong width.
  const float width = axle == wheels.frontZ ? wheels.frontWidth : wheels.rearWidth;
  // Wide enough to reach over a body that narrowed to pass inside the tyre.
  const float halfWidth = width * 0.5f + kTyreClearance + 0.08f;
  // For a 0.22 tyre halfWidth is also 0.22, so the inner edge lies 0.08 inside the side of a
  // narrowed body and no gap shows.
  Loft loft;
  loft.shape = {3.0f, 4.0f, 0.3f, 16};
  loft.xOffset = x;
  const float endBottom = wheels.radius * 0.85f;
  const float endTop = wheels.radius + body.fenderThickness;
  loft.stations.push_back({axle - archRadius - kFenderRun, endBottom, endTop, halfWidth * 0.8f, 0.85f});
  // Counting down starts at cos(pi) = -1, so z rises from the rear end station to the front one
  // and the stations stay in order.
  for (int k = kArchSteps; k >= 0; --k) {
    const float angle = engine::kPi * static_cast<float>(k) / kArchSteps;
    // The same half circle that archedBody cuts, written by angle, so the fender's underside
    // follows the edge of the arch.
    const float bottom = wheels.radius + archRadius * std::sin(angle);
    loft.stations.push_back(
        {axle + archRadius * std::cos(angle), bottom, bottom + body.fenderThickness, halfWidth, 0.85f});
  }
  loft.stations.push_back({axle + archRadius + kFenderRun, endBottom, endTop, halfWidth * 0.8f, 0.85f});
  return loft;
}

// Copies the triangles the test accepts into `into` (vertices as needed).
void appendTriangles(const MeshData& from, MeshData& into, const std::function<bool(Vec3, Vec3, Vec3)>& take) {
  // UINT32_MAX marks a vertex not copied yet. Triangles taken in one call go on sharing vertices,
  // while a vertex on the border of paint and glass is copied once into each mesh.
  std::vector<std::uint32_t> remap(from.vertices.size(), UINT32_MAX);
  for (std::size_t i = 0; i + 2 < from.indices.size(); i += 3) {
    const std::uint32_t t[3] = {from.indices[i], from.indices[i + 1], from.indices[i + 2]};
    if (!take(from.vertices[t[0]].position, from.vertices[t[1]].position, from.vertices[t[2]].position)) continue;
    for (const std::uint32_t v : t) {
      if (remap[v] == UINT32_MAX) {
        remap[v] = static_cast<std::uint32_t>(into.vertices.size());
        into.vertices.push_back(from.vertices[v]);
      }
      into.indices.push_back(remap[v]);
    }
  }
}

// The cabin: painted roof and pillars, glass between.
void addCabin(const Cabin& cabin, CarMeshData& out) {
  Loft loft = cabin.loft;
  std::vector<float> edges;
  for (const engine::Vec2 band : cabin.pillars) edges.insert(edges.end(), {band.x, band.y});
  // Stations at both edges of each band make triangles end there. Otherwise a triangle crossing an
  // edge would go wholly to paint or wholly to glass, by its centre, and the pillar would get a
  // ragged side.
  loft.stations = withStationsAt(loft.stations, edges);
  const MeshData shell = loftMesh(loft);
  const auto painted = [&cabin](Vec3 a, Vec3 b, Vec3 c) {
    // All three corners must reach the roof line; a triangle that only touches it from below is
    // judged as a side.
    if (std::min({a.y, b.y, c.y}) >= cabin.roofLine) return true;
    // Pillars paint the sides only, so a rear window inside a pillar band stays glass.
    if (std::fabs(engine::normalize(engine::cross(b - a, c - a)).x) < kPillarSideness) return false;
    const float z = (a.z + b.z + c.z) / 3.0f;
    return std::any_of(cabin.pillars.begin(), cabin.pillars.end(),
                       [z](engine::Vec2 band) { return z > band.x && z < band.y; });
  };
  appendTriangles(shell, out.slots[slotIndex(CarSlot::Paint)], painted);
  // The exact opposite of the first test, so each triangle of the shell lands in one slot, with
  // none lost or drawn twice.
  appendTriangles(shell, out.slots[slotIndex(CarSlot::Glass)],
                  [&painted](Vec3 a, Vec3 b, Vec3 c) { return !painted(a, b, c); });
}

// Has one overload for each alternative of PartShape; a shape added there without one here stops
// std::visit from compiling.
struct ShapeMesher {
  MeshData operator()(const Loft& loft) const { return loftMesh(loft, tint); }
  MeshData operator()(const BoxShape& b) const {
    MeshData m;
    m.append(engine::mesh::box(b.size, tint), Mat4::trs(b.centre, Quat::euler(b.rotation), Vec3::one()));
    return m;
  }
  MeshData operator()(const CylinderShape& c) const {
    // The primitive stands along Y; laid along Z first, then turned.
    MeshData m;
    const Quat rotation = Quat::euler(c.rotation) * Quat::euler(90, 0, 0);
    m.append(engine::mesh::cylinder(c.radius, c.length, c.segments, tint), Mat4::trs(c.centre, rotation, Vec3::one()));
    return m;
  }
  MeshData operator()(const SphereShape& s) const {
    MeshData m;
    m.append(engine::mesh::sphere(1.0f, 20, 12, tint), Mat4::trs(s.centre, Quat::identity(), s.radii));
    return m;
  }
  MeshData operator()(const PrismShape& p) const { return prismMesh(p.outline, p.xFrom, p.xTo, tint); }
  engine::Rgba tint;
};

}  // namespace

std::array<Vec3, platform::kWheelCount> restingHubs(const WheelSet& w) {
  // The hub stands one tyre radius up, so the tyre touches y = 0. The order is relied on below: i
  // < 2 is the front axle and an even i is the left side.
  return {{{-w.halfTrack, w.radius, w.frontZ},
           {w.halfTrack, w.radius, w.frontZ},
           {-w.halfTrack, w.radius, w.rearZ},
           {w.halfTrack, w.radius, w.rearZ}}};
}

CarMeshData buildCarMeshes(const CarDesign& design) {
  CarMeshData out;
  MeshData& paint = out.slots[slotIndex(CarSlot::Paint)];
  // This assignment replaces the slot's contents, so it has to come before the fenders, cabin and
  // parts, which append to it.
  paint = loftMesh(archedBody(design.body, design.wheels));
  if (design.body.fenders) {
    for (const Vec3 hub : restingHubs(design.wheels)) paint.append(loftMesh(fender(design.body, design.wheels, hub.z, hub.x)));
  }
  if (design.body.hasCabin) addCabin(design.body.cabin, out);
  for (const CarPart& part : design.parts) {
    const MeshData mesh = std::visit(ShapeMesher{part.tint}, part.shape);
    MeshData& slot = out.slots[slotIndex(part.slot)];
    slot.append(mesh);
    if (part.mirrored) slot.append(mesh, mirrorX());
  }

  const auto hubs = restingHubs(design.wheels);
  bool first = true;
  const auto grow = [&out, &first](const engine::Bounds& b) {
    // The first box is taken whole, so the values a default Bounds holds never stretch the result.
    if (first) {
      out.bounds = b;
      first = false;
      return;
    }
    out.bounds.min = {std::min(out.bounds.min.x, b.min.x), std::min(out.bounds.min.y, b.min.y),
                      std::min(out.bounds.min.z, b.min.z)};
    out.bounds.max = {std::max(out.bounds.max.x, b.max.x), std::max(out.bounds.max.y, b.max.y),
                      std::max(out.bounds.max.z, b.max.z)};
  };
  for (std::size_t i = 0; i < out.wheels.size(); ++i) {
    const bool front = i < 2;
    const bool left = i % 2 == 0;
    WheelMeshes wheel = wheelMeshes(design.wheels, front ? design.wheels.frontWidth : design.wheels.rearWidth);
    if (left) {
      // The mirroring is done around the wheel's own hub, before any offset, so left and right
      // wheels are exact reflections.
      MeshData tyre, rim;
      tyre.append(wheel.tyre, mirrorX());
      rim.append(wheel.rim, mirrorX());
      wheel = {std::move(tyre), std::move(rim)};
    }
    // Only this copy of the box moves to the hub; the meshes stay centred on the axle, since the
    // wheel's scene object supplies the position.
    engine::Bounds b = wheel.tyre.bounds();
    b.min += hubs[i];
    b.max += hubs[i];
    grow(b);
    out.wheels[i] = std::move(wheel);
  }
  for (const MeshData& slot : out.slots)
    if (!slot.empty()) grow(slot.bounds());
  return out;
}

}  // namespace scenes
