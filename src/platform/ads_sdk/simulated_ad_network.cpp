/*
 * Simulates an ad network's server, SDK and viewer: a call settles what will happen under mutex_,
 * then schedules a task on worker_ that reports it once simulated time gets there. Callbacks run
 * with mutex_ released, so they can call back into the network. A full-screen ad lives in showing_
 * from present() to finishShowing(), and its tasks carry the show's id, so one left over from an
 * earlier show does nothing. Load counts, throttling and banners are kept in maps under the same
 * mutex.
 */
#include "platform/ads_sdk/simulated_ad_network.h"

#include <algorithm>

namespace platform {

namespace {

// A throttled request is refused this quickly, as a real SDK answers from its own cache.
constexpr double kRefusalLatencySeconds = 0.05;
// A tapped banner's landing page stays up this long before the viewer comes back.
constexpr double kBannerPageSeconds = 2.0;

SimulatedAdNetwork::LoadError::Kind kindOf(LoadFailure failure) {
  using Kind = SimulatedAdNetwork::LoadError::Kind;
  switch (failure) {
    case LoadFailure::NetworkError: return Kind::NetworkError;
    case LoadFailure::InternalError: return Kind::InternalError;
    case LoadFailure::NoFill: break;
  }
  return Kind::NoFill;
}

std::string messageOf(SimulatedAdNetwork::LoadError::Kind kind) {
  using Kind = SimulatedAdNetwork::LoadError::Kind;
  switch (kind) {
    case Kind::NoFill: return "No ad is available for this request.";
    case Kind::NetworkError: return "The network could not be reached.";
    case Kind::InternalError: return "The ad server answered with an internal error.";
    case Kind::InvalidRequest: return "The ad unit id is empty.";
    case Kind::Throttled: return "Too many failed requests for this ad unit; wait before requesting again.";
  }
  return {};
}

}  // namespace

// Members are built in declaration order, so name_ is ready when the worker's name is made from
// it; networkName has been moved from by then.
SimulatedAdNetwork::SimulatedAdNetwork(std::string networkName, SimulatedNetworkSettings settings)
    : name_(std::move(networkName)), settings_(settings), random_(settings.seed), worker_(name_ + " SDK") {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::setSettings(const SimulatedNetworkSettings& settings) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Reseeding only on a new seed lets the other settings change mid-run without restarting the
  // random sequence. Tasks already scheduled keep their delays.
  if (settings.seed != settings_.seed) random_.reseed(settings.seed);
  settings_ = settings;
}

SimulatedNetworkSettings SimulatedAdNetwork::settings() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return settings_;
}

// ---------------------------------------------------------------- start-up and loading

void SimulatedAdNetwork::requestInitialization(std::function<void(bool)> done) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The outcome is fixed at the request, by counting earlier attempts: with initFailures 2,
  // attempts 0 and 1 fail and the third succeeds.
  const bool succeeds = initRequests_ >= settings_.initFailures;
  ++initRequests_;
  worker_.schedule(settings_.initDelaySeconds, [done = std::move(done), succeeds] {
    if (done) done(succeeds);
  });
}

int SimulatedAdNetwork::initializationRequests() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return initRequests_;
}

