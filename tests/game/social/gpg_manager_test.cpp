/*
 * Runs the manager inside a whole headless game and checks sign-in, achievements, scores, service
 * screens and the manager's own lifetime. A sign-in starts from the button, or by itself on "Main"
 * when the saved key is 1. The client's answer returns through the world's main-thread queue, and
 * only then does the manager write the key. Results must therefore be read after settling or
 * stepping frames. The registered instance is static and must stay the same one across scene
 * changes.
 */
#include "game/social/gpg_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/log.h"
#include "game/profile/profile_keys.h"
#include "game/social/gpgs_ids.h"
#include "game/social/social_scene.h"
#include "platform/dialog/native_dialog_box.h"

namespace {

using game::GPGManager;
using platform::SignInMode;
using social_test::SceneSetup;
using social_test::SocialGame;
using social_test::TempFolder;

// The setup is returned as a shared pointer so that a test can adjust it before building the game,
// or build a second game from the same one.
std::shared_ptr<SceneSetup> setup(SignInMode headless = SignInMode::Accept) {
  auto s = std::make_shared<SceneSetup>();
  s->config.headlessSignIn = headless;
  return s;
}

bool hasLine(const std::vector<engine::log::Line>& lines, std::string_view text) {
  for (const auto& l : lines)
    if (l.text == text) return true;
  return false;
}

TEST(GPGManager, FirstRunWritesTheKeyAsZeroAndShowsTheSignInButtonWithoutSigningIn) {
  SocialGame game(setup());
  // The key's existence is checked apart from its value, because a first run must really write the
  // 0.
  EXPECT_TRUE(game.hasLoggedInKey());
  EXPECT_EQ(game.loggedIn(), 0);
  EXPECT_TRUE(game.client().activated()) << "the client is activated when the manager's scene starts";
  game.openMain();
  game.settle();
  EXPECT_EQ(game.harness.active("signin_btn"), true);
  EXPECT_FALSE(game.client().isSignedIn());
}

// The rows separate the saved key from the outcome of the latest request: success turns 0 into 1,
// a refusal leaves 0 alone, and a refusal also leaves an earlier 1 in place.
TEST(GPGManager, ASignInWritesTheKeyOnSuccessOnlyAndItIsNeverReset) {
  struct Case {
    SignInMode outcome;
    int keyBefore;
    int keyAfter;
    bool loginFailedLine;
  };
  for (const Case c : {Case{SignInMode::Accept, 0, 1, false}, Case{SignInMode::Refuse, 0, 0, true},
                       Case{SignInMode::Refuse, 1, 1, true}}) {
    SocialGame game(setup(c.outcome));
    // The key must be set before "Main" opens, because that is where it decides between an
    // automatic sign-in and the button.
    game.harness.prefs().setInt(game::profile::kGPGLoggedIn, c.keyBefore);
    game.openMain();
    // The press has to work only when the key was 0. With 1 the button is hidden, so a failed
    // press is accepted.
    ASSERT_TRUE(game.harness.press("signin_btn") || c.keyBefore == 1);
    game.settle();
    game.harness.takeLog();
    if (c.keyBefore == 1) {
      // A returning player was signed in automatically on "Main"; press nothing.
      EXPECT_EQ(game.harness.active("signin_btn"), false);
    } else {
      EXPECT_EQ(game.harness.active("signin_btn"), true) << "the button stays visible";
    }
    EXPECT_EQ(game.loggedIn(), c.keyAfter);
    // The live state can disagree with the key: in the last row the key stays 1 although the
    // client is signed out.
    EXPECT_EQ(game.client().isSignedIn(), c.outcome == SignInMode::Accept);
    EXPECT_TRUE(game.manager().isSignInSucceded) << "set when the request goes out, whatever the outcome";
    if (c.outcome == SignInMode::Accept) {
      EXPECT_EQ(game.client().popupGravity(), platform::GamesServiceClient::kGravityBottom);
    }
  }
}

TEST(GPGManager, LoginFailedIsLoggedWhenTheServiceRefuses) {
  SocialGame game(setup(SignInMode::Refuse));
  game.openMain();
  game.harness.takeLog();
  ASSERT_TRUE(game.harness.press("signin_btn"));
  game.settle();
  EXPECT_TRUE(hasLine(game.harness.takeLog(), "Login Failed"));
  EXPECT_EQ(game.loggedIn(), 0);
}

TEST(GPGManager, AfterOneSuccessEveryLaterStartSignsInByItselfEvenAfterARestart) {
  // Declared before the games, so the folder is removed only after both have been destroyed and
  // have let go of their files.
  TempFolder folder;
  engine::RuntimeOptions runtime = engine::Harness::headlessInMemory();
  // Only the profile is moved from memory to a file. Together with the service's store below, it
  // is what carries over to the second game.
  runtime.profile = (folder.path() / "profile.db").string();
  auto s = setup();
  s->options.gamesServiceStore = folder.path() / "games_service.json";
  {
    // The inner scope ends the first game completely before the second one opens the same files.
    SocialGame game(s, runtime);
    game.openMain();
    ASSERT_TRUE(game.harness.press("signin_btn"));
    game.settle();
    ASSERT_EQ(game.loggedIn(), 1);
    game.manager().postScore(4321);
    game.manager().UnlockAchievment01();
    game.settle();
  }
  SocialGame again(s, runtime);
  // Being signed in is not itself saved. The second game starts signed out and signs in again on
  // "Main" because the key holds 1.
  EXPECT_FALSE(again.client().isSignedIn());
  again.openMain();
  again.settle();
  EXPECT_TRUE(again.client().isSignedIn());
  EXPECT_EQ(again.harness.active("signin_btn"), false);
  EXPECT_EQ(again.client().leaderboard().best, 4321) << "the service's own state survived the restart";
  EXPECT_TRUE(again.client().achievements()[0].unlocked);
}

// Unlock operation -> the id it reports: slot NN - 1.
using Unlock = void (GPGManager::*)();
// The order matters, since tests use the index both to call an operation and to look up its slot:
// index 4 calls UnlockAchievment05, which must report AchievementIDs[4].
constexpr std::array<Unlock, 23> kUnlocks{
    &GPGManager::UnlockAchievment01, &GPGManager::UnlockAchievment02, &GPGManager::UnlockAchievment03,
    &GPGManager::UnlockAchievment04, &GPGManager::UnlockAchievment05, &GPGManager::UnlockAchievment06,
    &GPGManager::UnlockAchievment07, &GPGManager::UnlockAchievment08, &GPGManager::UnlockAchievment09,
    &GPGManager::UnlockAchievment10, &GPGManager::UnlockAchievment11, &GPGManager::UnlockAchievment12,
    &GPGManager::UnlockAchievment13, &GPGManager::UnlockAchievment14, &GPGManager::UnlockAchievment15,
    &GPGManager::UnlockAchievment16, &GPGManager::UnlockAchievment17, &GPGManager::UnlockAchievment18,
    &GPGManager::UnlockAchievment19, &GPGManager::UnlockAchievment20, &GPGManager::UnlockAchievment21,
    &GPGManager::UnlockAchievment22, &GPGManager::UnlockAchievment23};

class SignedIn : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.openMain();
    // A fatal failure in SetUp() keeps GoogleTest from running the test body, so the tests can
    // rely on being signed in.
    ASSERT_TRUE(game_.harness.press("signin_btn"));
    game_.settle();
    ASSERT_TRUE(game_.client().isSignedIn());
    // Drops the lines logged during sign-in, because some tests count the lines that their own
    // calls produce.
    game_.harness.takeLog();
  }
  SocialGame game_{setup()};
};

