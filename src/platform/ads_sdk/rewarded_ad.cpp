/*
 * Loads a rewarded ad and presents it with a countdown, passing the network's events on to the
 * game while the ad is alive. A show() that cannot go ahead is answered through failToShow, except
 * after destroy(), when nothing is reported. Like the interstitial, it keeps its state in Shared
 * so that callbacks never touch the ad object itself.
 */
#include "platform/ads_sdk/rewarded_ad.h"

#include "platform/ads_sdk/detail/ad_error_mapping.h"
#include "platform/ads_sdk/detail/full_screen_load.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

RewardedAd::RewardedAd(std::shared_ptr<SimulatedAdNetwork> network, std::string adUnitId, Events events)
    : network_(std::move(network)), shared_(std::make_shared<Shared>()), adUnitId_(std::move(adUnitId)) {
  shared_->events = std::move(events);
}

RewardedAd::~RewardedAd() { destroy(); }

void RewardedAd::load(const AdRequest& /*request*/) { detail::loadFullScreenAd(*network_, adUnitId_, shared_); }

bool RewardedAd::isLoaded() const { return shared_->alive && shared_->loaded; }

// Scheduled with zero delay instead of called in place, so the failure comes on the worker like
// the other events. The error is built now and travels with the task.
void RewardedAd::failToShow(int code, std::string message) {
  network_->schedule(0, [shared = shared_, error = detail::showError(code, std::move(message))] {
    if (shared->alive && shared->events.failedToShow) shared->events.failedToShow(error);
  });
}

void RewardedAd::show() {
  if (!shared_->alive) return;
  if (!shared_->loaded) return failToShow(AdError::kNotReady, "The ad is not ready to be shown.");
  // The loaded flag is left alone here, so the same ad can be shown once the other one has closed.
  if (network_->fullScreenShowing()) return failToShow(AdError::kAlreadyShowing, "Another full-screen ad is showing.");
  if (network_->rollShowFailure()) {
    shared_->loaded = false;  // a failed show uses the ad up, as on a device
    return failToShow(AdError::kShowFailed, "The ad could not be shown.");
  }
  // One copy supplies the close delay, the countdown and the reward, so a settings change during
  // the ad does not alter what it pays.
  const SimulatedNetworkSettings s = network_->settings();
  SimulatedAdNetwork::Presentation p;
  p.kind = FullScreenKind::Rewarded;
  p.adUnit = adUnitId_;
  p.closeAfterSeconds = s.closeButtonSeconds;
  p.countdownSeconds = s.videoSeconds;
  SimulatedAdNetwork::PresentationEvents e;
  e.opened = [shared = shared_] {
    if (shared->alive && shared->events.opening) shared->events.opening();
  };
  e.rewardEarned = [shared = shared_, reward = Reward{"coins", s.rewardAmount}] {
    if (shared->alive && shared->events.userEarnedReward) shared->events.userEarnedReward(reward);
  };
  e.closed = [shared = shared_](SimulatedAdNetwork::PresentationEnd) {
    if (shared->alive && shared->events.closed) shared->events.closed();
  };
  if (network_->present(std::move(p), std::move(e))) {
    shared_->loaded = false;
  } else {
    // Another ad can take the screen between the check above and present(). The refusal is then
    // reported in the same way, and this ad stays loaded.
    failToShow(AdError::kAlreadyShowing, "Another full-screen ad is showing.");
  }
}

void RewardedAd::destroy() { shared_->alive = false; }

}  // namespace platform
