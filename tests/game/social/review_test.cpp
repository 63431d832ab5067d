/*
 * Follows the in-app review from the rate button to the simulated store, by counting running
 * routines and shown sheets while frames pass. A press starts a routine on the Review component,
 * which requests a review, launches it and ends; an error in either step ends it early. The tests
 * share a fixture whose settings inject errors and whose interactive flag keeps the sheet open
 * until it is rated.
 */
#include "game/social/review.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/social/social_scene.h"
#include "platform/review/review_manager.h"

namespace {

namespace review_error = platform::review_error;
using social_test::SceneSetup;
using social_test::SocialGame;

struct ReviewGame {
  // The setup is complete before the game is constructed, because SocialGame boots the scene in
  // its constructor. Clearing the log last means that later checks for an empty log concern only
  // the review flow.
  explicit ReviewGame(platform::ReviewSettings settings = {}, bool interactive = false)
      : game(makeSetup(settings, interactive)) {
    game.openMain();
    game.harness.takeLog();
  }
  static std::shared_ptr<SceneSetup> makeSetup(platform::ReviewSettings settings, bool interactive) {
    auto s = std::make_shared<SceneSetup>();
    s->config.review = settings;
    s->options.interactive = interactive;
    return s;
  }
  game::Review& review() { return *game.harness.world().findComponent<game::Review>(); }
  SocialGame game;
};

TEST(Review, ThePressRunsRequestThenLaunchAndTheRoutineEnds) {
  ReviewGame r;
  ASSERT_TRUE(r.game.harness.press("RateUs"));
  // The routine counts as running right after the press, before a frame has passed.
  EXPECT_EQ(r.review().runningRoutines(), 1u);
  EXPECT_NE(r.review()._reviewManager, nullptr);
  r.game.harness.frames(5);
  EXPECT_EQ(r.game.review().sheetsShown(), 1);
  EXPECT_EQ(r.review().runningRoutines(), 0u);
  EXPECT_TRUE(r.game.harness.takeLog().empty());
}

TEST(Review, AnErrorInEitherStepEndsTheRoutineSilently) {
  struct Case {
    const char* label;
    platform::ReviewSettings settings;
  };
  // The first two numbers are the errors of the request and of the launch; zero lets that step
  // succeed.
  const Case cases[] = {
      {"request fails", {review_error::kStoreNotFound, 0, true, false}},
      {"launch fails", {0, review_error::kInternalError, true, false}},
  };
  for (const Case& c : cases) {
    // In interactive mode a sheet opened by mistake would stay up, so the sheetOpen check below
    // would catch it.
    ReviewGame r(c.settings, /*interactive=*/true);
    ASSERT_TRUE(r.game.harness.press("RateUs")) << c.label;
    r.game.harness.frames(5);
    EXPECT_EQ(r.review().runningRoutines(), 0u) << c.label;
    EXPECT_FALSE(r.game.review().sheetOpen()) << c.label;
    EXPECT_EQ(r.game.review().sheetsShown(), 0) << c.label;
    EXPECT_TRUE(r.game.harness.takeLog().empty()) << c.label;
  }
}

TEST(Review, WithoutAStoreOnTheDeviceTheRoutineEndsAtTheRequest) {
  ReviewGame r;
  r.game.harness.world().setService<platform::ReviewService>(nullptr);
  r.review().ShowInAppReview();
  r.game.harness.frames(2);
  EXPECT_EQ(r.review().runningRoutines(), 0u);
  EXPECT_TRUE(r.game.harness.takeLog().empty());
}

TEST(Review, TwoPressesRunTwoIndependentRoutinesEachWithItsOwnClient) {
  ReviewGame r({}, /*interactive=*/true);
  ASSERT_TRUE(r.game.harness.press("RateUs"));
  // Taken before the second press, which replaces the client held in the component.
  const auto firstClient = r.review()._reviewManager;
  ASSERT_TRUE(r.game.harness.press("RateUs"));
  EXPECT_NE(r.review()._reviewManager, firstClient);
  EXPECT_EQ(r.review().runningRoutines(), 2u);
  r.game.harness.frames(5);
  EXPECT_TRUE(r.game.review().sheetOpen());
  EXPECT_EQ(r.review().runningRoutines(), 1u) << "the store shows one sheet; the other flow ends";
  // Rating closes the one open sheet, and the remaining routine ends within the next frames. The
  // total stays at 1, so the flow that ended earlier never showed a sheet.
  r.game.review().rate(4);
  r.game.harness.frames(3);
  EXPECT_EQ(r.review().runningRoutines(), 0u);
  EXPECT_EQ(r.game.review().sheetsShown(), 1);
}

}  // namespace