TEST_F(SignedIn, EachUnlockOperationReportsExactlyItsSlotsIdAt100Percent) {
  GPGManager& m = game_.manager();
  ASSERT_EQ(m.AchievementIDs.size(), 23u);
  EXPECT_EQ(m.AchievementIDs[4], "CgkIskyramp_car_02") << "slot 4 is the second car, as configured";
  for (size_t i = 0; i < game::kAchievementsInUse; ++i) {
    (m.*kUnlocks[i])();
    game_.settle();
    const auto list = game_.client().achievements();
    // The whole list is checked after every call, not just the new entry. After slot 4, entries 0
    // to 4 must be unlocked and the rest still locked, so an operation that reports a neighbour's
    // id is caught at once.
    for (size_t j = 0; j < list.size(); ++j)
      EXPECT_EQ(list[j].unlocked, j <= i) << "after slot " << i << ", entry " << j;
    EXPECT_EQ(list[i].id, m.AchievementIDs[i]);
    EXPECT_EQ(list[i].percent, 100.0);
    EXPECT_TRUE(hasLine(game_.harness.takeLog(), "Achievement " + m.AchievementIDs[i] + " reported"));
  }
}

TEST_F(SignedIn, TheUnusedSlotsReportOnlyWhenConfigured) {
  GPGManager& m = game_.manager();
  for (size_t i = game::kAchievementsInUse; i < 23; ++i) {
    (m.*kUnlocks[i])();
    game_.settle();
    const auto log = game_.harness.takeLog();
    // Exactly one line per call means that the operation stops after the error and sends no
    // report.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].error);
    EXPECT_EQ(log[0].text, "GPGManager: no achievement id in slot " + std::to_string(i));
  }
  // Slot 22 given an id the service knows: UnlockAchievment23 reports that id.
  m.AchievementIDs[22] = m.AchievementIDs[2];
  m.UnlockAchievment23();
  game_.settle();
  EXPECT_TRUE(game_.client().achievements()[2].unlocked);
  // A list shorter than the slot is a clear error, not a crash.
  m.AchievementIDs.resize(3);
  m.UnlockAchievment18();
  game_.settle();
  EXPECT_TRUE(game_.harness.logSink().contains("no achievement id in slot 17"));
}

