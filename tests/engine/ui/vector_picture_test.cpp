// Shapes as distance functions and the picture painted from them: where a shape covers, where it
// does not, the one-pixel soft edge, gradients, and colours kept whole at partly covered pixels.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine/ui/vector_picture.h"

namespace engine {
namespace {

// Pixel (x, y) of a sprite, top row first.
Color pixel(const Sprite& s, int x, int y) {
  // Four bytes per pixel, row after row: in a picture 200 wide, pixel (5, 5) starts at (5 * 200 +
  // 5) * 4 = 4020.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width()) + static_cast<std::size_t>(x)) * 4;
  const auto& p = s.pixels();
  return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

TEST(Shapes, DistancesAreNegativeInsideAndExactNearTheEdge) {
  struct Case {
    const char* name;
    Shape shape;
    Vec2 inside, outside, onEdge;
  };
  // The box takes half extents, so its right edge is at 50 + 10 = 60, and the segment's last
  // number is its half thickness. The hole's outside point is the centre, which the subtracted
  // circle removed. Growing the radius of 10 by 5 puts the edge at 15, between the points at 14
  // and 16.
  const Case cases[] = {
      {"circle", shapes::circle({50, 50}, 20), {50, 50}, {50, 75}, {70, 50}},
      {"box", shapes::box({50, 50}, {10, 20}), {55, 60}, {65, 50}, {60, 50}},
      {"segment", shapes::segment({20, 50}, {80, 50}, 5), {50, 52}, {50, 60}, {50, 55}},
      {"polygon", shapes::polygon({{10, 10}, {90, 10}, {50, 90}}), {50, 40}, {10, 80}, {50, 10}},
      {"hole", shapes::subtract(shapes::circle({50, 50}, 30), shapes::circle({50, 50}, 10)), {50, 30}, {50, 50},
       {50, 20}},
      {"grown", shapes::grow(shapes::circle({50, 50}, 10), 5), {50, 64}, {50, 66}, {65, 50}},
  };
  for (const Case& c : cases) {
    EXPECT_LT(c.shape(c.inside), 0) << c.name;
    EXPECT_GT(c.shape(c.outside), 0) << c.name;
    EXPECT_NEAR(c.shape(c.onEdge), 0, 1e-4f) << c.name;
  }
  EXPECT_NEAR(shapes::direction(90).x, 1, 1e-6f);  // clockwise from up: 90 degrees points right
}

TEST(VectorPicture, FillsWithSoftEdgesGradientsAndUnpremultipliedColours) {
  const Color orange{1, 0.5f, 0, 1};
  // The radius is fractional so that the right edge falls at x = 140.3, inside a pixel rather than
  // on a boundary.
  const SpriteRef disc = VectorPicture(200, 100).fill(shapes::circle({100, 50}, 40.3f), orange).make("disc");
  ASSERT_TRUE(disc);
  EXPECT_EQ(disc->width(), 200);
  EXPECT_EQ(disc->height(), 100);
  EXPECT_EQ(disc->name(), "disc");
  EXPECT_FLOAT_EQ(pixel(*disc, 100, 50).a, 1);
  EXPECT_FLOAT_EQ(pixel(*disc, 5, 5).a, 0);
  int soft = 0;
  // Starting at the centre column means that just the right edge is crossed.
  for (int x = 100; x < 200; ++x) {
    const Color c = pixel(*disc, x, 50);
    // The limits leave out pixels that are almost empty or almost solid.
    if (c.a > 0.05f && c.a < 0.95f) {
      ++soft;
      // With colour multiplied by alpha, green would sink to about 0.25 at half coverage.
      EXPECT_NEAR(c.g, 0.5f, 0.02f) << "an edge pixel keeps the fill's colour, only its alpha drops";
    }
  }
  EXPECT_GE(soft, 1);
  EXPECT_LE(soft, 2) << "the edge is about one pixel wide";

  // The box covers the whole picture, so the gradient alone decides the shade: dark in the top
  // rows, light in the bottom ones.
  const SpriteRef ramp = VectorPicture(100, 100)
                             .fill(shapes::box({50, 50}, {50, 50}), Color::black(), Color::white(), 0, 100)
                             .make("ramp");
  EXPECT_LT(pixel(*ramp, 50, 2).r, 0.05f);
  EXPECT_GT(pixel(*ramp, 50, 97).r, 0.95f);
  EXPECT_NEAR(rgb(0xff8000).g, 128 / 255.0f, 1e-6f);
}

TEST(VectorPicture, LaidOutWhenUsedGivesTheSamePixelsAsAtOnce) {
  // Both routes run this same function, so a difference in pixels can only come from when or how
  // it is run. The half-transparent circle brings blending over the star into the comparison.
  const auto paint = [](VectorPicture& p) {
    p.fill(shapes::star({60, 50}, 45, 20, 3), rgb(0xffc21a), rgb(0xff4a1c), 5, 95)
        .fill(shapes::circle({60, 50}, 12), Color{1, 1, 1, 0.5f});
  };
  VectorPicture now(120, 150);
  paint(now);
  const SpriteRef eager = now.make("star");
  const SpriteRef lazy = VectorPicture::makeWhenUsed("star", 120, 150, paint);
  ASSERT_TRUE(eager && lazy);
  EXPECT_EQ(lazy->width(), eager->width());
  EXPECT_EQ(lazy->height(), eager->height());
  // Compared byte for byte, with no tolerance.
  EXPECT_EQ(lazy->pixels(), eager->pixels());
}

}  // namespace
}  // namespace engine
