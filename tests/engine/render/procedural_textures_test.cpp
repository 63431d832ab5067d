/*
 * Checks the generated textures by measuring brightness, not by comparing stored images. The
 * parameterised suite runs over the generators and tests repeatability, the effect of the seed and
 * the seam between last and first column. The remaining tests sample chosen places for road paint,
 * pattern cells and the tint of grass and concrete.
 */
#include "engine/render/procedural_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace engine {
namespace {

// Plain mean of the three colour channels, from 0 to 255; alpha is ignored.
float brightness(const Pixel& p) { return (p.r + p.g + p.b) / 3.0f; }

// Mean brightness of a small square, so a single speck does not decide a check.
float patch(const Bitmap& b, int x, int y) {
  // The square is 3 wide and 5 tall, hence the 15 below. Reading through wrapped keeps samples
  // near a border valid.
  float sum = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -1; dx <= 1; ++dx) sum += brightness(b.wrapped(x + dx, y + dy));
  return sum / 15.0f;
}

// Mean brightness step between two columns.
float columnStep(const Bitmap& b, int x0, int x1) {
  // Differences are made absolute row by row, so a rise in one row cannot cancel a fall in
  // another.
  float sum = 0;
  for (int y = 0; y < b.height(); ++y) sum += std::fabs(brightness(b.at(x0, y)) - brightness(b.at(x1, y)));
  return sum / static_cast<float>(b.height());
}

// A case with seeded false ignores its seed, so the test skips the comparison between two seeds
// for it.
struct TextureCase {
  std::string name;
  std::function<Bitmap(std::uint32_t seed)> make;
  bool seeded;
  bool hardEdges = false;  // cell patterns: the seam is one more cell boundary
};

class Generators : public ::testing::TestWithParam<TextureCase> {};

TEST_P(Generators, AreDeterministicSeededAndTileAcrossTheSeam) {
  const Bitmap a = GetParam().make(7);
  ASSERT_EQ(a.width(), 128);
  ASSERT_EQ(a.height(), 128);
  EXPECT_EQ(a, GetParam().make(7));
  if (GetParam().seeded) {
    EXPECT_NE(a, GetParam().make(8));
  }
  // The wrap from the last column to the first is no harsher than neighbouring columns.
  float mean = 0, largest = 0;
  for (int x = 0; x + 1 < a.width(); ++x) {
    const float step = columnStep(a, x, x + 1);
    mean += step;
    largest = std::max(largest, step);
  }
  mean /= static_cast<float>(a.width() - 1);
  // The average is taken over the 127 inner steps, without the seam itself. Smooth textures may
  // have a seam of twice that average plus one brightness level. In cell patterns most
  // neighbouring columns are alike and the average is small, so the largest inner step is the
  // limit there.
  EXPECT_LE(columnStep(a, a.width() - 1, 0), GetParam().hardEdges ? largest : mean * 2 + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Textures, Generators,
    ::testing::Values(TextureCase{"asphalt", [](std::uint32_t s) { return textures::asphalt(128, s); }, true},
                      TextureCase{"road", [](std::uint32_t s) { return textures::roadSurface(128, 2, s); }, true},
                      TextureCase{"grass", [](std::uint32_t s) { return textures::grass(128, s); }, true},
                      TextureCase{"concrete", [](std::uint32_t s) { return textures::concrete(128, s); }, true},
                      TextureCase{"checker", [](std::uint32_t) { return textures::checker(128, 8); }, false, true},
                      TextureCase{"stripes", [](std::uint32_t) { return textures::stripes(128, 4); }, false, true}),
    [](const auto& p) { return p.param.name; });

TEST(ProceduralTextures, RoadHasPaintedEdgesOnDarkAsphalt) {
  const Bitmap road = textures::roadSurface(256, 2);
  // 0.035 x 256 is 8.96, cut to column 8; the opposite edge is sampled at its mirror image, column
  // 247.
  const int edge = static_cast<int>(0.035f * 256);
  EXPECT_GT(patch(road, edge, 10), 180);
  EXPECT_GT(patch(road, 255 - edge, 10), 180);
  EXPECT_LT(patch(road, 64, 10), 100);
  // The centre divider is dashed: painted in one half of v, bare in the other.
  EXPECT_GT(patch(road, 128, 32), 180);
  // Column 128 is the middle of the road; row 32 falls in the first half of the 256 rows and row
  // 200 in the second.
  EXPECT_LT(patch(road, 128, 200), 100);
}

TEST(ProceduralTextures, CheckerAndStripesAlternate) {
  const Bitmap c = textures::checker(64, 8, Rgba::black(), Rgba::white());
  EXPECT_EQ(c.at(0, 0), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(c.at(8, 0), (Pixel{255, 255, 255, 255}));
  // One cell across and one down cancel out, so the diagonal neighbour has the first colour again.
  EXPECT_EQ(c.at(8, 8), (Pixel{0, 0, 0, 255}));
  const Bitmap s = textures::stripes(64, 4, Rgba::hex(0xff0000), Rgba::white());
  // Four bands share 64 rows, 16 each: row 16 starts the second band and row 32 the third, which
  // is red again.
  EXPECT_EQ(s.at(5, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(s.at(5, 16), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(s.at(40, 32), (Pixel{255, 0, 0, 255}));
}

TEST(ProceduralTextures, GrassIsGreenAndConcreteGrey) {
  const Bitmap g = textures::grass(64);
  const Bitmap c = textures::concrete(64);
  for (int i = 0; i < 64; i += 7) {
    const Pixel gp = g.at(i, 63 - i), cp = c.at(i, i);
    EXPECT_GT(gp.g, gp.r);
    EXPECT_GT(gp.g, gp.b);
    // Red and blue may differ by less than 20, which still reads as grey.
    EXPECT_LT(std::abs(cp.r - cp.b), 20);
  }
}

}  // namespace
}  // namespace engine
