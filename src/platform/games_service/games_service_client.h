#pragma once
// A simulated games-service client that behaves like the real one: an asynchronous sign-in,
// achievement progress reports and leaderboard score posts, each finishing with a completion
// callback, and the service's own achievements and leaderboard screens as state the UI draws.
//
// Threads: every operation may be called from the frame loop; requests run in order on the
// client's worker thread and their callbacks run there too (or at once on the caller's thread in
// inline mode), exactly as a real client may deliver them. Whoever passes a callback brings its
// effect onto the frame loop itself (World::mainThread().post). The client must not outlive the
// World whose queue its callbacks post to; registered as a World service it never does.
//
// The sign-in sheet (SignInMode::Ask) is state too: signInSheetOpen(), then acceptSignIn() or
// cancelSignIn() from the UI. The progress, best scores and the player's consent live in the
// client's own store (GamesServiceStore) and survive restarts; being signed in lasts for the run.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/games_service/games_service_settings.h"
#include "platform/games_service/games_service_store.h"
#include "platform/games_service/request_worker.h"
#include "platform/games_service/service_screens.h"

namespace platform {

struct ReportResult {
  bool success = false;
  std::string error;  // why it failed; empty on success
};

class GamesServiceClient {
 public:
  using SignInCallback = std::function<void(bool success)>;
  using ReportCallback = std::function<void(const ReportResult& result)>;

  // Pop-up gravity the client defines for the bottom edge of the screen.
  static constexpr int kGravityBottom = 80;
  static constexpr int kGravityTop = 48;

  GamesServiceClient(GamesServiceSettings settings, GamesServiceStore store);
  GamesServiceClient(const GamesServiceClient&) = delete;
  GamesServiceClient& operator=(const GamesServiceClient&) = delete;
  ~GamesServiceClient();

  // Makes this client the game's social platform; requests work without it, the flag is for QA.
  void activate();
  bool activated() const;

  // Signs the local player in. Already signed in: succeeds at once. While a sheet is open a
  // further request waits for the same answer.
  void authenticate(SignInCallback done);
  bool isSignedIn() const;
  bool signInSheetOpen() const;
  // The player answers the sheet; false when no sheet is open.
  bool acceptSignIn();
  bool cancelSignIn();

  // Progress in percent (0..100; 100 unlocks). Fails when signed out, for an id the game did
  // not register, for a value that is not a number, or when reports fail by setting.
  void reportProgress(const std::string& achievementId, double percent, ReportCallback done);
  // The leaderboard keeps the best score: a lower post succeeds but does not replace it.
  void reportScore(const std::string& leaderboardId, std::int64_t score, ReportCallback done);

  // The service's screens; each refuses (with an error line) while signed out.
  bool showAchievementsScreen();
  bool showLeaderboardScreen(const std::string& leaderboardId);
  void closeScreen();
  ServiceScreen openScreen() const;
  std::vector<AchievementEntry> achievements() const;  // every registered achievement, in order
  LeaderboardView leaderboard() const;

  void setPopupGravity(int gravity);
  int popupGravity() const;
  std::vector<ServicePopup> takePopups();  // unlock notifications shown since the last call

  // Blocks until every request so far has finished and its callback has run (tests, shutdown).
  void waitIdle();

 private:
  ReportResult applyProgress(const std::string& id, double percent);
  ReportResult applyScore(const std::string& id, std::int64_t score);
  bool answerSheet(bool accepted);
  void markSignedIn();
  const AchievementInfo* findAchievement(const std::string& id) const;

  const GamesServiceSettings settings_;
  mutable std::mutex mutex_;  // guards everything below; never held while a callback runs
  GamesServiceStore store_;
  bool activated_ = false;
  bool signedIn_ = false;
  bool sheetOpen_ = false;
  std::vector<SignInCallback> waitingForSheet_;
  ServiceScreen screen_ = ServiceScreen::None;
  int popupGravity_ = kGravityTop;
  std::vector<ServicePopup> popups_;
  RequestWorker worker_;  // last: destroyed (and joined) first, while the state above still exists
};

}  // namespace platform
