/*
 * Puts a listener-style API on top of SimulatedAdNetwork, which supplies the timing, outcomes and
 * viewer. A placement must pass through initialize(), load() and show() in that order; State
 * records how far it has come, and refusals reach the listener through the worker like other
 * results. Callbacks hold State by shared pointer and listeners weakly, so neither depends on the
 * TamselSdk object. The banner goes straight to the network and leaves the ready map alone.
 */
#include "platform/ads_sdk/tamsel_sdk.h"

#include <map>
#include <mutex>

#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

namespace {

// Refusals wait this long too, so a listener is called from the worker and not from inside
// initialize() or load().
constexpr double kRefusalLatencySeconds = 0.05;

// These codes have no entry for a lost network or a throttle, so they become Timeout and
// InternalError. The network's message is passed on beside the code and still tells them apart.
TamselLoadError toLoadError(SimulatedAdNetwork::LoadError::Kind kind) {
  using Kind = SimulatedAdNetwork::LoadError::Kind;
  switch (kind) {
    case Kind::NoFill: return TamselLoadError::NoFill;
    case Kind::NetworkError: return TamselLoadError::Timeout;
    case Kind::InternalError:
    case Kind::Throttled: return TamselLoadError::InternalError;
    case Kind::InvalidRequest: return TamselLoadError::InvalidArgument;
  }
  return TamselLoadError::Unknown;
}

}  // namespace

// mutex is separate from the network's own, because the worker's callbacks and the game's calls
// both touch these fields. bannerId 0 means no banner has been added.
struct TamselSdk::State {
  mutable std::mutex mutex;
  bool initialized = false;
  std::map<std::string, bool> ready;
  int showRequests = 0;
  uint64_t bannerId = 0;
};

TamselSdk::TamselSdk(const SimulatedNetworkSettings& settings)
    : state_(std::make_shared<State>()), network_(std::make_shared<SimulatedAdNetwork>("Tamsel", settings)) {}

TamselSdk::~TamselSdk() {
  if (state_->bannerId != 0) network_->removeBanner(state_->bannerId);
}

bool TamselSdk::isInitialized() const {
  const std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->initialized;
}

void TamselSdk::initialize(const std::string& appId, bool /*testMode*/, bool /*enablePerPlacementLoad*/,
                           std::weak_ptr<TamselInitializationListener> listener) {
  // Refused before the network sees it, so an empty id does not count as one of the attempts that
  // initFailures makes fail.
  if (appId.empty()) {
    network_->schedule(kRefusalLatencySeconds, [listener] {
      if (auto l = listener.lock()) l->onInitializationFailed(TamselInitializationError::InvalidArgument, "The app id is empty.");
    });
    return;
  }
  network_->requestInitialization([state = state_, listener](bool succeeded) {
    if (succeeded) {
      // The flag is set before the listener hears of it, and the lock ends with this block, so the
      // listener can call load() or isReady() straight away.
      const std::lock_guard<std::mutex> lock(state->mutex);
      state->initialized = true;
    }
    const auto l = listener.lock();
    if (!l) return;
    if (succeeded) {
      l->onInitializationComplete();
    } else {
      l->onInitializationFailed(TamselInitializationError::InternalError, "The SDK could not start; try again.");
    }
  });
}

bool TamselSdk::isReady(const std::string& placementId) const {
  const std::lock_guard<std::mutex> lock(state_->mutex);
  const auto it = state_->ready.find(placementId);
  return state_->initialized && it != state_->ready.end() && it->second;
}

void TamselSdk::load(const std::string& placementId, std::weak_ptr<TamselLoadListener> listener) {
  if (!isInitialized()) {
    network_->schedule(kRefusalLatencySeconds, [placementId, listener] {
      if (auto l = listener.lock())
        l->onAdFailedToLoad(placementId, TamselLoadError::InitializeFailed, "The SDK is not initialised.");
    });
    return;
  }
  network_->requestLoad(placementId, [state = state_, placementId, listener](
                                         std::optional<SimulatedAdNetwork::LoadError> error) {
    if (!error) {
      const std::lock_guard<std::mutex> lock(state->mutex);
      state->ready[placementId] = true;
    }
    const auto l = listener.lock();
    if (!l) return;
    if (error) {
      l->onAdFailedToLoad(placementId, toLoadError(error->kind), error->message);
    } else {
      l->onAdLoaded(placementId);
    }
  });
}

