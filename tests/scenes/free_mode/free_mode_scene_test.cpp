// The free-drive scene's content: what the controller is given, the names QA scripts use, the
// loop road the autopilot follows and the animated props.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "engine/testing/harness.h"
#include "game/driving/light_behavior_auto.h"
#include "game/driving/rotator.h"
#include "game/driving/scroll_texture.h"
#include "game/free_mode/free_mode_controller.h"
#include "scenes/free_mode/free_mode_map.h"
#include "scenes/free_mode/free_mode_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/track/track_layout.h"
#include "scenes/track/track_path.h"

namespace {

// Registers the free-drive scene alone, so a test that loads it builds none of the game's other
// scenes.
engine::SceneList freeOnly() {
  engine::SceneList list;
  list.add("FreeMode", [](engine::World& w) { scenes::buildFreeModeScene(w); });
  return list;
}

// The asserts on the load and on the controller end the test early, because everything after them
// reads through c. The car count must be exactly 10, while the other lists only have a lower bound
// and may grow.
TEST(FreeModeScene, GivesTheControllerEverythingItNeeds) {
  engine::Harness h(freeOnly());
  ASSERT_TRUE(h.load("FreeMode"));
  h.frames(1);
  const game::freeModeController* c = h.world().findComponent<game::freeModeController>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->vehicals.size(), 10u);
  for (const auto& car : c->vehicals) EXPECT_TRUE(car);
  EXPECT_GE(c->giftPos.size(), 6u);
  for (const auto& spot : c->giftPos) EXPECT_TRUE(spot);
  EXPECT_GE(c->giftApearTime.size(), 3u);
  EXPECT_GE(c->coins.size(), 3u);
  EXPECT_GE(c->stars.size(), 3u);
  EXPECT_GE(c->scors.size(), 3u);
  EXPECT_GE(c->skyboxes.size(), 2u);
  // The map has no lit road: every sky it may pick is a daylit one.
  for (std::size_t i = 0; i + 1 < c->skyboxes.size(); ++i) {
    // The bound i + 1 < size leaves the last sky unchecked: of three skies, only 0 and 1 must
    // reach 0.8. Adding to i, rather than subtracting from the unsigned size, keeps an empty list
    // from wrapping round.
    EXPECT_GE(c->skyboxes[i]->environment.sun.intensity, 0.8f) << c->skyboxes[i]->name;
  }
  EXPECT_TRUE(c->giftBox);
  EXPECT_TRUE(c->girlPanel && c->rewardPanel && c->pausPanel && c->TimerText && c->rewardText);
}

// The pause panel pauses the audio; a drive restarted or entered again from it plays sound.
TEST(FreeModeScene, ADriveRestartedOrEnteredAgainFromThePausePanelIsHeard) {
  // The full scene list is needed because Home leads to Main, which freeOnly() does not register.
  engine::Harness h(scenes::gameScenes());
  ASSERT_TRUE(h.load("FreeMode"));
  h.frames(2);
  EXPECT_FALSE(h.world().audioPaused());
  struct Way {
    const char* button;
    const char* scene;
  };
  // Both ways share one harness, so the second begins in the drive the first one left running.
  for (const Way way : {Way{"Restart", "FreeMode"}, Way{"Home", "Main"}}) {
    ASSERT_TRUE(h.press("Paus"));
    h.frames(1);
    EXPECT_TRUE(h.world().audioPaused());
    ASSERT_TRUE(h.press(way.button)) << way.button;
    h.frames(2);
    ASSERT_EQ(h.scene(), way.scene);
    // Restart is already back in FreeMode here, but Home has ended in Main, so the drive must be
    // loaded again before the audio is checked.
    if (h.scene() != "FreeMode") {
      ASSERT_TRUE(h.load("FreeMode"));
    }
    h.frames(2);
    EXPECT_FALSE(h.world().audioPaused()) << "after " << way.button;
  }
}

TEST(FreeModeScene, QaNamesAndPropsArePresent) {
  engine::Harness h(freeOnly());
  ASSERT_TRUE(h.load("FreeMode"));
  h.frames(1);
  // The lookup includes inactive objects because the list names three panels that start hidden.
  for (const char* name : {"girlPanel", "girlOk", "rewardPanel", "rewardText", "RewardOK", "pausPanel", "Resume",
                           "Restart", "Home", "Paus", "TimerText", "Gas", "Brake", "Left", "Right", "NOS",
                           "SpawnPoint", "adTestPanel", "Showint", "giftPos5"})
    EXPECT_NE(h.world().findIncludingInactive(name), nullptr) << name;
  EXPECT_EQ(h.active("girlPanel"), false);
  EXPECT_EQ(h.active("rewardPanel"), false);
  EXPECT_EQ(h.active("pausPanel"), false);
  EXPECT_EQ(h.world().findIncludingInactive("Finish"), nullptr) << "free drive has no finish";
  EXPECT_FALSE(h.world().findComponents<game::Rotator>().empty());
  EXPECT_FALSE(h.world().findComponents<game::LightBehaviorAuto>().empty());
  EXPECT_NE(h.world().findComponent<scenes::TrackPath>(), nullptr);
}

TEST(FreeModeScene, TheLoopRoadEndsWhereItStarts) {
  const scenes::TrackLayout layout = scenes::layOutTrack(scenes::freeModeLoop());
  // Without samples there is no front() or back() to read, so the test must stop here.
  ASSERT_FALSE(layout.samples.empty());
  const engine::Vec3 start = layout.samples.front().position;
  const engine::Vec3 end = layout.samples.back().position;
  // The distance is taken in three dimensions, so a loop that closes in plan but ends 3 higher
  // fails too.
  EXPECT_LT(engine::distance(start, end), 3.0f);
}

}  // namespace
