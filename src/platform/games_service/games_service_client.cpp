/*
 * Turns sign-in, progress and score requests into jobs for the worker and keeps their results as
 * state that the screens read. A job changes the state under mutex_ through markSignedIn,
 * applyProgress or applyScore, lets go of the lock, and then runs the callback. With the sign-in
 * sheet, authenticate only parks the callback, and answerSheet later posts the job that answers
 * it. Reports check the sign-in when their job runs, so one queued behind a successful sign-in job
 * is accepted.
 */
#include "platform/games_service/games_service_client.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

RequestWorker::Mode workerMode(const GamesServiceSettings& s) {
  return s.workerThread ? RequestWorker::Mode::Thread : RequestWorker::Mode::Inline;
}

ReportResult failure(std::string why) { return ReportResult{false, std::move(why)}; }

}  // namespace

GamesServiceClient::GamesServiceClient(GamesServiceSettings settings, GamesServiceStore store)
    : settings_(std::move(settings)), store_(std::move(store)), worker_(workerMode(settings_)) {}

GamesServiceClient::~GamesServiceClient() = default;

void GamesServiceClient::activate() {
  const std::lock_guard<std::mutex> lock(mutex_);
  activated_ = true;
}

bool GamesServiceClient::activated() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return activated_;
}

// ---------------------------------------------------------------- sign-in

void GamesServiceClient::authenticate(SignInCallback done) {
  bool succeed = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Consent saved in an earlier run counts as an answer, so Ask then succeeds without opening
    // the sheet.
    const bool silent = signedIn_ || store_.data().authorised;
    if (settings_.signIn == SignInMode::Ask && !signedIn_ && !silent) {
      sheetOpen_ = true;
      // No job is posted here. A second request made while the sheet is open joins the same list.
      waitingForSheet_.push_back(std::move(done));
      return;
    }
    // An existing sign-in succeeds in every mode. Otherwise Accept succeeds, Ask succeeds on saved
    // consent, and Refuse fails even if consent is saved.
    succeed = signedIn_ || settings_.signIn == SignInMode::Accept ||
              (settings_.signIn == SignInMode::Ask && silent);
  }
  // Posted after the lock is released: in inline mode the job runs inside post, and markSignedIn
  // would deadlock on the mutex. In thread mode signedIn_ may still be false when authenticate
  // returns.
  worker_.post([this, succeed, done = std::move(done)] {
    if (succeed) markSignedIn();
    if (done) done(succeed);
  });
}

bool GamesServiceClient::isSignedIn() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return signedIn_;
}

bool GamesServiceClient::signInSheetOpen() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return sheetOpen_;
}

bool GamesServiceClient::acceptSignIn() { return answerSheet(true); }
bool GamesServiceClient::cancelSignIn() { return answerSheet(false); }

bool GamesServiceClient::answerSheet(bool accepted) {
  std::vector<SignInCallback> waiting;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!sheetOpen_) return false;
    sheetOpen_ = false;
    // Emptying the list under the lock means each callback is answered once, and a sign-in
    // requested from a callback starts with a fresh list.
    waiting.swap(waitingForSheet_);
  }
  worker_.post([this, accepted, waiting = std::move(waiting)] {
    // Comes before the callbacks so that they already see isSignedIn() return true.
    if (accepted) markSignedIn();
    for (const auto& done : waiting)
      if (done) done(accepted);
  });
  return true;
}

// Takes mutex_ itself, so it must be called without the lock.
void GamesServiceClient::markSignedIn() {
  const std::lock_guard<std::mutex> lock(mutex_);
  signedIn_ = true;
  // Consent is written only the first time; later sign-ins leave the file alone. The copy carries
  // the progress and scores along, because save replaces the whole data.
  if (!store_.data().authorised) {
    GamesServiceData data = store_.data();
    data.authorised = true;
    store_.save(std::move(data));
  }
}

// ---------------------------------------------------------------- reports

void GamesServiceClient::reportProgress(const std::string& achievementId, double percent, ReportCallback done) {
  // The id is captured by value, since the job may run after the caller's string is gone.
  worker_.post([this, achievementId, percent, done = std::move(done)] {
    const ReportResult result = applyProgress(achievementId, percent);
    if (done) done(result);
  });
}

void GamesServiceClient::reportScore(const std::string& leaderboardId, std::int64_t score, ReportCallback done) {
  worker_.post([this, leaderboardId, score, done = std::move(done)] {
    const ReportResult result = applyScore(leaderboardId, score);
    if (done) done(result);
  });
}

// The pointer leads into settings_, which is const, so it stays valid for the client's lifetime.
// Null means the id is not registered.
const AchievementInfo* GamesServiceClient::findAchievement(const std::string& id) const {
  const auto it = std::find_if(settings_.achievements.begin(), settings_.achievements.end(),
                               [&](const AchievementInfo& a) { return a.id == id; });
  return it == settings_.achievements.end() ? nullptr : &*it;
}

