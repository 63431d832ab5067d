/*
 * Takes the games service client through sign-in, progress and score reports, its screens and its
 * saved state. Requests answer through callbacks, by default on a worker thread, so the helpers
 * call waitIdle before they read what a callback wrote. Reports and screens need a signed-in
 * client, which is why many tests begin with signIn. A restart is played by building a second
 * client over the same file; tests that need no disk use the in-memory store.
 */
#include "platform/games_service/games_service_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using platform::GamesServiceClient;
using platform::GamesServiceSettings;
using platform::GamesServiceStore;
using platform::ReportResult;
using platform::ServiceScreen;
using platform::SignInMode;

// Achievements come back in the order given here, and tests index them by it: 0 is ach_tutorial, 1
// is ach_score_100, 2 is ach_car_02.
GamesServiceSettings settings(SignInMode mode = SignInMode::Accept, bool worker = true) {
  GamesServiceSettings s;
  s.achievements = {{"ach_tutorial", "Driving School"}, {"ach_score_100", "Score 100"}, {"ach_car_02", "Second Car"}};
  s.leaderboard = {"board_best", "Best Score"};
  s.signIn = mode;
  s.workerThread = worker;
  return s;
}

// Runs one sign-in to the end and returns its outcome.
bool signIn(GamesServiceClient& client) {
  // Empty until the callback runs, so a request that is never answered fails the check below and
  // is not mistaken for a refusal.
  std::optional<bool> outcome;
  client.authenticate([&](bool ok) { outcome = ok; });
  // The callback writes to a local by reference, perhaps from the worker, so it has to be finished
  // before the local is read or goes out of scope.
  client.waitIdle();
  EXPECT_TRUE(outcome.has_value());
  return outcome.value_or(false);
}

ReportResult progress(GamesServiceClient& client, const std::string& id, double percent) {
  // Starts as a failure, so a lost callback shows up as "no callback" and not as a success.
  ReportResult result{false, "no callback"};
  client.reportProgress(id, percent, [&](const ReportResult& r) { result = r; });
  client.waitIdle();
  return result;
}

ReportResult score(GamesServiceClient& client, std::int64_t value, const std::string& board = "board_best") {
  ReportResult result{false, "no callback"};
  client.reportScore(board, value, [&](const ReportResult& r) { result = r; });
  client.waitIdle();
  return result;
}

class GamesServiceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() /
           ("skyramp_gs_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused; a folder left by an aborted run would otherwise be loaded as saved
    // state.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / "games_service.json"; }
  fs::path dir_;
};

TEST(GamesServiceSignIn, OutcomeFollowsTheSetting) {
  struct Case {
    SignInMode mode;
    bool expected;
  };
  for (const Case c : {Case{SignInMode::Accept, true}, Case{SignInMode::Refuse, false}}) {
    GamesServiceClient client(settings(c.mode), GamesServiceStore::inMemory());
    EXPECT_FALSE(client.isSignedIn());
    EXPECT_EQ(signIn(client), c.expected);
    EXPECT_EQ(client.isSignedIn(), c.expected);
    EXPECT_FALSE(client.signInSheetOpen());
  }
}

TEST(GamesServiceSignIn, SheetWaitsForThePlayerAndAnswersEveryWaitingRequest) {
  for (const bool accept : {true, false}) {
    GamesServiceClient client(settings(SignInMode::Ask), GamesServiceStore::inMemory());
    // Atomic because the callbacks count on the worker while the test reads here.
    std::atomic<int> successes = 0, failures = 0;
    const auto count = [&](bool ok) { (ok ? successes : failures)++; };
    client.authenticate(count);
    client.authenticate(count);  // pressed again while the sheet is up
    // Returns although two requests are still unanswered: waiting for the player does not count as
    // work in progress.
    client.waitIdle();
    EXPECT_TRUE(client.signInSheetOpen());
    EXPECT_EQ(successes + failures, 0) << "no answer before the player's";

    // One answer settles both waiting requests, so the counts become 2 and 0 or 0 and 2, never 1
    // and 1.
    EXPECT_TRUE(accept ? client.acceptSignIn() : client.cancelSignIn());
    client.waitIdle();
    EXPECT_FALSE(client.signInSheetOpen());
    EXPECT_EQ(successes, accept ? 2 : 0);
    EXPECT_EQ(failures, accept ? 0 : 2);
    EXPECT_EQ(client.isSignedIn(), accept);
    EXPECT_FALSE(client.acceptSignIn()) << "no sheet left to answer";
  }
}

