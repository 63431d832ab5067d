/*
 * Checks the generated solids and the mesh operations on them. The parameterised suite builds a
 * solid, runs the shared consistency and outward checks, and compares its bounds with the expected
 * size. Separate tests fix vertex layouts, slope direction, texture scale and plane grid, then
 * cover appending with a transform and the messages of validateMesh.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/render/mesh_data.h"
#include "mesh_check.h"

namespace engine {
namespace {

using engine::testing::expectConsistent;
using engine::testing::expectOutward;

struct SolidCase {
  std::string name;
  std::function<MeshData()> build;
  Vec3 expectedSize;
  Vec3 centroid{};  // a point inside, for the outward test
};

// A solid is built inside the test body through its function, so a new one needs just another
// SolidCase below.
class Solids : public ::testing::TestWithParam<SolidCase> {};

TEST_P(Solids, AreClosedConsistentAndFaceOutwards) {
  const MeshData m = GetParam().build();
  expectConsistent(m);
  expectOutward(m, GetParam().centroid);
  const Bounds b = m.bounds();
  const Vec3 size = b.size();
  EXPECT_NEAR(size.x, GetParam().expectedSize.x, 1e-3f);
  EXPECT_NEAR(size.y, GetParam().expectedSize.y, 1e-3f);
  EXPECT_NEAR(size.z, GetParam().expectedSize.z, 1e-3f);
  EXPECT_NEAR(length(b.center()), 0.0f, 1e-3f) << "centred on its bounds";
}

// The wedge needs its own inner point because the centre of its bounds lies on the slope, where
// the strict outward test would give 0. Its side profile has corners (y, z) of (-0.5, -2.5),
// (-0.5, 2.5) and (0.5, 2.5), whose mean is (-1/6, 2.5/3).
INSTANTIATE_TEST_SUITE_P(
    Builders, Solids,
    ::testing::Values(SolidCase{"box", [] { return mesh::box({2, 1, 4}); }, {2, 1, 4}},
                      SolidCase{"wedge", [] { return mesh::wedge({3, 1, 5}); }, {3, 1, 5}, {0, -1.0f / 6, 2.5f / 3}},
                      SolidCase{"cylinder", [] { return mesh::cylinder(0.5f, 2, 16); }, {1, 2, 1}},
                      SolidCase{"sphere", [] { return mesh::sphere(1.5f, 24, 12); }, {3, 3, 3}}),
    [](const auto& p) { return p.param.name; });

TEST(MeshBuilder, BoxAndWedgeHaveHardEdgedLayouts) {
  const MeshData box = mesh::box({1, 1, 1});
  // Faces do not share vertices, so that each keeps its own normal: 6 faces of 4 make 24 vertices,
  // and 12 triangles make 36 indices. The wedge has 3 rectangles and 2 triangles, hence 12 + 6
  // vertices and 18 + 6 indices.
  EXPECT_EQ(box.vertices.size(), 24u);
  EXPECT_EQ(box.indices.size(), 36u);
  const MeshData wedge = mesh::wedge({1, 1, 1});
  EXPECT_EQ(wedge.vertices.size(), 18u);
  EXPECT_EQ(wedge.indices.size(), 24u);
}

TEST(MeshBuilder, WedgeClimbsTowardsPlusZ) {
  const MeshData w = mesh::wedge({2, 1, 4});
  // The slope's normal leans back against the driving direction.
  bool foundSlope = false;
  for (const Vertex& v : w.vertices) {
    if (v.normal.y > 0.1f) {
      foundSlope = true;
      EXPECT_LT(v.normal.z, 0.0f);
    }
    // Nothing stands high at the low end.
    if (v.position.z < -1.99f) {
      // The wedge is centred, so its low end is at z -2 and its base at y -0.5; the limits leave
      // 0.01 for rounding.
      EXPECT_LT(v.position.y, -0.49f);
    }
  }
  EXPECT_TRUE(foundSlope);
}

TEST(MeshBuilder, BoxUvScaleFollowsFaceSize) {
  const MeshData m = mesh::box({4, 1, 2}, Rgba::white(), 0.5f);
  float maxU = 0;
  for (const Vertex& v : m.vertices) maxU = std::max(maxU, v.uv.x);
  EXPECT_NEAR(maxU, 2.0f, 1e-4f);  // the 4 m side at half a repeat per metre
}

TEST(MeshBuilder, PlaneFacesUpWithCellGrid) {
  const MeshData p = mesh::plane({10, 20}, 4);
  expectConsistent(p);
  // Four cells a side need 5 x 5 vertices and 4 x 4 x 2 triangles.
  EXPECT_EQ(p.vertices.size(), 25u);
  EXPECT_EQ(p.triangleCount(), 32u);
  for (const Vertex& v : p.vertices) EXPECT_EQ(v.normal, Vec3::up());
  EXPECT_NEAR(p.bounds().size().z, 20.0f, 1e-4f);
}

TEST(MeshData, AppendMovesAndKeepsFacesOutEvenWhenMirrored) {
  MeshData combined;
  combined.append(mesh::box({1, 1, 1}), Mat4::trs({5, 0, 0}, Quat::euler(0, 45, 0), {1, 2, 1}));
  expectConsistent(combined);
  expectOutward(combined, {5, 0, 0});

  MeshData mirrored;
  // A scale of -1 on x reverses the winding of the triangles, so append has to turn them back for
  // the faces to agree with their normals. The inner point has x 0 and is unaffected by the
  // mirroring.
  mirrored.append(mesh::wedge({1, 1, 1}), Mat4::trs({}, Quat::identity(), {-1, 1, 1}));
  expectConsistent(mirrored);
  expectOutward(mirrored, {0, -1.0f / 6, 1.0f / 6});

  // Indices of the second mesh are offset past the first.
  combined.append(mesh::box({1, 1, 1}));
  EXPECT_EQ(combined.vertices.size(), 48u);
  // The first box owns indices 0 to 35 and vertices 0 to 23, so whatever follows must refer to
  // vertex 24 or later.
  EXPECT_GE(*std::min_element(combined.indices.begin() + 36, combined.indices.end()), 24u);
  EXPECT_EQ(validateMesh(combined), "");
}

TEST(MeshData, ValidateNamesTheProblem) {
  struct BadCase {
    const char* expected;
    std::function<void(MeshData&)> spoil;
  };
  // The box has 24 vertices and 36 indices: a 37th index breaks the groups of three, and index
  // value 24 is one past the last vertex.
  const BadCase cases[] = {
      {"whole number of triangles", [](MeshData& m) { m.indices.push_back(0); }},
      {"points at vertex 24 of 24", [](MeshData& m) { m.indices[5] = 24; }},
      {"not a finite number", [](MeshData& m) { m.vertices[3].position.y = std::numeric_limits<float>::quiet_NaN(); }},
  };
  for (const BadCase& c : cases) {
    MeshData m = mesh::box({1, 1, 1});
    c.spoil(m);
    EXPECT_NE(validateMesh(m).find(c.expected), std::string::npos) << validateMesh(m);
  }
}

}  // namespace
}  // namespace engine
