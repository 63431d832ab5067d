/*
 * Steps an animated panel by hand and compares its scale and painted alpha with the animator's
 * state. Each time the animator becomes active it starts again from scale 0.8, and it moves by
 * real time, so a game time scale of 0 does not hold it.
 */
#include <gtest/gtest.h>

#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class AnimatorTest : public UiTest {
 protected:
  Image& panel = ui::makePanel(root, "completePanel", ui::Layout::centered({400, 300}), Color::white());
  // Built from panel, so it has to be declared after it.
  Animator& animator = panel.gameObject().addComponent<Animator>();
  float scale() const { return panel.transform().localScale().x; }
  float paintedAlpha() {
    std::vector<PaintCommand> list;
    ui.paint(list);
    // A fully faded panel may paint no command at all, which counts as alpha 0.
    return list.empty() ? 0 : list.front().color.a;
  }
};

TEST_F(AnimatorTest, PopsInOverAQuarterSecondOfRealTimeEvenWhenPaused) {
  world.setTimeScale(0);  // outcome panels open on a stopped game
  panel.gameObject().setActive(false);
  frame();
  panel.gameObject().setActive(true);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  EXPECT_FLOAT_EQ(animator.alpha(), 0);
  EXPECT_FLOAT_EQ(paintedAlpha(), 0);
  frame(0.125);
  EXPECT_GT(scale(), 0.8f);
  EXPECT_LT(scale(), 1);
  EXPECT_GT(paintedAlpha(), 0);
  // Adds 0.5 s to the 0.125 s already played, well past the quarter second.
  frames(10, 0.05);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_FLOAT_EQ(paintedAlpha(), 1);
  EXPECT_FALSE(animator.isPlaying());

  // Idle, it leaves the scale to the game.
  panel.transform().setLocalScale({2, 2, 1});
  frame();
  EXPECT_FLOAT_EQ(scale(), 2);
}

TEST_F(AnimatorTest, DisablingStopsWhereItIsAndEnablingReplays) {
  animator.setEnabled(false);
  animator.setEnabled(true);
  // Stops at 0.1 s of 0.25 s, so the frozen scale is still below 1.
  frame(0.1);
  animator.setEnabled(false);
  const float frozen = scale();
  frames(20);
  EXPECT_FLOAT_EQ(scale(), frozen);
  EXPECT_LT(frozen, 1);
  animator.setEnabled(true);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
}

TEST_F(AnimatorTest, PulseKeepsBlinking) {
  animator.setPulse(true);
  // Switching off and on restarts the animation with pulse already set.
  animator.setEnabled(false);
  animator.setEnabled(true);
  float lowest = 1;
  for (int i = 0; i < 120; ++i) {
    frame();
    lowest = std::min(lowest, animator.alpha());
  }
  EXPECT_TRUE(animator.isPlaying());
  EXPECT_LT(lowest, 0.7f);
  EXPECT_GT(animator.alpha(), 0.5f);
}

}  // namespace
}  // namespace ui_test