void SimulatedAdNetwork::requestLoad(const std::string& adUnit, std::function<void(std::optional<LoadError>)> done) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Counted before the checks below, so refused requests show up in loadRequests() and use up
  // failFirstLoads too.
  const int earlier = loadRequests_[adUnit]++;
  const double now = worker_.now();
  // Runs later on the worker, so it takes mutex_ afresh, and releases it before done so that done
  // may request the next load. counts is false for refusals: they must not add to the failures
  // that start a throttle.
  auto finish = [this, adUnit, done = std::move(done)](std::optional<LoadError> error, bool counts) {
    if (counts) {
      const std::lock_guard<std::mutex> inner(mutex_);
      recordLoadOutcome(adUnit, !error.has_value());
    }
    if (done) done(std::move(error));
  };

  if (adUnit.empty()) {
    const LoadError error{LoadError::Kind::InvalidRequest, messageOf(LoadError::Kind::InvalidRequest)};
    worker_.schedule(kRefusalLatencySeconds, [finish, error] { finish(error, false); });
    return;
  }
  if (auto it = throttledUntil_.find(adUnit); it != throttledUntil_.end() && now < it->second) {
    const LoadError error{LoadError::Kind::Throttled, messageOf(LoadError::Kind::Throttled)};
    worker_.schedule(kRefusalLatencySeconds, [finish, error] { finish(error, false); });
    return;
  }
  // With failFirstLoads 2, earlier is 0 and 1 for the forced failures and the third load rolls. A
  // forced failure makes no draw, leaving the random sequence where it was.
  const bool forcedFailure = earlier < settings_.failFirstLoads;
  const bool filled = !forcedFailure && random_.value() < settings_.fillRate;
  std::optional<LoadError> error;
  if (!filled) {
    const LoadError::Kind kind = kindOf(settings_.failure);
    error = LoadError{kind, messageOf(kind)};
  }
  worker_.schedule(settings_.loadLatencySeconds, [finish, error] { finish(error, true); });
}

// Called with mutex_ held, when a load's result is delivered rather than when it is requested.
// With throttleAfterFailures 5 and throttleSeconds 30, a fifth failure in a row delivered at 12 s
// blocks the unit until 42 s; a request at exactly 42 s goes through. The count restarts at 0, so
// the next throttle takes five more failures.
void SimulatedAdNetwork::recordLoadOutcome(const std::string& adUnit, bool filled) {
  int& failures = consecutiveFailures_[adUnit];
  if (filled) {
    failures = 0;
    return;
  }
  ++failures;
  if (settings_.throttleAfterFailures > 0 && failures >= settings_.throttleAfterFailures) {
    throttledUntil_[adUnit] = worker_.now() + settings_.throttleSeconds;
    failures = 0;
  }
}

int SimulatedAdNetwork::loadRequests(const std::string& adUnit) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = loadRequests_.find(adUnit);
  return it == loadRequests_.end() ? 0 : it->second;
}

bool SimulatedAdNetwork::rollShowFailure() {
  const std::lock_guard<std::mutex> lock(mutex_);
  // At rate 0 the draw is skipped, so shows do not shift the sequence that also decides fills.
  return settings_.showFailRate > 0 && random_.value() < settings_.showFailRate;
}

// ---------------------------------------------------------------- the full-screen ad

bool SimulatedAdNetwork::present(Presentation presentation, PresentationEvents events) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (showing_) return false;
  Showing s;
  s.id = nextShowId_++;
  s.presentation = std::move(presentation);
  s.events = std::move(events);
  s.startedAt = worker_.now();
  showing_ = s;
  ++presentations_;

  const uint64_t id = s.id;
  // Tasks due at the same time run in scheduling order: opened first, then a reward without
  // countdown, then the viewer. The order matters when a watching viewer's reaction is 0: with a
  // 15 s countdown, reward and close both fall due at 15 s, and a close run first would clear
  // showing_ and lose the reward.
  worker_.schedule(0, [this, id] {
    std::function<void()> opened;
    {
      const std::lock_guard<std::mutex> inner(mutex_);
      if (!showing_ || showing_->id != id) return;
      opened = showing_->events.opened;
    }
    if (opened) opened();
  });
  if (s.presentation.kind == FullScreenKind::Rewarded && s.presentation.countdownSeconds > 0)
    worker_.schedule(s.presentation.countdownSeconds, [this, id] { earnReward(id); });
  else if (s.presentation.kind == FullScreenKind::Rewarded)
    worker_.schedule(0, [this, id] { earnReward(id); });
  scheduleViewer(s, settings_);
  return true;
}

