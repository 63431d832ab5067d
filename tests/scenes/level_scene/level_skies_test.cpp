// Whichever sky the level controller picks, it fits the level: every candidate of a level is of
// that level's time of day, and fog stays a depth cue far beyond the road ahead.
#include <gtest/gtest.h>

#include <string>

#include "game/profile/profile_keys.h"
#include "scenes/data/level_loader.h"
#include "scenes/level_scene/level_skies.h"
#include "scenes/track/setting_style.h"

namespace {

float luminance(engine::Rgba c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST(LevelSkiesTest, EveryCandidateFitsItsLevel) {
  for (const scenes::LevelFamily family : {scenes::LevelFamily::Racing, scenes::LevelFamily::Stunt})
    for (int i = 0; i < game::profile::kLevelCount; ++i) {
      const std::string file = scenes::data::levelFileName(family, i);
      const auto r = scenes::data::loadLevel(std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + file);
      ASSERT_TRUE(r) << r.error();
      const bool night = scenes::levelStyle(r->data).timeOfDay == scenes::TimeOfDay::Night;
      const auto skies = scenes::levelSkies(r->data);
      ASSERT_GE(skies.size(), 3u) << file << ": at least two to pick from, then the studio light";
      EXPECT_EQ(skies.back()->name, "Studio") << file << ": the controller never picks the last";
      for (size_t k = 0; k + 1 < skies.size(); ++k) {
        const engine::Environment& env = skies[k]->environment;
        EXPECT_EQ(luminance(env.sky.horizon) < 0.25f, night) << file << ": " << skies[k]->name;
        EXPECT_EQ(env.sun.intensity < 0.8f, night) << file << ": " << skies[k]->name;
        EXPECT_GE(env.fog.start, 120.0f) << file;
        EXPECT_GE(env.fog.end, 800.0f) << file;
      }
    }
}

}  // namespace
