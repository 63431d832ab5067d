// A time-trial driver's readings against the best run: the split at each checkpoint, shown for
// two seconds with its gap to the best run's split (none before a first finish), kept with the
// ghost; and the "best" gap to the ghost while it plays.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/level/ghost_replay.h"
#include "game/level/ghost_store.h"
#include "game/level/race_gaps.h"
#include "support/level_session.h"

namespace {

using level_session::Map;
using level_session::Session;
namespace keys = game::profile;

game::GamePlayController& level() { return *game::GamePlayController::instance; }

// The car passes the nearest checkpoint with the level's clock at `seconds`.
void passCheckpointAt(Session& s, float seconds) {
  level().timer = seconds;
  ASSERT_TRUE(s.harness().enter("#checkpoint"));
  s.harness().frames(1);
}

engine::Color colorOf(Session& s, const char* name) {
  return s.world().find(name)->getComponent<engine::Text>()->color();
}

void startRun(Session& s) {
  s.harness().setTriggerSubjectTag(platform::kPlayerTag);
  s.untilControl();
}

TEST(RaceSplits, TheSplitShowsForTwoSecondsAndComparesWithTheBestRunOnceThereIsOne) {
  Session s(Map::Racing, 0);
  startRun(s);
  passCheckpointAt(s, 20);
  EXPECT_EQ(s.harness().active("splitPanel"), true);
  EXPECT_EQ(s.harness().text("splitTime"), "0:20.00");
  EXPECT_EQ(s.harness().active("splitGap"), false) << "nothing to compare before a first finish";
  s.harness().waitGame(1.9);
  EXPECT_EQ(s.harness().active("splitPanel"), true);
  s.harness().waitGame(0.2);
  EXPECT_EQ(s.harness().active("splitPanel"), false);
  level().timer = 50;
  ASSERT_TRUE(s.harness().enter("Finish"));
  s.harness().waitGame(0.6);
  const auto saved = game::GhostStore::of(s.world()).load(keys::LevelFamily::Racing, 0,
                                                           s.world().findComponent<game::GhostReplay>()->levelHashes[0]);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->splits, std::vector<float>{20.0f}) << "kept with the ghost";

  struct Case {
    float at;
    const char* gap;
    bool ahead;
  };
  for (const Case c : {Case{18.5f, "-1.50", true}, Case{21.25f, "+1.25", false}}) {
    ASSERT_TRUE(s.harness().load("LevelsScene"));
    s.harness().frames(2);
    startRun(s);
    passCheckpointAt(s, c.at);
    EXPECT_EQ(s.harness().active("splitGap"), true) << c.at;
    EXPECT_EQ(s.harness().text("splitGap"), c.gap);
    const game::RaceGaps& gaps = *s.world().findComponent<game::RaceGaps>();
    const engine::Color shown = colorOf(s, "splitGap");
    const engine::Color wanted = c.ahead ? gaps.aheadColor : gaps.behindColor;
    EXPECT_EQ(shown.r, wanted.r) << c.at;
    EXPECT_EQ(shown.g, wanted.g) << c.at;
  }
}

TEST(RaceSplits, TheBestLabelShowsTheGapToThePlayingGhost) {
  Session s(Map::Racing, 0);
  startRun(s);
  EXPECT_EQ(s.harness().active("hudGhost"), false) << "no ghost yet";
  EXPECT_EQ(s.harness().active("ghostTag"), false);
  s.harness().hold("Gas");
  s.harness().waitGame(4);
  s.harness().release("Gas");
  s.harness().waitGame(6);  // rolls on: the ghost stays on the road a while
  level().timer = 50;
  ASSERT_TRUE(s.harness().enter("Finish"));
  s.harness().waitGame(0.6);

  // The same drive again keeps level with the ghost; standing still drops behind it.
  ASSERT_TRUE(s.harness().load("LevelsScene"));
  s.harness().frames(2);
  startRun(s);
  s.harness().hold("Gas");
  s.harness().waitGame(3);
  EXPECT_EQ(s.harness().active("hudGhost"), true);
  EXPECT_NEAR(std::stof(*s.harness().text("hudGhostGap")), 0.0f, 0.05f);
  s.harness().release("Gas");
  s.harness().hold("Brake");
  s.harness().waitGame(3);
  const std::string behind = *s.harness().text("hudGhostGap");
  EXPECT_EQ(behind.front(), '+') << behind;
  EXPECT_GT(std::stof(behind), 1.0f) << behind;
  // The ghost drives on ahead, in view: its tag rides over it, inside the screen.
  s.harness().frames(1);
  EXPECT_EQ(s.harness().active("ghostTag"), true);
  EXPECT_EQ(*s.harness().text("ghostTagText"), "BEST " + *s.harness().text("hudGhostGap"));
  const engine::Rect tag = *s.harness().rect("ghostTag");
  EXPECT_GT(tag.x, 0);
  EXPECT_LT(tag.x + tag.width, 1280);
  EXPECT_GT(tag.y, 360) << "above the middle of the screen: up the road";
}

}  // namespace
