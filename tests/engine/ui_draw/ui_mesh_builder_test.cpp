// From paint list to mesh: batching, clips, high-DPI scaling and the geometry of each kind.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui_draw/paint_commands.h"
#include "engine/ui_draw/ui_fonts.h"
#include "engine/ui_draw/ui_mesh.h"
#include "engine/ui_draw/ui_mesh_builder.h"
#include "test_pictures.h"

namespace engine {
namespace {

class MeshBuilderTest : public ::testing::Test {
 protected:
  // One set of fonts serves all tests of the fixture, so its atlas may already hold glyphs from an
  // earlier test.
  static UiFonts& fonts() {
    static UiFonts shared;
    return shared;
  }
  std::vector<PaintCommand> list;
  UiMesh mesh;

  // Turns the current list into the mesh, replacing the result of the previous build. A test that
  // compares two builds must copy what it needs in between. The border scale follows x alone, so
  // the tests pass equal factors.
  void build(Vec2 pixelScale = {1, 1}) {
    UiFrameScale scale;
    scale.pixels = pixelScale;
    scale.borderScale = pixelScale.x;
    buildUiMesh(list, scale, fonts(), mesh);
  }
  // The bounding box of the vertices of the given mode.
  Rect extent(UiVertexMode mode) const {
    // The box starts inside out so that the first vertex sets both corners. With no vertex of the
    // mode it would stay that way, so the mode must occur in the mesh.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const UiVertex& v : mesh.vertices()) {
      // The vertex holds its mode as a float; casting the enum the same way makes the comparison
      // exact.
      if (v.mode != static_cast<float>(mode)) continue;
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return Rect::fromMinMax(lo, hi);
  }
};

TEST_F(MeshBuilderTest, ShapesAndTextShareADrawCallUntilTheSpriteChanges) {
  paint::rect(list, "Panel", {0, 0, 400, 300}, Color::gray(), 20);
  paint::sprite(list, "Star", {10, 10, 50, 50}, test_pictures::disc("star", Color::white()));
  paint::text(list, "Title", {0, 200, 400, 100}, "LEVEL 1", {32});
  paint::sprite(list, "Star2", {70, 10, 50, 50}, test_pictures::disc("star", Color::white()));
  paint::rect(list, "Bar", {0, 100, 200, 20}, Color::red());
  paint::sprite(list, "Lock", {130, 10, 50, 50}, test_pictures::disc("lock", Color::gray()));
  paint::text(list, "Label", {0, 0, 400, 100}, "locked", {20});
  build();
  // Panel, star, title, second star and bar fit in one call because they need no picture other
  // than the star. The lock is a second picture and opens a new call, which the label then joins.
  ASSERT_EQ(mesh.calls().size(), 2u);
  EXPECT_EQ(mesh.calls()[0].sprite, test_pictures::disc("star", Color::white()));
  EXPECT_EQ(mesh.calls()[1].sprite, test_pictures::disc("lock", Color::gray()));
  std::uint32_t next = 0;
  for (const UiDrawCall& c : mesh.calls()) {
    // The index ranges must follow each other without gap or overlap, and together they must use
    // up the whole index list.
    EXPECT_EQ(c.firstIndex, next);
    next += c.indexCount;
  }
  EXPECT_EQ(next, mesh.indices().size());
  for (const std::uint32_t i : mesh.indices()) ASSERT_LT(i, mesh.vertices().size());
}

TEST_F(MeshBuilderTest, ClipsBecomeScissorRectanglesInFramebufferPixels) {
  paint::rect(list, "Before", {0, 0, 10, 10}, Color::white());
  paint::pushClip(list, "Strip", {100.4f, 50.6f, 200, 80});
  paint::rect(list, "Item", {90, 60, 50, 50}, Color::white());
  paint::pushClip(list, "Inner", {120, 60, 20, 20});
  paint::rect(list, "Deep", {120, 60, 20, 20}, Color::white());
  paint::popClip(list, "Inner");
  paint::popClip(list, "Strip");
  paint::rect(list, "After", {0, 0, 10, 10}, Color::white());
  build({2, 2});
  // Each change of clip ends the call, even though all four rectangles are plain shapes that could
  // otherwise share one.
  ASSERT_EQ(mesh.calls().size(), 4u);
  EXPECT_FALSE(mesh.calls()[0].clipped);
  EXPECT_TRUE(mesh.calls()[1].clipped);
  // The edges are scaled first and then rounded outward: left 200.8 to 200, right 600.8 to 601,
  // bottom 101.2 to 101, top 261.2 to 262. The size is the difference, 401 by 161.
  EXPECT_EQ(mesh.calls()[1].scissor, (ScissorRect{200, 101, 401, 161}));  // outward to whole pixels
  // The inner clip lies wholly inside the outer one, so it is simply doubled. After both pops the
  // last call is unclipped again.
  EXPECT_EQ(mesh.calls()[2].scissor, (ScissorRect{240, 120, 40, 40}));
  EXPECT_FALSE(mesh.calls()[3].clipped);
}

TEST_F(MeshBuilderTest, HighDpiScalesPositionsRadiiAndText) {
  paint::rect(list, "Button", {100, 100, 200, 80}, Color::white(), 16);
  paint::text(list, "Label", {100, 100, 200, 80}, "GO", {30});
  build();
  const Rect shape1 = extent(UiVertexMode::Shape), text1 = extent(UiVertexMode::Text);
  // The button is first in the list, so the front vertex belongs to it; shape[2] carries its
  // corner radius. It is read now because the next build replaces the vertices.
  const float radius1 = mesh.vertices().front().shape[2];
  build({2, 2});
  const Rect shape2 = extent(UiVertexMode::Shape), text2 = extent(UiVertexMode::Text);
  EXPECT_NEAR(shape2.center().x, shape1.center().x * 2, 0.01f);
  // The margin is 1.5 pixels on each side at any scale, so 3 is taken off before comparing: 203
  // becomes 403, not 406.
  EXPECT_NEAR(shape2.width - 3, (shape1.width - 3) * 2, 0.01f);  // the antialiasing margin stays 1.5 pixels
  EXPECT_FLOAT_EQ(mesh.vertices().front().shape[2], radius1 * 2);
  EXPECT_NEAR(text2.height / text1.height, 2.0f, 0.05f);
  EXPECT_NEAR(text2.center().x, shape2.center().x, 2.0f);  // still centred in the button
}

TEST_F(MeshBuilderTest, TextEffectsDrawUnderTheLetters) {
  // Rebuilds the label with one effect and returns the number of quads, at four vertices each. The
  // list is cleared first so that the counts do not add up, and the mesh stays behind for the
  // checks that follow the call.
  const auto glyphQuads = [&](TextEffect effect) {
    list.clear();
    paint::text(list, "T", {0, 0, 300, 100}, "AB", {40, Color::white(), TextAlignment::MiddleCenter, true, effect,
                                                   Color::black()});
    build();
    return mesh.vertices().size() / 4;
  };
  EXPECT_EQ(glyphQuads(TextEffect::None), 2u);
  EXPECT_EQ(glyphQuads(TextEffect::Outline), 4u);
  // The outline comes first, grown and in the effect colour; the letters follow.
  EXPECT_GT(mesh.vertices()[0].shape[0], 0);
  EXPECT_EQ(mesh.vertices()[0].r, 0);
  // Two effect quads take vertices 0 to 7, so vertex 8 is the first corner of the first real
  // letter.
  EXPECT_EQ(mesh.vertices()[8].shape[0], 0);
  EXPECT_EQ(mesh.vertices()[8].r, 255);
  EXPECT_EQ(glyphQuads(TextEffect::Shadow), 4u);
  // Vertices 0 and 8 are the same corner of the shadow and of its letter. With y upwards, a shadow
  // below has the smaller y.
  EXPECT_GT(mesh.vertices()[0].x, mesh.vertices()[8].x);  // down and to the right
  EXPECT_LT(mesh.vertices()[0].y, mesh.vertices()[8].y);
}

TEST_F(MeshBuilderTest, FilledImagesCoverOnlyTheirPart) {
  // Set up field by field, since the fill settings go beyond what the paint calls in these tests
  // pass.
  PaintCommand bar;
  bar.kind = PaintKind::Rect;
  bar.rect = {100, 100, 400, 40};
  bar.imageType = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  list = {bar};
  build();
  const Rect part = extent(UiVertexMode::Shape);
  // The bar starts at 100 and a quarter of its 400 units is filled, so the cut is at 200.
  EXPECT_NEAR(part.xMax(), 200, 0.01f);  // the cut edge gets no margin
  EXPECT_LT(part.x, 100);                // the rectangle's own edge does
  // The shape test still sees the whole bar, so its rounded ends stay where they were.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].shape[0], 200);

  // Copied from the bar, so it is already of the Filled type; the method, origin and amount are
  // set anew.
  PaintCommand gauge = bar;
  gauge.kind = PaintKind::Image;
  gauge.sprite = test_pictures::disc("circle", Color::white());
  gauge.rect = {0, 0, 100, 100};
  gauge.fillMethod = FillMethod::Radial360;
  gauge.fillOrigin = 2;
  gauge.fillAmount = 0.25f;  // top to right, clockwise: the upper-right quadrant
  list = {gauge};
  build();
  for (const UiVertex& v : mesh.vertices()) {
    // The quadrant begins at the centre, 50 in both directions. The slack lets the geometry reach
    // about a pixel beyond the cut.
    EXPECT_GE(v.x, 50 - 1.01f);
    EXPECT_GE(v.y, 50 - 1.01f);
    // Texture coordinates follow the picture: v runs down from its top row.
    EXPECT_NEAR(v.u, v.x / 100, 1e-4f);
    // The picture's top row is v = 0 while y grows upwards, so y = 100 must give 0 and y = 50 must
    // give 0.5.
    EXPECT_NEAR(v.v, 1 - v.y / 100, 1e-4f);
  }
}

TEST_F(MeshBuilderTest, NineSlicesKeepTheirBordersAndShrinkThemWhenTooSmall) {
  PaintCommand panel;
  panel.kind = PaintKind::Image;
  panel.sprite = test_pictures::slicedSquare();  // 96 pixels, 32-pixel borders
  panel.imageType = ImageType::Sliced;
  panel.rect = {0, 0, 300, 120};
  list = {panel};
  build();
  // Nine cells with four vertices each, 36 in all; neighbouring cells do not share their corners.
  EXPECT_EQ(mesh.vertices().size(), 9u * 4);
  std::vector<float> xs;
  for (const UiVertex& v : mesh.vertices()) xs.push_back(v.x);
  // std::unique removes just neighbouring duplicates, so the values have to be sorted first.
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  // The borders keep their 32 units and the middle takes the rest: the right border starts at 300
  // - 32 = 268.
  EXPECT_EQ(xs, (std::vector<float>{0, 32, 268, 300}));

  list[0].rect = {0, 0, 40, 120};  // narrower than both borders: they share the width
  build();
  xs.clear();
  for (const UiVertex& v : mesh.vertices()) xs.push_back(v.x);
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 40);
  // The two borders want 64 units and have 40, so each shrinks to 32 * 40 / 64 = 20 and they meet
  // there.
  EXPECT_NE(std::find(xs.begin(), xs.end(), 20.0f), xs.end());
}

TEST_F(MeshBuilderTest, NothingToDrawGivesAnEmptyMesh) {
  // Three different reasons to draw nothing: a fully transparent colour, a width of zero and a
  // text without characters.
  paint::rect(list, "Clear", {0, 0, 100, 100}, Color::clear());
  paint::rect(list, "Flat", {0, 0, 0, 100}, Color::white());
  paint::text(list, "Empty", {0, 0, 100, 100}, "", {20});
  paint::popClip(list, "Stray");  // an unmatched pop is ignored
  build();
  EXPECT_TRUE(mesh.indices().empty());
}

TEST(FrameScale, FollowsTheFramebufferAndTheCanvasScale) {
  const UiFrameScale reference = frameScale({1280, 720}, {1280, 720});
  EXPECT_EQ(reference.pixels, (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(reference.borderScale, 1);
  // Twice as many framebuffer pixels as screen units in each direction, so positions and borders
  // both double.
  const UiFrameScale retina = frameScale({1280, 720}, {2560, 1440});
  EXPECT_EQ(retina.pixels, (Vec2{2, 2}));
  EXPECT_FLOAT_EQ(retina.borderScale, 2);
  const UiFrameScale phone = frameScale({2400, 1080}, {2400, 1080});
  // The border scale is the geometric mean of the width and height ratios to 1280x720: 1.875 and
  // 1.5 multiply to 2.8125, whose root is about 1.68. It grows here although screen and
  // framebuffer have the same size.
  EXPECT_NEAR(phone.borderScale, std::sqrt(2400.0f / 1280 * 1080.0f / 720), 1e-4f);
}

}  // namespace
}  // namespace engine