TEST_F(SignedIn, ScoresAreReportedAsGivenAndTheLeaderboardKeepsTheBest) {
  GPGManager& m = game_.manager();
  m.postScore(500);
  // The lower score is sent second, so a board that kept the latest value would show 300. The
  // manager still reports it, and choosing the best is left to the service.
  m.postScore(300);
  game_.settle();
  EXPECT_EQ(game_.client().leaderboard().best, 500);
  EXPECT_TRUE(hasLine(game_.harness.takeLog(), "Score 300 reported"));
  m.postScore(-7);  // widened as given; a negative total is still just lower than the best
  m.postScore(2147483647);
  game_.settle();
  EXPECT_EQ(game_.client().leaderboard().best, 2147483647);
}

TEST_F(SignedIn, TheServiceScreensOpen) {
  game_.manager().ShowLeaderboard();
  EXPECT_EQ(game_.client().openScreen(), platform::ServiceScreen::Leaderboard);
  game_.manager().ShowAchievement();
  EXPECT_EQ(game_.client().openScreen(), platform::ServiceScreen::Achievements);
  // The service lists only the achievements in use, although the manager has 23 slots.
  EXPECT_EQ(game_.client().achievements().size(), game::kAchievementsInUse);
}

TEST_F(SignedIn, AFailingReportIsLoggedAndNothingElseHappens) {
  GPGManager& m = game_.manager();
  // The id is read when the score is posted, so changing it on the running manager is enough to
  // make the next report fail.
  m.LeaderboardID = "not_our_board";
  m.postScore(10);
  game_.settle();
  const auto log = game_.harness.takeLog();
  // A single line also rules out a success message beside the error.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].error);
  EXPECT_EQ(log[0].text, "Score 10 report failed: no leaderboard with id 'not_our_board'");
}

TEST(GPGManager, WhileSignedOutEveryReportAndScreenIsSkippedSilently) {
  SocialGame game(setup());
  game.harness.takeLog();
  GPGManager& m = game.manager();
  // This includes the slots without an id, which log an error when signed in. The empty log below
  // shows that the signed-in check comes before the slot check.
  for (Unlock u : kUnlocks) (m.*u)();
  m.postScore(100);
  m.ShowLeaderboard();
  m.ShowAchievement();
  game.settle();
  EXPECT_TRUE(game.harness.takeLog().empty());
  EXPECT_EQ(game.client().openScreen(), platform::ServiceScreen::None);
  // No score at all is different from a best score of 0, so the optional itself must be empty.
  EXPECT_FALSE(game.client().leaderboard().best.has_value());
  for (const auto& a : game.client().achievements()) EXPECT_FALSE(a.unlocked);
}

TEST(GPGManager, ASecondManagerFromALaterSceneDestroysItselfAndTheFirstStays) {
  SocialGame game(setup());
  // The address is kept so that the checks below can tell the first manager from a replacement,
  // which a count of one could not do.
  GPGManager* first = &game.manager();
  game.openMain();
  ASSERT_TRUE(game.harness.load("Boot"));  // builds another manager
  // The extra manager is removed while frames run, so the count is taken after two of them.
  game.harness.frames(2);
  EXPECT_EQ(game.harness.world().findComponents<GPGManager>().size(), 1u);
  EXPECT_EQ(GPGManager::Instance(game.harness.world()), first);
  EXPECT_EQ(GPGManager::_instance.get(), first);
}

TEST(GPGManager, InstanceFindsAnUnregisteredManagerAndKeepsItAlive) {
  SocialGame game(setup());
  // This clears only the registration. The manager is still in the world, where Instance() has to
  // find it and register it again.
  GPGManager::_instance.reset();
  GPGManager* found = GPGManager::Instance(game.harness.world());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(GPGManager::_instance.get(), found);
  // Changing the scene shows that a manager found this way survives the load just like one that
  // registered itself.
  game.openMain();
  EXPECT_EQ(GPGManager::Instance(game.harness.world()), found);
}

