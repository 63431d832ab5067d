/*
 * Checks the functions that make paths, and the road builder that sweeps a cross-section along
 * them. A path is a row of frames, each with a position, three axes and the distance travelled so
 * far. One parameterised test holds every kind of path to the same frame rules, and single tests
 * then cover banking, slopes and joining pieces. The road tests feed such paths to the builder and
 * read the vertices back, so they lean on the frame rules checked first. No test keeps state for
 * another.
 */
#include "scenes/track/sweep_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/mesh_check.h"
#include "scenes/track/road_builder.h"

namespace scenes {
namespace {

using namespace engine;

// Compares axis by axis, so eps limits each coordinate and not the distance between the points.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct PathCase {
  std::string name;
  // Held as a function so that the path is made inside the running test, not while the cases are
  // being registered.
  std::function<Path()> build;
  float expectedLength;
  Vec3 expectedEnd;
  Vec3 expectedEndForward;
};

class PathMakers : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathMakers, EndWhereExpectedWithOrthonormalFrames) {
  const Path p = GetParam().build();
  // Stops here on a shorter path, since front() and back() below need frames to read.
  ASSERT_GE(p.size(), 2u);
  expectNear(p.front().position, {});
  expectNear(p.front().forward, Vec3::forward(), 0.05f);
  EXPECT_NEAR(pathLength(p), GetParam().expectedLength, GetParam().expectedLength * 0.01f);
  expectNear(p.back().position, GetParam().expectedEnd, 0.01f);
  expectNear(p.back().forward, GetParam().expectedEndForward, 0.05f);
  // Starts below zero so that the first frame, at distance 0, passes the strict comparison.
  float previous = -1;
  for (const PathFrame& f : p) {
    EXPECT_NEAR(length(f.forward), 1, 1e-4f);
    EXPECT_NEAR(length(f.right), 1, 1e-4f);
    EXPECT_NEAR(dot(f.forward, f.right), 0, 1e-4f);
    EXPECT_NEAR(dot(f.forward, f.up), 0, 1e-4f);
    // Left-handed: right = up x forward.
    expectNear(cross(f.up, f.forward), f.right);
    EXPECT_GT(f.distance, previous);
    previous = f.distance;
  }
}

// Positive angles turn right. A right turn of radius 20 through 90 degrees circles the point (20,
// 0, 0), so it ends at (20, 0, 20) facing +x after 31.4 m. Bank must not move the centre line: the
// U-turn still ends at height 0. The slope's 41 m exceeds its 40.79 m chord because it eases in
// and out.
INSTANTIATE_TEST_SUITE_P(
    Track, PathMakers,
    ::testing::Values(
        PathCase{"straight", [] { return straightPath(50, 5); }, 50, {0, 0, 50}, {0, 0, 1}},
        PathCase{"right_turn", [] { return arcPath(20, 90); }, 20 * kPi / 2, {20, 0, 20}, {1, 0, 0}},
        PathCase{"left_turn", [] { return arcPath(20, -90); }, 20 * kPi / 2, {-20, 0, 20}, {-1, 0, 0}},
        PathCase{"banked_u_turn", [] { return arcPath(30, 180, 25); }, 30 * kPi, {60, 0, 0}, {0, 0, -1}},
        PathCase{"slope", [] { return slopePath(40, 8); }, 41.0f, {0, 8, 40}, {0, 0, 1}}),
    [](const auto& p) { return p.param.name; });

TEST(TrackPath, BankLeansIntoTheTurnAndEasesOutAtTheEnds) {
  const Path right = arcPath(30, 90, 20, 18);
  // Frame 9 of the 18 steps is the middle of the turn, where the full bank is expected.
  const PathFrame& mid = right[9];
  EXPECT_LT(mid.right.y, -0.3f) << "a right turn lowers its right (inner) edge";
  // The right axis has length 1, so its drop is the sine of the bank: 20 degrees gives 0.342,
  // which also clears the 0.3 limit above.
  EXPECT_NEAR(std::asin(-mid.right.y) * kRadToDeg, 20.0f, 0.5f);
  EXPECT_NEAR(right.front().up.y, 1.0f, 1e-4f);
  EXPECT_NEAR(right.back().up.y, 1.0f, 1e-4f);
  EXPECT_GT(arcPath(30, -90, 20, 18)[9].right.y, 0.3f) << "a left turn raises its right (outer) edge";
}

