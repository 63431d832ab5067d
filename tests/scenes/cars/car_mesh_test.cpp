// The mesh makers behind the cars: faces wound outwards (a flipped face is culled and leaves a
// hole), normals that agree with the faces, and bodies that leave room for the wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "scenes/cars/car_design.h"
#include "scenes/cars/car_mesh_library.h"
#include "scenes/cars/design_kit.h"
#include "scenes/cars/lathe.h"
#include "scenes/cars/loft.h"
#include "scenes/cars/prism.h"

namespace {

using engine::MeshData;
using engine::Vec3;

// One shape to check, with the name that the failure message shows.
struct FacingCase {
  const char* name;
  MeshData mesh;
  // The point each face must look away from (the shape is convex about it).
  std::function<Vec3(Vec3 faceCentre)> inside;
};

// For the tyre, whose profile draws a side wall, the tread and the other side wall: these all look
// away from the centre of the wheel.
Vec3 origin(Vec3) { return {}; }

// Covers the three mesh makers: a plain and a shifted loft, two prisms and a lathe. Each comes
// with a rule for finding a point on the inner side of a given face.
std::vector<FacingCase> facingCases() {
  scenes::Loft loft;
  loft.stations = {{-1, 0.2f, 0.8f, 0.6f, 0.8f}, {0, 0.1f, 1.2f, 0.8f, 0.8f}, {1, 0.3f, 0.6f, 0.4f, 0.9f}};
  scenes::Loft offset = loft;
  offset.xOffset = 0.5f;
  offset.shape = {2.0f, 2.0f, 0.5f, 12};
  const auto axisOf = [](const scenes::Loft& l) {
    // The loft is captured by value, because the returned function outlives the local it was made
    // from. The point follows the face along z but only half as far: for an end cap at z = 1 it
    // lies at 0.5, so the cap has a clear outward direction. At the full z the difference would
    // lie in the cap's own plane and the dot product would be zero.
    return [l](Vec3 c) { return Vec3{l.xOffset, 0.45f, c.z * 0.5f}; };
  };
  const auto centreOf = [](const MeshData& m) {
    const Vec3 c = m.bounds().center();
    return [c](Vec3) { return c; };
  };
  const MeshData aerofoil = scenes::prismMesh(scenes::kit::aerofoil(0.2f, 0.5f, 0.6f, 0.1f, 10), -0.4f, 0.7f);
  // Outline and extrusion run in a fixed order here, from x = 1 down to -1, while the aerofoil
  // goes from low to high. Faces must point outwards for both.
  const MeshData block = scenes::prismMesh({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, -1);
  return {
      {"loft", scenes::loftMesh(loft), [](Vec3 c) { return Vec3{0, 0.5f, c.z * 0.5f}; }},
      {"offset elliptic loft", scenes::loftMesh(offset), axisOf(offset)},
      {"prism aerofoil", aerofoil, centreOf(aerofoil)},
      {"prism drawn the other way", block, centreOf(block)},
      {"lathe tyre", scenes::latheMesh({{-0.1f, 0.2f}, {-0.1f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.2f}}, 16), origin},
  };
}

TEST(CarMeshes, PrimitivesFaceOutwardsWithMatchingNormals) {
  for (const FacingCase& c : facingCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.mesh.empty());
    EXPECT_EQ(engine::validateMesh(c.mesh), "");
    int wrong = 0, disagreeing = 0;
    // Counts bad triangles and reports totals, so a wholly inverted mesh gives one message and not
    // hundreds.
    for (std::size_t i = 0; i + 2 < c.mesh.indices.size(); i += 3) {
      const engine::Vertex& a = c.mesh.vertices[c.mesh.indices[i]];
      const engine::Vertex& b = c.mesh.vertices[c.mesh.indices[i + 1]];
      const engine::Vertex& d = c.mesh.vertices[c.mesh.indices[i + 2]];
      // The direction follows from the order of the three corners, so this is the side the winding
      // makes the front. Its length is twice the triangle's area, which the next line uses to skip
      // faces too thin to have a reliable direction.
      const Vec3 face = engine::cross(b.position - a.position, d.position - a.position);
      if (engine::length(face) < 1e-7f) continue;  // a sliver where a ring meets the axle
      const Vec3 centre = (a.position + b.position + d.position) / 3.0f;
      // A face seen exactly edge-on from the inner point gives zero and counts as wrong too.
      if (engine::dot(face, centre - c.inside(centre)) <= 0) ++wrong;
      for (const engine::Vertex* v : {&a, &b, &d})
        if (engine::dot(v->normal, face) <= 0) ++disagreeing;
    }
    EXPECT_EQ(wrong, 0) << "faces turned inwards";
    EXPECT_EQ(disagreeing, 0) << "vertex normals against their face";
  }
}

TEST(CarMeshes, EveryModelHasValidMeshesAndBodiesClearOfTheTyres) {
  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    SCOPED_TRACE("vehicle " + std::to_string(v));
    const scenes::CarDesign& design = scenes::carDesign(v);
    const scenes::CarMeshData& data = scenes::carMeshData(v);
    for (const MeshData& slot : data.slots) EXPECT_EQ(engine::validateMesh(slot), "");
    for (const scenes::WheelMeshes& wheel : data.wheels) {
      EXPECT_EQ(engine::validateMesh(wheel.tyre), "");
      EXPECT_EQ(engine::validateMesh(wheel.rim), "");
    }
    // No point of the painted shell inside the space a tyre sweeps, with a little room to bounce.
    const scenes::WheelSet& w = design.wheels;
    int inside = 0;
    const auto hubs = scenes::restingHubs(w);
    for (std::size_t i = 0; i < hubs.size(); ++i) {
      // The first two hubs are the front wheels, which may have a different width from the rear
      // ones.
      const float halfWidth = (i < 2 ? w.frontWidth : w.rearWidth) * 0.5f;
      for (const engine::Vertex& p : data.slots[static_cast<std::size_t>(scenes::CarSlot::Paint)].vertices) {
        const Vec3 d = p.position - hubs[i];
        // The tyre is a cylinder lying along x: a point is inside if it is within half the width
        // sideways and within the radius, plus 2 cm, in the y-z plane. With a radius of 0.35 a
        // body point 0.36 from the hub still fails.
        if (std::fabs(d.x) < halfWidth && std::hypot(d.y, d.z) < w.radius + 0.02f) ++inside;
      }
    }
    EXPECT_EQ(inside, 0) << "body points inside a tyre";
  }
}

}  // namespace