void TamselSdk::show(const std::string& placementId, std::weak_ptr<TamselShowListener> listener) {
  // The inner task copies the placement id and the listener, since it runs after show() has
  // returned and the references are gone.
  auto fail = [&](TamselShowError error, std::string message) {
    network_->schedule(0, [placementId, listener, error, message = std::move(message)] {
      if (auto l = listener.lock()) l->onShowFailure(placementId, error, message);
    });
  };
  {
    // Held while the network and its worker take their own locks. Network callbacks run with the
    // network's mutex released, which keeps the locking order one way and avoids a deadlock.
    const std::lock_guard<std::mutex> lock(state_->mutex);
    ++state_->showRequests;
    if (!state_->initialized) return fail(TamselShowError::NotInitialized, "The SDK is not initialised.");
    if (!state_->ready[placementId]) return fail(TamselShowError::NotReady, "The placement is not ready.");
    if (network_->fullScreenShowing()) return fail(TamselShowError::AlreadyShowing, "Another ad is showing.");
    state_->ready[placementId] = false;  // shown or failed, the loaded video is used up
  }
  if (network_->rollShowFailure()) return fail(TamselShowError::VideoPlayerError, "The video could not be played.");

  const SimulatedNetworkSettings s = network_->settings();
  SimulatedAdNetwork::Presentation p;
  // A Video schedules no reward, so rewardEarned is left empty below. With the defaults, skip
  // opens at 5 s, and close and the end of the countdown both come at 15 s: a skipping viewer ends
  // at 5.5 s as Skipped, a watching one at 15.5 s as Completed.
  p.kind = FullScreenKind::Video;
  p.adUnit = placementId;
  p.closeAfterSeconds = s.videoSeconds;
  p.skipAfterSeconds = s.skipAfterSeconds;
  p.countdownSeconds = s.videoSeconds;
  SimulatedAdNetwork::PresentationEvents e;
  e.opened = [placementId, listener] {
    if (auto l = listener.lock()) l->onShowStart(placementId);
  };
  e.clicked = [placementId, listener] {
    if (auto l = listener.lock()) l->onShowClick(placementId);
  };
  e.closed = [placementId, listener](SimulatedAdNetwork::PresentationEnd end) {
    // The listener has no code for an early close, so anything short of the end is reported as
    // Skipped.
    const TamselShowCompletionState state = end == SimulatedAdNetwork::PresentationEnd::Completed
                                                ? TamselShowCompletionState::Completed
                                                : TamselShowCompletionState::Skipped;
    if (auto l = listener.lock()) l->onShowComplete(placementId, state);
  };
  // Another caller may have put an ad up since the check above; present() tests and claims the
  // screen under one lock, so its answer decides.
  if (!network_->present(std::move(p), std::move(e))) fail(TamselShowError::AlreadyShowing, "Another ad is showing.");
}

int TamselSdk::showRequests() const {
  const std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->showRequests;
}

void TamselSdk::showBanner(const std::string& placementId, ScreenPosition position) {
  if (state_->bannerId == 0) {
    state_->bannerId = network_->addBanner(placementId, BannerSize::Standard, position, {});
    // A shared pointer here would let the task own the network it runs on; if it were the last
    // owner, the worker would end up joining itself.
    SimulatedAdNetwork* network = network_.get();  // the task runs on the network's own worker
    const uint64_t id = state_->bannerId;
    network_->requestLoad(placementId, [network, id](std::optional<SimulatedAdNetwork::LoadError> error) {
      network->setBannerLoaded(id, !error);
    });
  }
  // The first call adds and loads the view; later calls only make the kept one visible again. It
  // is shown without waiting for the load, and clickBanner() refuses taps until that has filled.
  network_->setBannerVisible(state_->bannerId, true);
}

void TamselSdk::hideBanner() {
  if (state_->bannerId != 0) network_->setBannerVisible(state_->bannerId, false);
}

}  // namespace platform