// Turns the viewer setting into at most one future finishShowing(). With close after 3 s, a 15 s
// countdown and a 0.5 s reaction, Watch ends at 15.5 s and CloseEarly at 3.5 s. Skip falls back to
// closing early when the ad has no skip button, and Manual schedules nothing, so the ad stays
// until a button is pressed. Call with mutex_ held, since s refers to settings_.
void SimulatedAdNetwork::scheduleViewer(const Showing& showing, const SimulatedNetworkSettings& s) {
  const Presentation& p = showing.presentation;
  const uint64_t id = showing.id;
  const double react = std::max(0.0, s.viewerReactionSeconds);
  const double closeEarly = p.closeAfterSeconds + react;
  const double watchToEnd = std::max(p.closeAfterSeconds, p.countdownSeconds) + react;
  const bool canSkip = p.skipAfterSeconds >= 0;
  switch (s.viewer) {
    case ViewerBehaviour::Watch:
      worker_.schedule(watchToEnd, [this, id] { finishShowing(id, PresentationEnd::Completed); });
      break;
    case ViewerBehaviour::CloseEarly:
      worker_.schedule(closeEarly, [this, id] { finishShowing(id, PresentationEnd::ClosedEarly); });
      break;
    case ViewerBehaviour::Skip:
      if (canSkip) {
        worker_.schedule(p.skipAfterSeconds + react, [this, id] { finishShowing(id, PresentationEnd::Skipped); });
      } else {
        worker_.schedule(closeEarly, [this, id] { finishShowing(id, PresentationEnd::ClosedEarly); });
      }
      break;
    case ViewerBehaviour::Manual:
      break;
  }
}

// The flag is set under the lock before the callback runs, so a show rewards at most once. A show
// closed before its countdown ends earns nothing, as showing_ is then empty or holds another id.
void SimulatedAdNetwork::earnReward(uint64_t showId) {
  std::function<void()> rewarded;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!showing_ || showing_->id != showId || showing_->rewardEarned) return;
    showing_->rewardEarned = true;
    rewarded = showing_->events.rewardEarned;
  }
  if (rewarded) rewarded();
}

// The viewer's task and button presses can be pending for the same show; the first to run ends it
// and decides the result, and the others return at the id check.
void SimulatedAdNetwork::finishShowing(uint64_t showId, PresentationEnd how) {
  std::function<void(PresentationEnd)> closed;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!showing_ || showing_->id != showId) return;
    const double elapsed = worker_.now() - showing_->startedAt;
    // The 1e-9 absorbs rounding from subtracting startedAt. With a 15 s countdown, a close after
    // 3.5 s is ClosedEarly and one after 15.5 s Completed; without a countdown every close is
    // Completed.
    const bool reachedEnd = elapsed + 1e-9 >= showing_->presentation.countdownSeconds;
    // Only a skip is a skip; a close counts as watched once the countdown has run out.
    if (how != PresentationEnd::Skipped) how = reachedEnd ? PresentationEnd::Completed : PresentationEnd::ClosedEarly;
    closed = showing_->events.closed;
    // Cleared before closed runs, so that callback can present() the next ad.
    showing_.reset();
  }
  if (closed) closed(how);
}

// now is passed in so that screen() judges both buttons and the countdown by one reading of the
// clock. Call with mutex_ held.
bool SimulatedAdNetwork::closeAvailable(const Showing& showing, double now) const {
  return now - showing.startedAt + 1e-9 >= showing.presentation.closeAfterSeconds;
}

bool SimulatedAdNetwork::skipAvailable(const Showing& showing, double now) const {
  const double skipAfter = showing.presentation.skipAfterSeconds;
  return skipAfter >= 0 && now - showing.startedAt + 1e-9 >= skipAfter;
}

bool SimulatedAdNetwork::fullScreenShowing() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return showing_.has_value();
}

int SimulatedAdNetwork::presentations() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return presentations_;
}

