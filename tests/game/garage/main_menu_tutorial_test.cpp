// The tutorial steps the main scene drives: the hints, StateOK, the Play and next buttons.
#include <gtest/gtest.h>

#include <string>

#include "support/garage_game.h"

namespace {

using garage_test::GarageGame;
namespace keys = game::profile;

bool hint(GarageGame& g, int i) { return g.menu().TutStates[static_cast<size_t>(i)]->gameObject().activeSelf(); }

// Joins the numbers of the lit hints, so hints 1 and 3 together give "13" and none gives an empty
// string. One comparison therefore also catches a hint that should have gone away.
std::string shownHints(GarageGame& g) {
  std::string out;
  for (int i = 0; i < 9; ++i)
    if (hint(g, i)) out += std::to_string(i);
  return out;
}

TEST(MainMenuTutorial, OkOnTheWelcomeHintMovesFromStepZeroToTwoAndShowsThePlayHint) {
  GarageGame g;
  ASSERT_TRUE(g.h.load("Main"));
  // The two waits stand on either side of the half-second delay: nothing is stored at 0.4 s, and
  // step 0 is there by 0.6 s.
  g.h.waitGame(0.4);
  EXPECT_FALSE(g.prefs().hasKey(keys::kTutStates));
  g.h.waitGame(0.2);
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 0);
  EXPECT_EQ(shownHints(g), "0");

  ASSERT_TRUE(g.h.press("StateOK"));
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 1);
  EXPECT_EQ(shownHints(g), "");
  // Step 1 is only passed through: the hint goes at once, and a moment later the step becomes 2
  // and the next hint appears.
  g.h.waitGame(0.06);
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 2);
  EXPECT_EQ(shownHints(g), "1");
}

TEST(MainMenuTutorial, PlaySwapsThePlayHintForTheNextHintAndChoosingCarZeroHidesIt) {
  GarageGame g;
  g.prefs().setInt(keys::kTutStates, 2);
  g.openMain();
  g.menu().TutStates[1]->gameObject().setActive(true);  // as the previous step left it
  ASSERT_TRUE(g.h.press("Play"));
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 4);
  EXPECT_EQ(shownHints(g), "3");
  EXPECT_EQ(g.h.active("TutStates3"), true);  // the garage it belongs to is showing
  // Confirming car 0 hides the hint but leaves the step at 4.
  ASSERT_TRUE(g.h.press("nextbtn"));
  EXPECT_EQ(shownHints(g), "");
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 4);
}

struct OkCase {
  int step;
  int after;
  std::string hints;  // shown once OK is pressed
};

TEST(MainMenuTutorial, OkAtTheUpgradeStepsMovesOnAndShowsTheNextHint) {
  // Steps 12 and 14 move on by one. At 13 and 15 OK shows the same hint again without moving, and
  // at 6 and 16 it shows none.
  const OkCase cases[] = {{12, 13, "6"}, {13, 13, "6"}, {14, 15, "8"}, {15, 15, "8"}, {6, 6, ""}, {16, 16, ""}};
  for (const OkCase& c : cases) {
    SCOPED_TRACE(c.step);
    GarageGame g;
    g.prefs().setInt(keys::kTutStates, c.step);
    g.openMain();
    // Raised by hand so that OK has something to hide; no expected string contains a 5.
    g.menu().TutStates[5]->gameObject().setActive(true);
    // Slowed first, so the last check proves that OK sets the clock back to 1, even at the steps
    // that do not move.
    g.h.world().setTimeScale(0.2f);
    g.menu().StateOK();
    EXPECT_EQ(g.prefs().getInt(keys::kTutStates), c.after);
    EXPECT_EQ(shownHints(g), c.hints);
    EXPECT_FLOAT_EQ(g.h.timeScale(), 1);
  }
}

TEST(MainMenuTutorial, StepTenShowsTheUpgradeHintHalfASecondAfterTheStart) {
  GarageGame g;
  g.prefs().setInt(keys::kTutStates, 10);
  ASSERT_TRUE(g.h.load("Main"));
  // The waits again straddle the half second, and showing the hint must leave the step at 10.
  g.h.waitGame(0.4);
  EXPECT_EQ(shownHints(g), "");
  g.h.waitGame(0.2);
  EXPECT_EQ(shownHints(g), "2");
  EXPECT_EQ(g.prefs().getInt(keys::kTutStates), 10);
}

}  // namespace
