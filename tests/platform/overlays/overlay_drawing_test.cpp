// The stock overlays' layout: where banners sit, which buttons each drawing offers and that
// everything stays on screen at phone and desktop sizes.
#include <gtest/gtest.h>

#include "platform/overlays/ad_drawing.h"
#include "platform/overlays/sheet_drawing.h"

namespace platform {
namespace {

using namespace engine;

// Landscape, extra wide, portrait and small, so a layout that fits only one shape fails on
// another.
const Vec2 kScreens[] = {{1280, 720}, {2400, 1080}, {720, 1280}, {800, 480}};

// Touching the edge counts as inside; the 0.01 allows for float rounding when a rectangle is
// placed flush with it.
bool inside(const Rect& inner, Vec2 screen) {
  return inner.x >= -0.01f && inner.y >= -0.01f && inner.xMax() <= screen.x + 0.01f && inner.yMax() <= screen.y + 0.01f;
}

TEST(BannerOverlay, SitsAtItsAnchorAtTheDensityOfTheScreen) {
  struct Case {
    BannerAnchor anchor;
    float x, y;  // 0, 0.5 or 1: left/centre/right, bottom/top
  };
  const Case cases[] = {{BannerAnchor::Top, 0.5f, 1},    {BannerAnchor::Bottom, 0.5f, 0}, {BannerAnchor::TopLeft, 0, 1},
                        {BannerAnchor::TopRight, 1, 1},  {BannerAnchor::BottomLeft, 0, 0}, {BannerAnchor::BottomRight, 1, 0}};
  for (const Vec2 screen : kScreens)
    for (const Case& c : cases) {
      std::vector<PaintCommand> out;
      const Rect r = paintBanner(out, screen, {"Test Ad", "", {320, 50}, c.anchor});
      EXPECT_TRUE(inside(r, screen));
      EXPECT_NEAR(r.height, 50 * overlayUnit(screen), 0.01f);
      // The anchor is a fraction of the free space. A banner 640 wide on a 1280 screen leaves 640,
      // so 0, 0.5 and 1 give x 0, 320 and 640. y counts up from the bottom, so 1 is the top.
      EXPECT_NEAR(r.x, (screen.x - r.width) * c.x, 0.01f);
      EXPECT_NEAR(r.y, (screen.y - r.height) * c.y, 0.01f);
      EXPECT_FALSE(out.empty());
    }
}

TEST(FullScreenAdOverlay, OffersOnlyTheButtonsItShows) {
  for (const Vec2 screen : kScreens) {
    std::vector<PaintCommand> out;
    FullScreenAdLook ad;
    // Neither flag is set yet, so nothing can be tapped although the ad is painted.
    EXPECT_TRUE(paintFullScreenAd(out, screen, ad).buttons.empty());
    ad.closeButton = ad.skipButton = true;
    const OverlayHits hits = paintFullScreenAd(out, screen, ad);
    ASSERT_NE(hits.find("Close"), nullptr);
    ASSERT_NE(hits.find("Skip"), nullptr);
    EXPECT_EQ(hits.at(hits.find("Skip")->center()), "Skip");
    EXPECT_GT(hits.find("Close")->center().y, screen.y * 0.8f);  // upper right
    EXPECT_GT(hits.find("Close")->center().x, screen.x * 0.8f);
    // An empty name means that no button lies at the point: the middle of the ad is not a way to
    // close it.
    EXPECT_EQ(hits.at({screen.x * 0.5f, screen.y * 0.5f}), "");
  }
}

TEST(SheetOverlays, ButtonsLieOnScreenAndDoNotOverlap) {
  for (const Vec2 screen : kScreens) {
    std::vector<PaintCommand> out;
    // The checks after the loop index this list: 0 dialog, 1 bottom sheet, 2 rating sheet, 3 list
    // screen. Keep the order when adding one.
    const std::vector<OverlayHits> all{
        paintDialog(out, screen, {"Rate us", "Would you rate the game?", "Yes", "No"}),
        paintBottomSheet(out, screen, {"Sign in", "Keep your achievements.", "Continue", "Cancel", nullptr}),
        paintRatingSheet(out, screen, {}),
        paintListScreen(out, screen, {"Achievements", {{"First", "Do it", 0.5f, false}, {"Second", "", -1, true}}}),
    };
    for (const OverlayHits& hits : all) {
      ASSERT_FALSE(hits.buttons.empty());
      for (std::size_t i = 0; i < hits.buttons.size(); ++i) {
        EXPECT_TRUE(inside(hits.buttons[i].rect, screen)) << hits.buttons[i].name;
        // Starting at i + 1 compares each pair once and no button with itself.
        for (std::size_t k = i + 1; k < hits.buttons.size(); ++k)
          EXPECT_FALSE(hits.buttons[i].rect.overlaps(hits.buttons[k].rect))
              << hits.buttons[i].name << " and " << hits.buttons[k].name;
      }
    }
    EXPECT_NE(all[0].find("No"), nullptr);
    EXPECT_NE(all[2].find("Star5"), nullptr);
    EXPECT_NE(all[3].find("Row1"), nullptr);
  }
}

TEST(SheetOverlays, ADialogWithoutANoAnswerHasOneButtonAndListsScrollUnderTheirHeader) {
  const Vec2 screen{1280, 720};
  std::vector<PaintCommand> out;
  const OverlayHits dialog = paintDialog(out, screen, {"Saved", "Your profile was saved.", "OK", ""});
  // The empty fourth text drops the second button. The one left is still called "Yes" though it
  // reads OK: names stand for the answer, not the caption.
  ASSERT_EQ(dialog.buttons.size(), 1u);
  EXPECT_EQ(dialog.buttons[0].name, "Yes");

  ListScreenLook list{"Leaderboard", {}};
  for (int i = 0; i < 30; ++i) list.rows.push_back({"Player " + std::to_string(i), "", -1, false});
  const OverlayHits top = paintListScreen(out, screen, list);
  EXPECT_NE(top.find("Row0"), nullptr);
  EXPECT_EQ(top.find("Row20"), nullptr);  // off screen: not offered
  // 864 units, enough to push Row0 out and bring Row12 in. Rows out of view lose their hit entry,
  // so they cannot be tapped through the header.
  list.scroll = 72 * 12;
  const OverlayHits scrolled = paintListScreen(out, screen, list);
  EXPECT_EQ(scrolled.find("Row0"), nullptr);
  ASSERT_NE(scrolled.find("Row12"), nullptr);
  // y grows upwards, so the row's top edge may reach the bottom edge of Close but not pass it.
  EXPECT_LE(scrolled.find("Row12")->yMax(), scrolled.find("Close")->y);  // clipped below the header
}

}  // namespace
}  // namespace platform