TEST(GPGManager, WithoutTheCompanionAppEachSignInShowsTheInstallPromptInstead) {
  auto s = setup();
  s->config.companionInstalled = false;
  SocialGame game(s);
  // With the key at 1, opening "Main" asks for a sign-in by itself, so the prompt must appear
  // without a press.
  game.harness.prefs().setInt(game::profile::kGPGLoggedIn, 1);  // an automatic sign-in too
  game.openMain();
  ASSERT_NE(platform::NativeDialogBox::topmost(game.harness.world()), nullptr);
  // The first prompt is answered so that the ones examined below are known to come from the
  // button.
  platform::NativeDialogBox::topmost(game.harness.world())->answerNo();
  game.harness.prefs().setInt(game::profile::kGPGLoggedIn, 0);
  game.openMain();  // now with the sign-in button

  struct Case {
    bool yes;
    const char* line;
    size_t opened;
  };
  for (const Case c : {Case{true, "Yes button pressed", 1}, Case{false, "No button pressed", 0}}) {
    game.harness.takeLog();
    // The list of opened addresses grows over both rows, so each row compares its size before and
    // after.
    const size_t openedBefore = game.device().openedUrls().size();
    ASSERT_TRUE(game.harness.press("signin_btn"));
    platform::NativeDialogBox* box = platform::NativeDialogBox::topmost(game.harness.world());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->request().title, "Install GPG App");
    EXPECT_EQ(box->request().message, "Do you want to install Google Play Games to use Achievements and Leaderboard?");
    EXPECT_EQ(box->request().yesLabel, "Yes");
    EXPECT_EQ(box->request().noLabel, "No");
    c.yes ? box->answerYes() : box->answerNo();
    game.settle();
    EXPECT_TRUE(hasLine(game.harness.takeLog(), c.line));
    EXPECT_EQ(game.device().openedUrls().size() - openedBefore, c.opened);
    EXPECT_EQ(platform::NativeDialogBox::topmost(game.harness.world()), nullptr);
  }
  // The second row opened nothing, so the last entry is still the one from the first row's "Yes".
  EXPECT_EQ(game.device().openedUrls().back(), "market://details?id=com.google.android.play.games");
  EXPECT_EQ(game.loggedIn(), 0);
  EXPECT_FALSE(game.client().isSignedIn());
  // The flag is set when a request goes out. It is still false here, which shows that the prompt
  // replaced each request instead of following it.
  EXPECT_FALSE(game.manager().isSignInSucceded);
}

TEST(GPGManager, WorkerThreadCallbacksReachTheGameOnlyOnTheFrameLoop) {
  auto s = setup();
  s->options.workerThread = true;
  SocialGame game(s);
  game.openMain();
  ASSERT_TRUE(game.harness.press("signin_btn"));
  // Waits for the worker without running a frame. Settling here would also deliver the callback
  // and hide the state in between.
  game.client().waitIdle();  // the worker has called back...
  EXPECT_TRUE(game.client().isSignedIn());
  EXPECT_EQ(game.loggedIn(), 0) << "...but the game has not seen it yet";
  // One queued entry is the sign-in answer. The next frame runs it on the main thread, and that is
  // when the key becomes 1.
  EXPECT_EQ(game.harness.world().mainThread().pending(), 1u);
  game.harness.frames(1);
  EXPECT_EQ(game.loggedIn(), 1);
}

TEST(GPGManager, ACallbackArrivingAfterTheManagerIsGoneDoesNothing) {
  auto s = setup();
  s->options.workerThread = true;
  s->options.interactive = true;  // the sheet holds the answer back until the manager is gone
  // With this mode the request stays open until acceptSignIn() is called, which lets the test put
  // the manager's end between the request and its answer.
  s->config.gamesService.signIn = SignInMode::Ask;
  SocialGame game(s);
  // Called directly, since "Main" and its button are not needed to start a request.
  game.manager().GPGSignIn();
  ASSERT_TRUE(game.client().signInSheetOpen());
  game.harness.world().destroy(game.manager().gameObject());
  // Lets the destruction take effect before the answer is given. The check that follows makes sure
  // that no manager is left.
  game.harness.frames(1);
  ASSERT_EQ(GPGManager::Instance(game.harness.world()), nullptr);
  game.client().acceptSignIn();
  game.settle();
  // The service finishes its side regardless: the client is signed in, while the saved key keeps
  // its 0.
  EXPECT_TRUE(game.client().isSignedIn());
  EXPECT_EQ(game.loggedIn(), 0) << "nobody left to write it";
}

}  // namespace