TEST_F(GamesServiceFile, AcceptedOnceLaterSignInsAreSilentAfterARestart) {
  {
    GamesServiceClient client(settings(SignInMode::Ask), GamesServiceStore(file()));
    client.authenticate(nullptr);
    // Read without waitIdle, so the sheet has to be open by the time authenticate returns. The
    // null callback above is allowed.
    ASSERT_TRUE(client.signInSheetOpen());
    client.acceptSignIn();
    client.waitIdle();
  }
  // Still in Ask mode, so a sign-in without a sheet can only come from the consent stored in the
  // file. The block above has ended the first client before this one reads it.
  GamesServiceClient again(settings(SignInMode::Ask), GamesServiceStore(file()));
  EXPECT_FALSE(again.isSignedIn()) << "being signed in lasts for one run";
  EXPECT_TRUE(signIn(again));
  EXPECT_FALSE(again.signInSheetOpen());
}

TEST(GamesServiceReports, ProgressUnlocksTheRegisteredAchievementOnly) {
  GamesServiceClient client(settings(), GamesServiceStore::inMemory());
  ASSERT_TRUE(signIn(client));
  client.setPopupGravity(GamesServiceClient::kGravityBottom);

  EXPECT_TRUE(progress(client, "ach_score_100", 40).success);
  // Only this report unlocks. The sequence 40, 100, 10 succeeds three times, yet the stored
  // percent ends at 100 and there is a single pop-up.
  EXPECT_TRUE(progress(client, "ach_score_100", 100).success);
  EXPECT_TRUE(progress(client, "ach_score_100", 10).success);  // progress never goes back

  const auto list = client.achievements();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, "ach_tutorial");
  EXPECT_FALSE(list[0].unlocked);
  EXPECT_EQ(list[1].title, "Score 100");
  EXPECT_TRUE(list[1].unlocked);
  EXPECT_EQ(list[1].percent, 100.0);
  EXPECT_FALSE(list[2].unlocked);

  const auto popups = client.takePopups();
  ASSERT_EQ(popups.size(), 1u) << "one pop-up, when it unlocks";
  EXPECT_EQ(popups[0].text, "Achievement unlocked: Score 100");
  EXPECT_EQ(popups[0].gravity, GamesServiceClient::kGravityBottom);
}

TEST(GamesServiceReports, FailuresAreReportedAndStoreNothing) {
  struct Case {
    const char* label;
    bool signedIn;
    bool reportsFail;
    std::string id;
    double percent;
    const char* error;
  };
  // Each error is a fragment searched for in the full message. The NaN case matters because NaN
  // fails every ordered comparison and can slip through a plain range check.
  const Case cases[] = {
      {"signed out", false, false, "ach_tutorial", 100, "not signed in"},
      {"network down", true, true, "ach_tutorial", 100, "cannot be reached"},
      {"unknown id", true, false, "ach_nope", 100, "no achievement with id 'ach_nope'"},
      {"empty id", true, false, "", 100, "no achievement with id ''"},
      {"not a number", true, false, "ach_tutorial", std::nan(""), "not a number"},
  };
  for (const Case& c : cases) {
    GamesServiceSettings s = settings();
    s.reportsFail = c.reportsFail;
    GamesServiceClient client(s, GamesServiceStore::inMemory());
    if (c.signedIn) {
      ASSERT_TRUE(signIn(client));
    }
    const ReportResult r = progress(client, c.id, c.percent);
    EXPECT_FALSE(r.success) << c.label;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.label << ": " << r.error;
    for (const auto& a : client.achievements()) EXPECT_FALSE(a.unlocked) << c.label;
    // A bad id or percent must not spoil the client for other reports: the last three cases still
    // post a score, while signed out and network down do not.
    EXPECT_EQ(score(client, 10).success, c.signedIn && !c.reportsFail) << c.label;
  }
}

