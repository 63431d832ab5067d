/*
 * Feeds made-up frame times to the governor and reads back the scale it gives for a preset's own
 * scale. No clock is involved, so results depend just on the budget and the times fed in so far.
 */
#include "engine/render/render_scale_governor.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kBudget = 1.0 / 60;

void frames(RenderScaleGovernor& g, int count, double seconds) {
  for (int i = 0; i < count; ++i) g.frameTook(seconds);
}

TEST(RenderScaleGovernor, SlowFramesLowerTheScaleToTheFloorAndFastOnesBringItBack) {
  RenderScaleGovernor g;
  g.setBudget(kBudget);
  EXPECT_FLOAT_EQ(g.scale(0.85f), 0.85f);
  // Thirty frames at twice the budget cost one step of 0.05, from 0.85 to 0.80.
  frames(g, 30, kBudget * 2);
  EXPECT_NEAR(g.scale(0.85f), 0.80f, 1e-6);
  frames(g, 30 * 20, kBudget * 2);
  EXPECT_FLOAT_EQ(g.scale(0.85f), RenderScaleGovernor::kFloor);
  EXPECT_FLOAT_EQ(g.scale(0.3f), 0.3f);  // a preset below the floor keeps its own scale
  frames(g, 30 * 20, kBudget * 0.3);
  EXPECT_FLOAT_EQ(g.scale(0.85f), 0.85f);  // never above the preset's
}

TEST(RenderScaleGovernor, HoldsWhereFramesFitAndIgnoresASingleHitch) {
  RenderScaleGovernor g;
  g.setBudget(kBudget);
  frames(g, 29, kBudget * 0.9);
  // After 29 good frames this is the thirtieth, the count at which steady slow frames lowered the
  // scale in the test above.
  g.frameTook(0.5);  // a load
  frames(g, 300, kBudget * 0.9);  // a frame that just fits, as a waiting vsync gives
  EXPECT_FLOAT_EQ(g.scale(1.0f), 1.0f);
}

TEST(RenderScaleGovernor, OffOrWithoutABudgetItLeavesThePresetsScale) {
  RenderScaleGovernor g;
  g.setBudget(kBudget);
  frames(g, 90, kBudget * 3);
  ASSERT_LT(g.scale(1.0f), 1.0f);
  g.setEnabled(false);
  EXPECT_FLOAT_EQ(g.scale(1.0f), 1.0f);
  frames(g, 90, kBudget * 3);
  EXPECT_FLOAT_EQ(g.scale(1.0f), 1.0f);
  g.setEnabled(true);
  g.setBudget(0);
  frames(g, 90, kBudget * 3);
  EXPECT_FLOAT_EQ(g.scale(1.0f), 1.0f);
}

}  // namespace
}  // namespace engine
