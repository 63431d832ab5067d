// Whichever sky the level controller picks, it fits the level: every candidate of a level is of
// that level's time of day, and fog stays a depth cue far beyond the road ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"
#include "engine/render/render_settings.h"
#include "engine/testing/harness.h"
#include "game/level/game_play_controller.h"
#include "game/profile/profile_keys.h"
#include "scenes/game_scenes.h"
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

// In the real scenes the controller picks among the shown level's own skies, never among the
// scene's general list (which has day and night in it), whatever the seed.
TEST(LevelSkiesTest, EachLevelStartsUnderOneOfItsOwnSkies) {
  for (const scenes::LevelFamily family : {scenes::LevelFamily::Racing, scenes::LevelFamily::Stunt}) {
    const bool racing = family == scenes::LevelFamily::Racing;
    for (int i = 0; i < game::profile::kLevelCount; ++i) {
      const std::string file = scenes::data::levelFileName(family, i);
      const auto r = scenes::data::loadLevel(std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + file);
      ASSERT_TRUE(r) << r.error();
      std::vector<std::string> own;
      for (const auto& sky : scenes::levelSkies(r->data)) own.push_back(sky->name);
      for (const std::uint64_t seed : {1u, 2u, 3u}) {
        engine::Harness h(scenes::gameScenes());
        h.world().random().reseed(seed);
        h.prefs().setInt(racing ? game::profile::kSelectedLevel : game::profile::kSelectedLevel1, i);
        ASSERT_TRUE(h.load(racing ? "LevelsScene" : "ImpossibleStunts"));
        h.frames(1);
        const auto& candidates = game::GamePlayController::instance->skyboxes;
        std::vector<std::string> offered;
        for (const auto& sky : candidates) offered.push_back(sky->name);
        EXPECT_EQ(offered, own) << file;
        const engine::SkyMaterialRef& picked = h.world().service<engine::RenderSettings>()->skybox;
        const auto at = std::find(candidates.begin(), candidates.end(), picked);
        EXPECT_TRUE(at != candidates.end() && at + 1 != candidates.end()) << file << " seed " << seed;
      }
    }
  }
}

}  // namespace
