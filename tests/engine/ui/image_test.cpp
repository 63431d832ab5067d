/*
 * Checks the limits on an image's fill settings and the bytes of sprites painted by code. Fill
 * values are corrected when set, so whatever reads them gets a usable number. Sprites are painted
 * either at once or on the first request for their pixels; a size of zero is refused at creation
 * in both ways, while a painter's wrong byte count shows up only when the pixels are asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

TEST_F(UiTest, FillAmountIsAlwaysWithinZeroAndOne) {
  Image& bar = ui::makePanel(root, "slider", ui::Layout::centered({200, 20}), Color::white());
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float set, expected;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.4f, 0.4f}, {1, 1}, {7, 1}, {kInf, 1}, {-kInf, 0}, {NAN, 0}};
  for (const auto& c : cases) {
    bar.setFillAmount(c.set);
    EXPECT_FLOAT_EQ(bar.fillAmount(), c.expected) << c.set;
  }
  // Growing it every frame, as loading bars do, stops at full.
  bar.setFillAmount(0);
  // 400 steps of 0.2/60 add up to about 1.33, so the last steps push against the limit.
  for (int i = 0; i < 400; ++i) bar.setFillAmount(bar.fillAmount() + 0.2f / 60);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
}

TEST_F(UiTest, FillOriginStaysWithinItsMethod) {
  Image& timer = ui::makePanel(root, "timer", ui::Layout::centered({80, 80}), Color::white());
  timer.setFillMethod(FillMethod::Radial360);
  timer.setFillOrigin(3);
  EXPECT_EQ(timer.fillOrigin(), 3);
  // Changing the method also corrects the stored origin: 3 is valid for Radial360, but Horizontal
  // has only 0 and 1.
  timer.setFillMethod(FillMethod::Horizontal);
  EXPECT_EQ(timer.fillOrigin(), 1);
  timer.setFillOrigin(-2);
  EXPECT_EQ(timer.fillOrigin(), 0);
}

TEST(Sprite, DrawnInCodeAndRefusedWhenThePixelsDoNotFit) {
  const SpriteRef s = Sprite::draw("dot", 2, 2, [](int x, int y) { return Color{x == 0 ? 1.0f : 0.0f, 0, 0, y == 0 ? 1.0f : 0.5f}; });
  ASSERT_NE(s, nullptr);
  // Four bytes per pixel in red, green, blue, alpha order, with x running fastest and row y = 0
  // first. An alpha of 0.5 is 127.5 and rounds to 128.
  EXPECT_EQ(s->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 128, 0, 0, 0, 128}));

  engine::log::CaptureSink sink;
  // A 2 by 2 sprite needs 2 * 2 * 4 = 16 bytes, so 15 are refused with null and an error line.
  EXPECT_EQ(Sprite::create("short", 2, 2, std::vector<std::uint8_t>(15)), nullptr);
  EXPECT_EQ(Sprite::create("empty", 0, 4, {}), nullptr);
  EXPECT_EQ(sink.errorCount(), 2);
  EXPECT_TRUE(sink.contains("sprite 'short'"));
}

// A sprite painted when used knows its size at once, paints once on the first ask, and gives
// the same pixels an eager one does.
TEST(Sprite, DrawnWhenUsedPaintsOnceOnTheFirstAskAlike) {
  int calls = 0;
  const auto pixel = [](int x, int y) { return Color{x == 0 ? 1.0f : 0.0f, 0, 0, y == 0 ? 1.0f : 0.5f}; };
  const SpriteRef lazy = Sprite::drawWhenUsed("dot", 2, 2, [&calls, pixel](int x, int y) {
    ++calls;
    return pixel(x, y);
  });
  ASSERT_NE(lazy, nullptr);
  EXPECT_EQ(lazy->width(), 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(lazy->pixels(), Sprite::draw("dot", 2, 2, pixel)->pixels());
  lazy->pixels();
  // Four calls are one for each pixel of the 2 by 2 picture, so the second request used the stored
  // pixels.
  EXPECT_EQ(calls, 4);

  engine::log::CaptureSink sink;
  EXPECT_EQ(Sprite::drawWhenUsed("empty", 0, 4, pixel), nullptr);
  EXPECT_EQ(sink.errorCount(), 1);
}

// Rows are painted on several threads: every pixel lands where it belongs, once.
TEST(Sprite, APicturePaintedInRowsOnSeveralThreadsHasEveryPixelInPlace) {
  const int width = 37, height = 301;
  // Red holds x and green holds y, so each pixel names its own place. A byte ends at 255, so y
  // wraps: row 300 is stored as 44. The painter keeps no state, so threads can call it at the same
  // time.
  const auto pixel = [](int x, int y) { return Color{static_cast<float>(x) / 255.0f, static_cast<float>(y % 256) / 255.0f, 0, 1}; };
  const SpriteRef s = Sprite::draw("big", width, height, pixel);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->pixels().size(), static_cast<std::size_t>(width * height * 4));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>((y * width + x) * 4);
      // ASSERT stops at the first misplaced pixel instead of reporting up to 11137 of them.
      ASSERT_EQ(s->pixels()[i], x) << x << "," << y;
      ASSERT_EQ(s->pixels()[i + 1], y % 256) << x << "," << y;
    }
}

TEST(Sprite, APainterThatGivesTheWrongSizeLeavesABlankPictureAndAnErrorLine) {
  const SpriteRef s = Sprite::paintWhenUsed("odd", 2, 2, [] { return std::vector<std::uint8_t>(7, 255); });
  // The size is known and the painter has not run yet, so creation succeeds; the 7 bytes are
  // compared with the needed 16 only when the pixels are read.
  ASSERT_NE(s, nullptr);
  engine::log::CaptureSink sink;
  EXPECT_EQ(s->pixels(), std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(sink.errorCount(), 1);
  EXPECT_TRUE(sink.contains("sprite 'odd'"));
}

}  // namespace
}  // namespace ui_test