bool SimulatedAdNetwork::pressClose() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!showing_ || !closeAvailable(*showing_, worker_.now())) return false;
  const uint64_t id = showing_->id;
  worker_.schedule(0, [this, id] { finishShowing(id, PresentationEnd::ClosedEarly); });
  return true;
}

bool SimulatedAdNetwork::pressSkip() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!showing_ || !skipAvailable(*showing_, worker_.now())) return false;
  const uint64_t id = showing_->id;
  worker_.schedule(0, [this, id] { finishShowing(id, PresentationEnd::Skipped); });
  return true;
}

bool SimulatedAdNetwork::clickFullScreen() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!showing_) return false;
  const uint64_t id = showing_->id;
  worker_.schedule(0, [this, id] {
    std::function<void()> clicked;
    {
      const std::lock_guard<std::mutex> inner(mutex_);
      if (!showing_ || showing_->id != id) return;
      clicked = showing_->events.clicked;
    }
    if (clicked) clicked();
  });
  return true;
}

// ---------------------------------------------------------------- banners

uint64_t SimulatedAdNetwork::addBanner(std::string adUnit, BannerSize size, ScreenPosition position,
                                       BannerEvents events) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Ids start at 1, which leaves 0 free for a caller to mean "no banner".
  const uint64_t id = nextBannerId_++;
  Banner b;
  b.state.id = id;
  b.state.network = name_;
  b.state.adUnit = std::move(adUnit);
  b.state.size = size;
  b.state.pixels = pixelSize(size);
  b.state.position = position;
  b.events = std::move(events);
  banners_.emplace(id, std::move(b));
  return id;
}

void SimulatedAdNetwork::setBannerLoaded(uint64_t id, bool loaded) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // An unknown id is ignored: a banner can be removed while its load is still under way.
  if (auto it = banners_.find(id); it != banners_.end()) it->second.state.loaded = loaded;
}

void SimulatedAdNetwork::setBannerVisible(uint64_t id, bool visible) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = banners_.find(id); it != banners_.end()) it->second.state.visible = visible;
}

void SimulatedAdNetwork::setAllBannersVisible(bool visible) {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [id, banner] : banners_) banner.state.visible = visible;
}

void SimulatedAdNetwork::removeBanner(uint64_t id) {
  const std::lock_guard<std::mutex> lock(mutex_);
  banners_.erase(id);
}

bool SimulatedAdNetwork::clickBanner(uint64_t id) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = banners_.find(id);
  if (it == banners_.end() || !it->second.state.loaded || !it->second.state.visible) return false;
  // Looks the banner up again for each event, so one removed while its page is open gets no
  // closed. Hiding it in the meantime does not stop closed.
  auto fire = [this, id](bool opening) {
    std::function<void()> event;
    {
      const std::lock_guard<std::mutex> inner(mutex_);
      const auto found = banners_.find(id);
      if (found == banners_.end()) return;
      event = opening ? found->second.events.opening : found->second.events.closed;
    }
    if (event) event();
  };
  worker_.schedule(0, [fire] { fire(true); });
  worker_.schedule(kBannerPageSeconds, [fire] { fire(false); });
  return true;
}

AdScreenState SimulatedAdNetwork::screen() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  AdScreenState out;
  const double now = worker_.now();
  if (showing_) {
    const Presentation& p = showing_->presentation;
    FullScreenAdState f;
    f.network = name_;
    f.adUnit = p.adUnit;
    f.kind = p.kind;
    f.elapsedSeconds = now - showing_->startedAt;
    // Clamped because an ad can stay up past its countdown: at 15.5 s of a 15 s countdown the
    // difference is -0.5.
    f.countdownSeconds = std::max(0.0, p.countdownSeconds - f.elapsedSeconds);
    f.closeAvailable = closeAvailable(*showing_, now);
    f.skipAvailable = skipAvailable(*showing_, now);
    f.rewardEarned = showing_->rewardEarned;
    out.fullScreen = f;
  }
  for (const auto& [id, banner] : banners_) out.banners.push_back(banner.state);
  return out;
}

}  // namespace platform
