// Filled images: which part of the rectangle a bar or a radial gauge covers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui_draw/fill_geometry.h"

namespace engine {
namespace {

TEST(LinearFill, EachOriginFillsFromItsEdge) {
  const Rect r{10, 20, 200, 40};
  struct Case {
    FillMethod method;
    int origin;
    Rect expected;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, {10, 20, 50, 40}},
      {FillMethod::Horizontal, 1, {160, 20, 50, 40}},
      {FillMethod::Vertical, 0, {10, 20, 200, 10}},
      {FillMethod::Vertical, 1, {10, 50, 200, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(linearFillRect(r, c.method, c.origin, 0.25f), c.expected) << c.origin;
  EXPECT_EQ(linearFillRect(r, FillMethod::Horizontal, 0, 3), r);
  EXPECT_TRUE(linearFillRect(r, FillMethod::Horizontal, 0, -1).empty());
}

// The hand's angle, measured in the rectangle's own proportions (a square of side 2).
float handAngle(const Rect& r, Vec2 p) {
  return std::atan2((p.y - r.center().y) / (r.height * 0.5f), (p.x - r.center().x) / (r.width * 0.5f)) * kRadToDeg;
}

float turned(float from, float to, bool clockwise) {
  float d = clockwise ? from - to : to - from;
  while (d < 0) d += 360;
  while (d >= 360) d -= 360;
  return d;
}

TEST(RadialFill, TheHandTurnsThroughTheAmountInsideAnyRectangle) {
  for (const Rect r : {Rect{0, 0, 100, 100}, Rect{50, 20, 300, 60}})
    for (int origin = 0; origin < 4; ++origin)
      for (const bool clockwise : {true, false})
        for (const float amount : {0.05f, 0.25f, 0.4f, 0.5f, 0.72f, 0.99f}) {
          const RadialFillShape s = radialFillShape(r, origin, clockwise, amount);
          ASSERT_GE(s.points.size(), 3u);
          EXPECT_EQ(s.points[0], r.center());
          const float start = handAngle(r, s.points[1]), end = handAngle(r, s.points.back());
          EXPECT_NEAR(turned(start, end, clockwise), amount * 360, 0.05f)
              << "origin " << origin << " clockwise " << clockwise << " amount " << amount;
          // Every edge point turns on from the one before and stays on the rectangle.
          for (std::size_t i = 2; i < s.points.size(); ++i)
            EXPECT_GT(turned(start, handAngle(r, s.points[i]), clockwise), turned(start, handAngle(r, s.points[i - 1]), clockwise) - 1e-3f);
          for (const Vec2 p : s.points) {
            EXPECT_GE(p.x, r.x - 1e-3f);
            EXPECT_LE(p.x, r.xMax() + 1e-3f);
            EXPECT_GE(p.y, r.y - 1e-3f);
            EXPECT_LE(p.y, r.yMax() + 1e-3f);
          }
        }
}

TEST(RadialFill, EighthsOfATurnCoverEighthsOfTheArea) {
  const Rect r{50, 20, 300, 60};
  for (int eighths = 1; eighths < 8; ++eighths) {
    const float amount = static_cast<float>(eighths) / 8;
    EXPECT_NEAR(polygonArea(radialFillShape(r, 1, true, amount).points) / (r.width * r.height), amount, 1e-4f);
  }
}

TEST(RadialFill, StartsAtTheOriginAndTurnsTheAskedWay) {
  const Rect r{0, 0, 100, 100};
  struct Case {
    int origin;
    bool clockwise;
    Vec2 start;        // first edge point: the origin edge's middle
    Vec2 quarterInside;  // a point a quarter turn covers
  };
  const Case cases[] = {
      {0, true, {50, 0}, {25, 25}},    // from the bottom, clockwise: towards the left
      {0, false, {50, 0}, {75, 25}},
      {1, true, {100, 50}, {75, 25}},  // from the right, clockwise: downwards
      {2, true, {50, 100}, {75, 75}},  // from the top, clockwise: towards the right
      {3, false, {0, 50}, {25, 25}},
  };
  for (const Case& c : cases) {
    const RadialFillShape s = radialFillShape(r, c.origin, c.clockwise, 0.25f);
    ASSERT_EQ(s.points.size(), 4u);  // centre, start, corner, end
    EXPECT_NEAR(s.points[1].x, c.start.x, 1e-3f);
    EXPECT_NEAR(s.points[1].y, c.start.y, 1e-3f);
    // The quarter is exactly the quadrant holding quarterInside.
    const Vec2 corner = s.points[2];
    EXPECT_NEAR(corner.x, c.quarterInside.x < 50 ? 0 : 100, 1e-3f) << c.origin;
    EXPECT_NEAR(corner.y, c.quarterInside.y < 50 ? 0 : 100, 1e-3f) << c.origin;
  }
}

TEST(RadialFill, NothingFullOrNotANumber) {
  const Rect r{0, 0, 100, 50};
  EXPECT_TRUE(radialFillShape(r, 0, true, 0).points.empty());
  EXPECT_TRUE(radialFillShape(r, 0, true, std::nanf("")).points.empty());
  EXPECT_TRUE(radialFillShape({0, 0, 0, 10}, 0, true, 0.5f).points.empty());
  const RadialFillShape full = radialFillShape(r, 2, true, 1);
  EXPECT_TRUE(full.full);
  EXPECT_FLOAT_EQ(polygonArea(full.points), 5000);
}

}  // namespace
}  // namespace engine
