/*
 * Connects one banner to the simulated network. The constructor registers it and receives an id,
 * through which load, show and hide act until destroy() removes it. The callbacks hold the Shared
 * block and not the view, so they can outlive it and check alive before calling the game. Loaded
 * and visible are separate flags, so show() may come before a load has finished.
 */
#include "platform/ads_sdk/banner_view.h"

#include "platform/ads_sdk/detail/ad_error_mapping.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform {


BannerView::BannerView(std::shared_ptr<SimulatedAdNetwork> network, std::string adUnitId, BannerSize size,
                       ScreenPosition position, Events events)
    : network_(std::move(network)),
      shared_(std::make_shared<Shared>()),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {
  shared_->events = std::move(events);
  SimulatedAdNetwork::BannerEvents bannerEvents;
  bannerEvents.opening = [shared = shared_] {
    if (shared->alive && shared->events.opening) shared->events.opening();
  };
  bannerEvents.closed = [shared = shared_] {
    if (shared->alive && shared->events.closed) shared->events.closed();
  };
  // Registered last, when the events the callbacks read are already in place.
  id_ = network_->addBanner(adUnitId_, size_, position_, std::move(bannerEvents));
}

BannerView::~BannerView() { destroy(); }

void BannerView::load(const AdRequest& /*request*/) {
  if (!shared_->alive) return;
  // Two quick loads take serials 1 and 2; the first one's result then finds 2 stored and is
  // dropped.
  const uint64_t serial = ++shared_->loadSerial;
  // A reload marks the banner unloaded at once, so it is not drawn again until the new load
  // succeeds.
  network_->setBannerLoaded(id_, false);
  // The task lives in the network's own worker, which the network joins before it goes: the
  // plain pointer cannot dangle there.
  SimulatedAdNetwork* network = network_.get();
  const uint64_t id = id_;
  network_->requestLoad(adUnitId_, [shared = shared_, serial, network, id](
                                       std::optional<SimulatedAdNetwork::LoadError> error) {
    if (!shared->alive || shared->loadSerial != serial) return;
    network->setBannerLoaded(id, !error);
    if (error) {
      if (shared->events.failedToLoad) shared->events.failedToLoad(detail::toAdError(*error));
    } else if (shared->events.loaded) {
      shared->events.loaded();
    }
  });
}

void BannerView::show() {
  if (shared_->alive) network_->setBannerVisible(id_, true);
}

void BannerView::hide() {
  if (shared_->alive) network_->setBannerVisible(id_, false);
}

void BannerView::destroy() {
  // The exchange lets only the first call through, so the destructor does not remove the banner
  // again after an explicit destroy().
  if (!shared_->alive.exchange(false)) return;
  network_->removeBanner(id_);
}

}  // namespace platform