TEST(GamesServiceReports, LeaderboardKeepsTheBestScore) {
  GamesServiceClient client(settings(), GamesServiceStore::inMemory());
  ASSERT_TRUE(signIn(client));
  // No score yet is an empty optional, which keeps it apart from a real best of 0.
  EXPECT_FALSE(client.leaderboard().best.has_value());
  EXPECT_TRUE(score(client, 500).success);
  EXPECT_TRUE(score(client, 300).success) << "a lower post is accepted";
  EXPECT_EQ(client.leaderboard().best, 500);
  // Too large for 32 bits (a signed one ends at 2,147,483,647), so a narrowed score anywhere on
  // the way would show.
  EXPECT_TRUE(score(client, 5'000'000'000LL).success);
  EXPECT_EQ(client.leaderboard().best, 5'000'000'000LL);
  const ReportResult wrong = score(client, 900, "board_other");
  EXPECT_FALSE(wrong.success);
  EXPECT_NE(wrong.error.find("board_other"), std::string::npos);
}

TEST(GamesServiceScreens, OpenOnlyWhenSignedInAndForTheRegisteredBoard) {
  engine::log::CaptureSink sink;
  GamesServiceClient client(settings(), GamesServiceStore::inMemory());
  EXPECT_FALSE(client.showAchievementsScreen());
  EXPECT_FALSE(client.showLeaderboardScreen("board_best"));
  EXPECT_EQ(client.openScreen(), ServiceScreen::None);
  EXPECT_EQ(sink.errorCount(), 2);

  ASSERT_TRUE(signIn(client));
  EXPECT_FALSE(client.showLeaderboardScreen("board_other"));
  EXPECT_TRUE(client.showLeaderboardScreen("board_best"));
  EXPECT_EQ(client.openScreen(), ServiceScreen::Leaderboard);
  EXPECT_EQ(client.leaderboard().title, "Best Score");
  // The leaderboard is still open here; showing another screen replaces it without a closeScreen
  // in between.
  EXPECT_TRUE(client.showAchievementsScreen());
  EXPECT_EQ(client.openScreen(), ServiceScreen::Achievements);
  client.closeScreen();
  EXPECT_EQ(client.openScreen(), ServiceScreen::None);
}

TEST(GamesServiceThreads, CallbacksRunOnTheWorkerThreadOrInlineOnTheCaller) {
  for (const bool worker : {true, false}) {
    GamesServiceClient client(settings(SignInMode::Accept, worker), GamesServiceStore::inMemory());
    std::promise<std::thread::id> where;
    client.authenticate([&](bool) { where.set_value(std::this_thread::get_id()); });
    // Blocks until the callback has run. In inline mode the value is already set when authenticate
    // returns, so the same line serves both modes.
    const std::thread::id callbackThread = where.get_future().get();
    EXPECT_EQ(callbackThread != std::this_thread::get_id(), worker);
    // The promise is destroyed before the client, being declared after it, and get can return
    // while set_value is still finishing on the worker. Waiting keeps the promise alive until the
    // callback is over.
    client.waitIdle();
  }
}

TEST_F(GamesServiceFile, StateSurvivesARestart) {
  {
    GamesServiceClient client(settings(), GamesServiceStore(file()));
    ASSERT_TRUE(signIn(client));
    ASSERT_TRUE(progress(client, "ach_car_02", 100).success);
    ASSERT_TRUE(progress(client, "ach_tutorial", 30).success);
    ASSERT_TRUE(score(client, 1234).success);
  }
  GamesServiceClient again(settings(), GamesServiceStore(file()));
  const auto list = again.achievements();
  EXPECT_TRUE(list[2].unlocked);
  EXPECT_EQ(list[0].percent, 30.0);
  EXPECT_FALSE(list[1].unlocked);
  EXPECT_EQ(again.leaderboard().best, 1234);
  // Adding to a path with += puts in no separator, so this is games_service.json.tmp next to the
  // saved file.
  EXPECT_FALSE(fs::exists(fs::path(file()) += ".tmp"));
}

TEST_F(GamesServiceFile, ACorruptFileIsKeptAsideAndAFreshStateStarts) {
  // Three ways to be corrupt: not JSON at all, valid JSON with the wrong outer shape, and the
  // right shape with text where a score belongs.
  for (const char* content : {"{ not json", "[1, 2]", R"({"leaderboards": {"board_best": "lots"}})"}) {
    // An empty folder each round, so the file set aside gets the number 1 again.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // client loads it.
    std::ofstream(file()) << content;
    engine::log::CaptureSink sink;
    GamesServiceClient client(settings(), GamesServiceStore(file()));
    // Counted before any call on the client: loading, and setting the bad file aside, happen in
    // the constructor.
    EXPECT_EQ(sink.errorCount(), 1) << content;
    EXPECT_TRUE(sink.contains("corrupt-1")) << content;
    EXPECT_FALSE(client.leaderboard().best.has_value());
    std::ifstream aside(fs::path(file()) += ".corrupt-1");
    const std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, content) << "the old file is kept, not lost";
    // The fresh state saves over the moved file's place.
    ASSERT_TRUE(signIn(client));
    ASSERT_TRUE(score(client, 7).success);
    // Reads the file while the first client still exists, so the save must be complete once the
    // report is, not only at destruction.
    EXPECT_EQ(GamesServiceClient(settings(), GamesServiceStore(file())).leaderboard().best, 7);
  }
}

TEST_F(GamesServiceFile, AnUnwritableStoreCarriesOnInMemoryWithOneErrorLine) {
  // A regular file as parent makes the path unusable for every user, whereas denied permissions
  // would not stop root.
  const fs::path blocked = dir_ / "not_a_folder";
  std::ofstream(blocked) << "x";  // a file where the folder should be
  engine::log::CaptureSink sink;
  GamesServiceClient client(settings(), GamesServiceStore(blocked / "games_service.json"));
  ASSERT_TRUE(signIn(client));
  EXPECT_TRUE(score(client, 10).success);
  EXPECT_TRUE(score(client, 20).success);
  EXPECT_EQ(client.leaderboard().best, 20);
  // Both scores need saving, but the failure is logged once, not per save.
  EXPECT_EQ(sink.errorCount(), 1);
}

}  // namespace