ReportResult GamesServiceClient::applyProgress(const std::string& id, double percent) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!signedIn_) return failure("not signed in");
  if (settings_.reportsFail) return failure("the service cannot be reached");
  const AchievementInfo* achievement = findAchievement(id);
  if (achievement == nullptr) return failure("no achievement with id '" + id + "'");
  // Must come before the clamp, which would let NaN through and would turn infinity into a full
  // 100.
  if (!std::isfinite(percent)) return failure("progress is not a number");

  const auto& saved = store_.data().achievementPercent;
  const auto it = saved.find(id);
  const double before = it == saved.end() ? 0.0 : it->second;
  // With 40 saved, a report of 25 keeps 40, and a report of 150 is stored as 100.
  const double after = std::max(before, std::clamp(percent, 0.0, 100.0));  // progress never goes back
  // A first report is saved even at 0; after that, a report that raises nothing succeeds without a
  // write.
  if (it != saved.end() && after == before) return ReportResult{true, {}};
  // Only the step across 100 announces the unlock: 60 to 100 queues one pop-up, and a repeated 100
  // has already returned above.
  if (before < 100 && after >= 100) popups_.push_back({"Achievement unlocked: " + achievement->title, popupGravity_});
  GamesServiceData data = store_.data();
  data.achievementPercent[id] = after;
  store_.save(std::move(data));
  return ReportResult{true, {}};
}

ReportResult GamesServiceClient::applyScore(const std::string& id, std::int64_t score) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!signedIn_) return failure("not signed in");
  if (settings_.reportsFail) return failure("the service cannot be reached");
  // The service has a single leaderboard. The empty test also refuses an empty id when the
  // settings name no leaderboard.
  if (id.empty() || id != settings_.leaderboard.id) return failure("no leaderboard with id '" + id + "'");

  const auto it = store_.data().bestScores.find(id);
  // An equal score also skips the write. With no saved score, the first post is stored whatever
  // its value, even a negative one.
  if (it != store_.data().bestScores.end() && it->second >= score) return ReportResult{true, {}};
  GamesServiceData data = store_.data();
  data.bestScores[id] = score;
  store_.save(std::move(data));
  return ReportResult{true, {}};
}

// ---------------------------------------------------------------- screens

bool GamesServiceClient::showAchievementsScreen() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!signedIn_) {
    engine::log::error("games service: the achievements screen needs a signed-in player");
    return false;
  }
  screen_ = ServiceScreen::Achievements;
  return true;
}

bool GamesServiceClient::showLeaderboardScreen(const std::string& leaderboardId) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!signedIn_) {
    engine::log::error("games service: the leaderboard screen needs a signed-in player");
    return false;
  }
  if (leaderboardId.empty() || leaderboardId != settings_.leaderboard.id) {
    engine::log::error("games service: no leaderboard with id '" + leaderboardId + "'");
    return false;
  }
  // One field holds the open screen, so this replaces the achievements screen if that was showing.
  screen_ = ServiceScreen::Leaderboard;
  return true;
}

void GamesServiceClient::closeScreen() {
  const std::lock_guard<std::mutex> lock(mutex_);
  screen_ = ServiceScreen::None;
}

ServiceScreen GamesServiceClient::openScreen() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return screen_;
}

// Builds copies under the lock, so the UI can draw them while reports go on. An achievement
// without a saved report shows 0 percent, and the list can be read while signed out.
std::vector<AchievementEntry> GamesServiceClient::achievements() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<AchievementEntry> out;
  out.reserve(settings_.achievements.size());
  for (const AchievementInfo& a : settings_.achievements) {
    const auto it = store_.data().achievementPercent.find(a.id);
    const double percent = it == store_.data().achievementPercent.end() ? 0.0 : it->second;
    out.push_back({a.id, a.title, percent, percent >= 100});
  }
  return out;
}

LeaderboardView GamesServiceClient::leaderboard() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // best stays empty until a score is saved, which tells "no score yet" from a score of 0.
  LeaderboardView view{settings_.leaderboard.id, settings_.leaderboard.title, std::nullopt};
  const auto it = store_.data().bestScores.find(settings_.leaderboard.id);
  if (it != store_.data().bestScores.end()) view.best = it->second;
  return view;
}

// ---------------------------------------------------------------- pop-ups

void GamesServiceClient::setPopupGravity(int gravity) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Affects later unlocks only; pop-ups already queued keep the gravity they were created with.
  popupGravity_ = gravity;
}

int GamesServiceClient::popupGravity() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return popupGravity_;
}

std::vector<ServicePopup> GamesServiceClient::takePopups() {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ServicePopup> out;
  // The swap empties the queue under the lock, so each pop-up is handed out once.
  out.swap(popups_);
  return out;
}

// Takes no lock here, because the jobs being waited for need mutex_ to finish.
void GamesServiceClient::waitIdle() { worker_.waitIdle(); }

}  // namespace platform
