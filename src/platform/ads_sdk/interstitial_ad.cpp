/*
 * Takes an interstitial through load, show and close on a network it shares with other ads. Its
 * state lives in Shared, which the network's callbacks hold too, so a late callback finds alive
 * false and not a destroyed object. A shown ad is spent, and the next show() needs another load().
 */
#include "platform/ads_sdk/interstitial_ad.h"

#include "platform/ads_sdk/detail/ad_error_mapping.h"
#include "platform/ads_sdk/detail/full_screen_load.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {

InterstitialAd::InterstitialAd(std::shared_ptr<SimulatedAdNetwork> network, std::string adUnitId, Events events)
    : network_(std::move(network)), shared_(std::make_shared<Shared>()), adUnitId_(std::move(adUnitId)) {
  shared_->events = std::move(events);
}

InterstitialAd::~InterstitialAd() { destroy(); }

void InterstitialAd::load(const AdRequest& /*request*/) { detail::loadFullScreenAd(*network_, adUnitId_, shared_); }

bool InterstitialAd::isLoaded() const { return shared_->alive && shared_->loaded; }

void InterstitialAd::show() {
  // Refusals here are silent, since this ad has no event for a failed show.
  if (!isLoaded() || network_->fullScreenShowing()) return;
  SimulatedAdNetwork::Presentation p;
  p.kind = FullScreenKind::Interstitial;
  p.adUnit = adUnitId_;
  p.closeAfterSeconds = network_->settings().closeButtonSeconds;
  SimulatedAdNetwork::PresentationEvents e;
  e.opened = [shared = shared_] {
    if (shared->alive && shared->events.opening) shared->events.opening();
  };
  e.closed = [shared = shared_](SimulatedAdNetwork::PresentationEnd) {
    if (shared->alive && shared->events.closed) shared->events.closed();
  };
  // Cleared only when the network accepts the ad; a refused one stays loaded for a later show().
  if (network_->present(std::move(p), std::move(e))) shared_->loaded = false;
}

void InterstitialAd::destroy() { shared_->alive = false; }

}  // namespace platform
