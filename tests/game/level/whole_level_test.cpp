// A whole level, headless, on the real frame loop and physics: from the level selection into a
// racing level built from level data, through the intro, driven by the autopilot over the finish,
// to the claim panel, the doubled claim through a rewarded ad, the payout and "Next".
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "support/level_fixture.h"
#include "platform/services/services.h"
#include "scenes/autopilot/autopilot.h"
#include "scenes/data/level_loader.h"
#include "scenes/track/track_builder.h"

namespace {

namespace keys = game::profile;
using engine::SceneObject;
using engine::World;

constexpr const char* kLevelFile = R"({
  "name": "Test Loop", "family": "racing", "setting": "city", "width": 14,
  "pieces": [ {"type": "straight", "length": 200},
              {"type": "curve", "radius": 120, "angle": 40},
              {"type": "straight", "length": 220} ],
  "spawn": {"at": 8}, "finish": {"piece": 2, "offset": 150},
  "checkpoints": [{"piece": 1}], "nitro": [{"at": 120, "side": 0}],
  "camera": [ {"at": 0, "side": -30, "height": 20, "lookAt": 60},
              {"piece": 2, "side": 40, "height": 30} ] })";

// The racing selection as a player uses it: a level button stores the level and opens the scene.
void levelSelection(World& w) {
  auto& canvas = engine::ui::makeCanvas(w, "LevelSelectionCanvas");
  auto& button = engine::ui::makeButton(canvas.gameObject(), "Level2", engine::ui::Layout::centered({200, 120}), "2");
  button.onClick.addListener([&w](engine::Button&) {
    platform::prefs(w).setInt(keys::kSelectedLevel, 1);
    w.loadScene("LevelsScene");
  });
}

void racingScene(World& w, const scenes::LaidOutLevel& data) {
  scenes::LevelPlayContent content;
  for (int i = 0; i < keys::kLevelCount; ++i) {
    SceneObject& root = w.createObject("Level" + std::to_string(i + 1));
    root.setActive(false);
    if (i == 1) scenes::buildTrack(w, root, data);
    content.levels.push_back(root.handle());
  }
  content.introSeconds = 3;
  scenes::addLevelPlayComponents(w, std::move(content));
  w.createObject("Autopilot").addComponent<scenes::Autopilot>();
}

TEST(WholeLevel, FromTheSelectionThroughTheFinishToTheDoubledClaimAndNext) {
  const scenes::data::Result<scenes::LaidOutLevel> level = scenes::data::parseLevel(kLevelFile, "test_loop.json");
  ASSERT_TRUE(level) << level.error();
  auto setup = std::make_shared<level_test::LevelSetup>();
  engine::SceneList list;
  list.add("Boot", [setup](World& w) { scenes::addAdObjects(w, setup->adData); });
  list.add("LevelSelction", levelSelection);
  list.add("LevelsScene", [&level](World& w) { racingScene(w, level.value()); });
  engine::Harness h(std::move(list));
  game::GamePlayController::coins = 0;
  h.world().setService(std::make_shared<platform::DeviceServices>());
  keys::writeGroupIfMissing(h.prefs(), keys::speed(0), game::defaultVehicleStatsBlock());
  keys::writeFirstRunLevelProgress(h.prefs());
  h.prefs().setInt(keys::kNext, 0);  // the one-time garage hint was seen
  h.prefs().setInt(keys::kEarn, 250);
  ASSERT_TRUE(h.load("Boot"));
  h.frames(1);
  ASSERT_TRUE(h.load("LevelSelction"));
  h.frames(1);

  ASSERT_TRUE(h.press("Level2"));
  h.frames(2);
  ASSERT_EQ(h.scene(), "LevelsScene");
  EXPECT_EQ(h.text("levelNumber"), "Level : 2");
  EXPECT_EQ(h.active("IntroCamera"), true);
  EXPECT_EQ(h.active("DrivekitCanvas"), false);
  h.waitGame(3.1);
  EXPECT_EQ(h.active("IntroCamera"), std::nullopt) << "the intro is over";
  EXPECT_EQ(h.active("DrivekitCanvas"), true);

  // The autopilot drives once the controls are released, through the checkpoint, to the finish.
  const double start = h.world().time().time;
  while (h.active("completePanel") != true && h.world().time().time - start < 90) h.frames(1);
  ASSERT_EQ(h.active("completePanel"), true) << "the car did not reach the finish";
  game::GamePlayController& gpc = *game::GamePlayController::instance;
  EXPECT_TRUE(gpc.isWin);
  EXPECT_EQ(h.active("checkpoint0"), false) << "the checkpoint was passed";
  EXPECT_GE(gpc.timer, 10);
  EXPECT_LT(gpc.timer, 50) << "three stars";
  EXPECT_EQ(game::GamePlayController::coins, 1200);
  EXPECT_EQ(h.text("cliamText1"), "2400");

  // The doubled claim, paid by a simulated rewarded ad.
  for (int i = 0; i < 600 && !Ostrel::AdManager::Instance(h.world())->IsAnyRewardedAdAvailable(); ++i) h.frames(1);
  ASSERT_TRUE(h.press("Claim*2"));
  for (int i = 0; i < 2000 && h.active("onClaimActiveButtons") != true; ++i) h.frames(1);
  ASSERT_EQ(h.active("onClaimActiveButtons"), true);
  EXPECT_EQ(h.prefs().getInt(keys::kEarn), 250 + 2400);
  EXPECT_EQ(h.prefs().getInt(keys::kScore), 120);
  EXPECT_EQ(h.prefs().getInt(keys::kTotalStars), 3);
  EXPECT_EQ(h.prefs().getInt(keys::kUnlock), 0) << "level 2 was not the highest unlocked";
  h.waitGame(5);
  EXPECT_EQ(h.active("starsprite2"), true);
  EXPECT_EQ(h.text("coinsText"), "2400");

  ASSERT_TRUE(h.press("Next"));
  h.frames(1);
  EXPECT_EQ(h.scene(), "LevelSelction");
  EXPECT_EQ(h.prefs().getInt(keys::kSelectedLevel), 2);
  EXPECT_EQ(h.timeScale(), 1);
}

}  // namespace
