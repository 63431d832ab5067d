// Laying labels out: alignment, wrapping, new lines, pixel snapping and UTF-8.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui_draw/text_layout.h"
#include "engine/ui_draw/ui_fonts.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // Built at the first call and then shared by all tests of this fixture, so no test may count on
  // an atlas without glyphs from earlier ones.
  static UiFonts& fonts() {
    static UiFonts shared;  // building the atlas is the slow part; the layouts only read it
    return shared;
  }
  TextLayout lay(std::string_view text, Rect box, TextAlignment a = TextAlignment::MiddleCenter, float size = 28,
                 bool bold = false) {
    return layoutText(fonts().atlas(), text, box, {fonts().face(bold), size, a, true});
  }
};

TEST_F(TextLayoutTest, EachAlignmentPutsTheBlockAtItsPlaceInTheBox) {
  const Rect box{100, 200, 400, 300};
  // Both numbers are the share of the spare room that lies before the block, from the left for x
  // and from the bottom for y.
  struct Case {
    TextAlignment alignment;
    float x;  // where the line sits across: 0 left, 0.5 centred, 1 right
    float y;  // where the block sits up: 0 bottom, 0.5 middle, 1 top
  };
  const Case cases[] = {
      {TextAlignment::UpperLeft, 0, 1},    {TextAlignment::UpperCenter, 0.5f, 1},   {TextAlignment::UpperRight, 1, 1},
      {TextAlignment::MiddleLeft, 0, 0.5f}, {TextAlignment::MiddleCenter, 0.5f, 0.5f}, {TextAlignment::MiddleRight, 1, 0.5f},
      {TextAlignment::LowerLeft, 0, 0},    {TextAlignment::LowerCenter, 0.5f, 0},   {TextAlignment::LowerRight, 1, 0},
  };
  for (const Case& c : cases) {
    const TextLayout t = lay("Play", box, c.alignment);
    ASSERT_EQ(t.lines.size(), 1u);
    const Rect b = t.bounds;
    const float spareX = box.width - b.width, spareY = box.height - b.height;
    EXPECT_NEAR(b.x - box.x, spareX * c.x, 1.0f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(b.y - box.y, spareY * c.y, 1.0f) << static_cast<int>(c.alignment);
  }
}

TEST_F(TextLayoutTest, BaselinesAndLineStartsSitOnWholePixels) {
  // Box and size are all fractional, so whole numbers can hardly come out by chance without any
  // rounding.
  const TextLayout t = lay("Level 12", {10.3f, 20.7f, 333.3f, 51.1f}, TextAlignment::MiddleCenter, 31.7f);
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_EQ(t.lines[0].baseline, std::round(t.lines[0].baseline));
  EXPECT_EQ(t.lines[0].x, std::round(t.lines[0].x));
}

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesWithinTheWidth) {
  const Rect box{0, 0, 260, 400};
  const TextLayout t = lay("Finish every stunt level with three stars to unlock the golden car", box,
                           TextAlignment::UpperLeft, 24);
  // The first two lines are read by index below, so too few of them must stop the test.
  ASSERT_GE(t.lines.size(), 3u);
  for (const TextLine& line : t.lines) EXPECT_LE(line.width, box.width + 0.5f);
  // Lines go down by one line height each.
  const float step = t.lines[0].baseline - t.lines[1].baseline;
  // With y upwards the first baseline is the higher one, so the step is positive. The face gives
  // its line height as a fraction of the font size, hence the factor of 24.
  EXPECT_NEAR(step, fonts().atlas().face(fonts().face(false)).lineHeight() * 24, 1.0f);
  // A word wider than the box stays whole on its own line.
  const TextLayout word = lay("Supercalifragilistic", {0, 0, 60, 100});
  // There is no space to break at, so the word is neither split nor dropped and its line may
  // exceed the box.
  EXPECT_EQ(word.lines.size(), 1u);
  EXPECT_GT(word.lines[0].width, 60);
}

TEST_F(TextLayoutTest, NewLinesBreakAndGrowTheBlockAroundTheMiddle) {
  const Rect box{0, 0, 600, 300};
  const TextLayout one = lay("GAME OVER", box);
  // The carriage return and line feed together make one break, otherwise there would be a third,
  // empty line.
  const TextLayout two = lay("GAME\r\nOVER", box);
  ASSERT_EQ(two.lines.size(), 2u);
  // The default alignment is centred, so a second line must grow the block equally up and down.
  EXPECT_NEAR(two.bounds.center().y, box.center().y, 1.0f);
  EXPECT_GT(two.bounds.height, one.bounds.height * 1.8f);
  EXPECT_LT(two.lines[0].width, one.lines[0].width);
}

TEST_F(TextLayoutTest, GlyphQuadsScaleWithTheSizeAndKeepTheirOrder) {
  // Aligned left, both layouts start at the same edge and differ by the size alone: 80 / 20 gives
  // the factor of 4 below.
  const TextLayout small = lay("AB", {0, 0, 500, 200}, TextAlignment::MiddleLeft, 20);
  const TextLayout big = lay("AB", {0, 0, 500, 200}, TextAlignment::MiddleLeft, 80);
  ASSERT_EQ(small.glyphs.size(), 2u);
  ASSERT_EQ(big.glyphs.size(), 2u);
  EXPECT_NEAR(big.glyphs[0].quad.height / small.glyphs[0].quad.height, 4.0f, 0.01f);
  EXPECT_LT(big.glyphs[0].quad.x, big.glyphs[1].quad.x);
  // The space has no quad, so its effect shows just in the width of the line.
  EXPECT_GT(lay("A B", {0, 0, 500, 200}).lines[0].width, lay("AB", {0, 0, 500, 200}).lines[0].width);
}

TEST_F(TextLayoutTest, EmptyOrSizelessTextLaysOutNothing) {
  EXPECT_TRUE(lay("", {0, 0, 100, 100}).lines.empty());
  EXPECT_TRUE(lay("x", {0, 0, 100, 100}, TextAlignment::MiddleCenter, 0).lines.empty());
  // NaN compares false with everything, so a plain test for size <= 0 would let it through; it
  // needs to be caught as well.
  EXPECT_TRUE(lay("x", {0, 0, 100, 100}, TextAlignment::MiddleCenter, std::nanf("")).lines.empty());
  // Spaces only: a line, but nothing to draw.
  const TextLayout spaces = lay("   ", {0, 0, 100, 100});
  EXPECT_EQ(spaces.lines.size(), 1u);
  EXPECT_TRUE(spaces.glyphs.empty());
}

TEST(Utf8Decoding, DecodesCharactersAndReplacesBrokenBytes) {
  // The four characters take one, two, three and four bytes, which covers every sequence length of
  // UTF-8.
  EXPECT_EQ(decodeUtf8("Aé€😀"), (std::u32string{U'A', U'é', U'€', U'\U0001F600'}));
  // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
  // The byte 0xFF can never occur in UTF-8, so it is replaced and decoding goes on at the next
  // byte.
  EXPECT_EQ(decodeUtf8("a\xff" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
  // Each byte of the broken sequence gives its own replacement character, so two bytes give two.
  EXPECT_EQ(decodeUtf8("\xe2\x82"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short
  // Just the lead byte is replaced. The A after it is not swallowed as part of the sequence but
  // decoded on its own.
  EXPECT_EQ(decodeUtf8("\xc3" "A"), (std::u32string{0xFFFD, U'A'}));   // continuation missing
}

}  // namespace
}  // namespace engine
