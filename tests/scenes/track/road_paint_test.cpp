// Road pictures carry their own colours, and every level's road is its own: no two levels of a
// family share a road, the lines stand out from the surface by day and at night, sky roads are
// panels with lights along their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/profile/profile_keys.h"
#include "scenes/data/level_loader.h"
#include "scenes/track/road_paint.h"
#include "scenes/track/setting_style.h"

namespace {

using engine::Rgba;
using scenes::RoadPaint;
using scenes::RoadPattern;

// The weights add up to 1, so black gives 0, white gives 1 and every threshold below is a share of
// full brightness. Alpha plays no part.
float luminance(Rgba c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
// Takes the single pixel under (u, v) without filtering. Both must stay below 1: a u of 1.0 would
// index one column past the last.
Rgba colorAt(const engine::Bitmap& b, float u, float v) {
  const engine::Pixel p =
      b.at(static_cast<int>(u * static_cast<float>(b.width())), static_cast<int>(v * static_cast<float>(b.height())));
  return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
}
// Averages whole columns over the full height, with u1 exclusive. The band has to be at least one
// pixel wide, because the sum is divided by the number of pixels visited.
float meanLuminance(const engine::Bitmap& b, float u0, float u1) {
  float sum = 0;
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = static_cast<int>(u0 * static_cast<float>(b.width())); x < static_cast<int>(u1 * static_cast<float>(b.width()));
         ++x, ++n) {
      const engine::Pixel& p = b.at(x, y);
      sum += luminance(Rgba{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1});
    }
  return sum / static_cast<float>(n);
}

TEST(RoadPaint, ThePictureKeepsLightLinesOnADarkSurfaceAndDarkJointsOnAPaleOne) {
  for (const RoadPattern pattern : {RoadPattern::Asphalt, RoadPattern::Panels}) {
    const RoadPaint dark{pattern, Rgba::hex(0x303038), Rgba::hex(0xffd040)};
    const engine::Bitmap b = scenes::roadPicture(dark);
    // The edge line sits further in on panels than on asphalt, so each pattern is sampled at its
    // own u.
    const float edge = pattern == RoadPattern::Panels ? 0.06f : 0.035f;
    const Rgba line = colorAt(b, edge, 0.3f);
    // Red and blue together single out the line colour 0xffd040, about (1.0, 0.82, 0.25): the
    // surface's red is only 0.19, and white would fail on blue.
    EXPECT_GT(line.r, 0.85f) << "the edge line is the lines' colour";
    EXPECT_LT(line.b, 0.35f);
    EXPECT_NEAR(meanLuminance(b, 0.15f, 0.35f), luminance(dark.surface), 0.04f) << "the surface is the surface's colour";
  }
  const engine::Bitmap pale = scenes::roadPicture({RoadPattern::Panels, Rgba::hex(0xc0c8d0), Rgba::white()});
  // Both samples come from one row of the same picture, so the ratio compares joint and plate
  // alone: the joint must be at least a fifth darker.
  EXPECT_LT(luminance(colorAt(pale, 0.25f, 0.3f)), 0.8f * luminance(colorAt(pale, 0.37f, 0.3f))) << "a panel joint";
}

TEST(RoadPaint, EachLevelHasARoadOfItsOwnThatReadsByDayAndAtNight) {
  for (const scenes::LevelFamily family : {scenes::LevelFamily::Racing, scenes::LevelFamily::Stunt}) {
    // Starts empty for each family, so a racing road may look like a stunt road.
    std::vector<RoadPaint> seen;
    for (int i = 0; i < game::profile::kLevelCount; ++i) {
      const std::string file = scenes::data::levelFileName(family, i);
      const auto r = scenes::data::loadLevel(std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + file);
      ASSERT_TRUE(r) << r.error();
      const scenes::SettingStyle style = scenes::levelStyle(r->data);
      const RoadPaint& road = style.road;
      // Only a match in both colours counts as the same road; sharing just the surface or just the
      // lines is allowed.
      for (const RoadPaint& other : seen) {
        EXPECT_FALSE(other.surface == road.surface && other.lines == road.lines) << file << ": the road of another level";
      }
      seen.push_back(road);
      // The difference is taken without sign, so dark lines on a pale road pass too. A surface at
      // 0.19 needs lines above 0.44.
      EXPECT_GT(std::fabs(luminance(road.lines) - luminance(road.surface)), 0.25f) << file << ": lines hard to see";
      const bool night = style.timeOfDay == scenes::TimeOfDay::Night;
      // Lit surfaces wash out above this; unlit ones vanish below it.
      EXPECT_LT(luminance(road.surface), night ? 0.3f : 0.6f) << file << ": too pale";
      EXPECT_GT(luminance(road.surface), 0.08f) << file << ": too dark";
      if (family == scenes::LevelFamily::Stunt) {
        EXPECT_EQ(road.pattern, RoadPattern::Panels) << file;
        EXPECT_TRUE(style.edgeLights) << file << ": a sky road shows its edges with lights";
      }
      if (night) {
        EXPECT_TRUE(style.edgeLights) << file << ": a night road is lit along its edges";
      }
    }
  }
}

}  // namespace