TEST(TrackPath, SlopeEndsLevel) {
  const Path p = slopePath(40, 8, 32);
  EXPECT_NEAR(p.front().forward.y, 0, 0.05f);
  EXPECT_NEAR(p.back().forward.y, 0, 0.05f);
  // An even climb of 8 over 40 would give only 0.196 here, so passing proves that the middle is
  // steeper than the average.
  EXPECT_GT(p[16].forward.y, 0.2f);
}

TEST(TrackPath, PiecesChainAtTheirEndFrame) {
  const Path first = arcPath(25, 45, 10);
  // The second piece is made at the origin and carried over by the last frame of the first, so its
  // own start must land exactly there.
  const Path second = transformPath(straightPath(10), frameMatrix(first.back()));
  expectNear(second.front().position, first.back().position);
  expectNear(second.front().forward, first.back().forward);
  expectNear(second.back().position, first.back().position + first.back().forward * 10);
}

TEST(RoadBuilder, CurvedRoadKeepsItsWidthAndLength) {
  RoadStyle style;
  style.width = 12;
  const Path path = arcPath(40, 90, 0, 18);
  const RoadMeshes road = buildRoad(style, path);
  for (const MeshData* part : {&road.surface, &road.body, &road.barriers}) engine::testing::expectConsistent(*part);
  // One strip: two vertices per frame.
  ASSERT_EQ(road.surface.vertices.size(), 2 * path.size());
  // Even vertices are the left edge and odd ones the right, with u running from 0 to 1 between
  // them. The arc has no bank, so the normals can be compared exactly with straight up.
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 left = road.surface.vertices[2 * i].position;
    const Vec3 right = road.surface.vertices[2 * i + 1].position;
    EXPECT_NEAR(distance(left, right), 12.0f, 1e-3f);
    EXPECT_EQ(road.surface.vertices[2 * i].normal, Vec3::up());
    EXPECT_NEAR(road.surface.vertices[2 * i].uv.x, 0.0f, 1e-6f);
    EXPECT_NEAR(road.surface.vertices[2 * i + 1].uv.x, 1.0f, 1e-6f);
  }
  // The centre line runs a quarter circle; texture v follows the distance along it.
  EXPECT_NEAR(road.surface.vertices.back().uv.y, 40 * kPi / 2 * style.surfaceVPerMetre, 1e-3f);
}

TEST(RoadBuilder, BarriersStandOnBothSidesFacingTheRoad) {
  RoadStyle style;
  style.width = 10;
  style.barrierHeight = 1;
  const RoadMeshes road = buildRoad(style, straightPath(20));
  const Bounds b = road.barriers.bounds();
  EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
  // The barrier's width is added outside the 10 m road, so it takes nothing from the driving
  // surface.
  EXPECT_NEAR(b.min.x, -5 - style.barrierWidth, 1e-4f);
  // Inner faces (standing at |x| = 5) point towards the centre.
  int inner = 0;
  for (const Vertex& v : road.barriers.vertices) {
    if (std::fabs(std::fabs(v.position.x) - 5) < 1e-4f && std::fabs(v.normal.x) > 0.9f) {
      // Opposite signs mean the face looks inwards: at x = 5 the normal must point to -x, and at x
      // = -5 to +x.
      EXPECT_LT(v.normal.x * v.position.x, 0.0f);
      ++inner;
    }
  }
  // Without this the loop would pass even if no inner face had been found.
  EXPECT_GT(inner, 0);
  style.barriers = false;
  EXPECT_TRUE(buildRoad(style, straightPath(20)).barriers.empty());
}

// A single frame has no second one to join to, so there is no strip to build.
TEST(RoadBuilder, TooShortPathGivesEmptyMeshes) {
  EXPECT_TRUE(buildRoad({}, Path{PathFrame{}}).surface.empty());
}

}  // namespace
}  // namespace scenes
