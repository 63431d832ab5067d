#include "scenes/cars/wheel_meshes.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_builder.h"
#include "scenes/cars/lathe.h"

namespace scenes {
namespace {

using engine::Mat4;
using engine::Rgba;
using engine::Vec3;

// How a rim style looks, as shares of the rim radius (r) and the tyre width (w).
struct RimLook {
  int spokes;         // spoke count (pairs count twice)
  float spokeWidth;   // across, share of r
  float spokeDepth;   // along the axle, share of w
  float hub;          // hub radius, share of r
  float dish;         // how far the face sits in from the lip, share of w
  bool solidFace;     // a closed disc instead of spokes
  float pairSpread;   // degrees between the two spokes of a pair; 0 for single spokes
};

constexpr std::array<RimLook, 8> kRimLooks{{
    /* Hubcap     */ {8, 0.10f, 0.10f, 0.30f, 0.10f, true, 0},
    /* FiveSpoke  */ {5, 0.24f, 0.22f, 0.26f, 0.18f, false, 0},
    /* SixSpoke   */ {6, 0.30f, 0.30f, 0.34f, 0.30f, false, 0},
    /* MultiSpoke */ {10, 0.10f, 0.18f, 0.22f, 0.16f, false, 0},
    /* Wire       */ {28, 0.025f, 0.05f, 0.24f, 0.34f, false, 0},
    /* Dish       */ {5, 0.36f, 0.20f, 0.30f, 0.42f, false, 0},
    /* Aero       */ {5, 0.06f, 0.06f, 0.20f, 0.04f, true, 0},
    /* TwinSpoke  */ {10, 0.09f, 0.20f, 0.24f, 0.20f, false, 9},
}};

const Rgba kRecess = Rgba::hex(0x2a2a2a);  // the dark space behind the spokes
const Rgba kBarrel = Rgba::hex(0x8c8c8c);

// A unit cube mapped onto the three given edge vectors around a centre.
Mat4 basis(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 centre) {
  Mat4 m;
  const Vec3 cols[4] = {c0, c1, c2, centre};
  for (int c = 0; c < 4; ++c) {
    m.m[c * 4 + 0] = cols[c].x;
    m.m[c * 4 + 1] = cols[c].y;
    m.m[c * 4 + 2] = cols[c].z;
  }
  return m;
}

Vec3 radialAt(float degrees) {
  const float a = degrees * engine::kDegToRad;
  return {0, std::cos(a), std::sin(a)};
}
Vec3 tangentAt(float degrees) {
  const float a = degrees * engine::kDegToRad;
  return {0, -std::sin(a), std::cos(a)};
}

engine::MeshData tyre(const WheelSet& wheels, float width) {
  const float h = width * 0.5f;
  const float r = wheels.knobbly ? wheels.radius - 0.025f : wheels.radius;
  const float rim = wheels.radius * wheels.rimShare * 1.02f;
  engine::MeshData out = latheMesh({{-h, rim},
                                    {-h, r * 0.80f},
                                    {-h * 0.9f, r * 0.95f},
                                    {-h * 0.64f, r},
                                    {h * 0.64f, r},
                                    {h * 0.9f, r * 0.95f},
                                    {h, r * 0.80f},
                                    {h, rim}},
                                   32);
  if (!wheels.knobbly) return out;
  constexpr int kBlocks = 22;
  for (int i = 0; i < kBlocks; ++i) {
    for (const float side : {-1.0f, 1.0f}) {
      const float deg = 360.0f * (static_cast<float>(i) + (side > 0 ? 0.5f : 0.0f)) / kBlocks;
      const Vec3 centre = Vec3{side * h * 0.42f, 0, 0} + radialAt(deg) * (wheels.radius - 0.02f);
      const engine::MeshData block = engine::mesh::box(Vec3::one());
      out.append(block, basis({h * 0.78f, 0, 0}, radialAt(deg) * 0.05f, tangentAt(deg) * 0.09f, centre));
    }
  }
  return out;
}

// A spoke from the hub out to the lip, leaning outwards so the face looks concave.
void addSpoke(engine::MeshData& out, float degrees, Vec3 inner, Vec3 outer, float across, float depth) {
  const Vec3 radial = radialAt(degrees);
  const Vec3 a = Vec3{inner.x, 0, 0} + radial * inner.y;
  const Vec3 b = Vec3{outer.x, 0, 0} + radial * outer.y;
  const Vec3 along = b - a;
  const Vec3 side = tangentAt(degrees);
  const Vec3 thick = engine::normalize(engine::cross(along, side)) * depth;
  out.append(engine::mesh::box(Vec3::one()), basis(thick, along, side * across, (a + b) * 0.5f));
}

engine::MeshData rim(const WheelSet& wheels, float width) {
  const RimLook& look = kRimLooks[static_cast<std::size_t>(wheels.rim)];
  const float h = width * 0.5f;
  const float r = wheels.radius * wheels.rimShare;
  const float lipX = h * 0.96f;
  const float faceX = lipX - look.dish * width;
  const float hubR = look.hub * r;

  engine::MeshData out = latheMesh({{lipX, r * 1.05f}, {lipX, r * 0.95f}, {lipX - 0.01f, r * 0.95f}}, 32);
  out.append(latheMesh({{lipX - 0.01f, r * 0.95f}, {-h * 0.8f, r * 0.95f}}, 32, kBarrel));
  if (look.solidFace) {
    // A slightly domed disc from the lip down to the hub.
    out.append(latheMesh({{faceX, r * 0.95f}, {faceX + 0.01f, r * 0.6f}, {faceX + 0.015f, hubR}}, 32));
  } else {
    out.append(latheMesh({{-h * 0.3f, r * 0.95f}, {-h * 0.3f, 0}}, 24, kRecess));
    const float step = 360.0f / static_cast<float>(look.spokes);
    for (int i = 0; i < look.spokes; ++i) {
      const bool paired = look.pairSpread > 0;
      const float pairStep = paired ? 720.0f / static_cast<float>(look.spokes) : step;
      const float deg = paired ? pairStep * static_cast<float>(i / 2) + (i % 2 == 0 ? -0.5f : 0.5f) * look.pairSpread
                               : step * static_cast<float>(i);
      addSpoke(out, deg, {faceX, hubR * 0.8f}, {lipX - 0.015f, r * 0.95f}, look.spokeWidth * r,
               look.spokeDepth * width);
    }
  }
  // The hub with a cap, standing proud of the face.
  const Mat4 toAxle = Mat4::trs({faceX + 0.012f, 0, 0}, engine::Quat::euler(0, 0, 90), Vec3::one());
  out.append(engine::mesh::cylinder(hubR, 0.03f, 20), toAxle);
  if (wheels.rim == RimStyle::Hubcap || wheels.rim == RimStyle::Aero) {
    // Vents around the cap: dark slots on the disc.
    for (int i = 0; i < look.spokes; ++i) {
      const float deg = 360.0f * static_cast<float>(i) / static_cast<float>(look.spokes);
      const Vec3 centre = Vec3{faceX + 0.016f, 0, 0} + radialAt(deg) * (r * 0.68f);
      out.append(engine::mesh::box(Vec3::one(), kRecess),
                 basis({0.01f, 0, 0}, radialAt(deg) * (r * 0.22f), tangentAt(deg) * (look.spokeWidth * r), centre));
    }
  }
  return out;
}

}  // namespace

WheelMeshes wheelMeshes(const WheelSet& wheels, float width) { return {tyre(wheels, width), rim(wheels, width)}; }

}  // namespace scenes
