/*
 * Shows and hides two banner views that share one ad id but keep their own position, flags,
 * request time and serial. A show call first requests a fresh view when the waiting time has run
 * out, then shows whatever view exists, loaded or not. createView ties the view's SDK events to
 * the slot through onFrameLoop, and the handlers act once current() has matched the serial. A
 * failed load starts no retry here: the next view comes from a later show call.
 */
#include "game/ads/admob_banner.h"

#include <array>

#include "engine/core/log.h"
#include "game/ads/ad_load_log.h"
#include "engine/core/world.h"
#include "game/ads/admob_handler.h"
#include "game/ads/frame_loop_delivery.h"
#include "platform/ads_sdk/ad_sdk_services.h"

namespace Ostrel {

namespace {

// Position codes 1..6 as the facade produces them.
constexpr std::array<platform::ScreenPosition, 6> kPositionByCode{
    platform::ScreenPosition::Bottom,     platform::ScreenPosition::Top,     platform::ScreenPosition::BottomLeft,
    platform::ScreenPosition::BottomRight, platform::ScreenPosition::TopLeft, platform::ScreenPosition::TopRight};

// Code 3 reads index 2, BottomLeft. A code outside 1..6, such as 0 or 7, leaves position as it
// was, which is Top until a valid code has been used.
void positionFromCode(int code, platform::ScreenPosition& position) {
  if (code >= 1 && code <= static_cast<int>(kPositionByCode.size())) position = kPositionByCode[static_cast<size_t>(code - 1)];
}

}  // namespace

AdmobBanner::AdmobBanner(std::string adId, std::string name, int bannerPos, BannerType type,
                         engine::Handle<AdmobHandler> owner)
    : bannerAdID(std::move(adId)),
      bannerName(std::move(name)),
      bannerPosition(bannerPos),
      bannerType(type),
      owner_(std::move(owner)) {}

// Falls back to 0 when the handler is gone; 0 is not above a stored request time of 0 or later, so
// the show methods then request nothing.
float AdmobBanner::gameTime() const {
  const AdmobHandler* h = owner_.get();
  return h ? static_cast<float>(h->world().time().time) : 0.0f;
}

void AdmobBanner::ShowBanner() {
  const float now = gameTime();
  // lastTimeNewBannerRequested holds the moment after which a new request is allowed, not the
  // moment of the last one. A first show at 5 s stores 65; calls up to and including 65 s reuse
  // the view, and the first one after that replaces it. The time is stored even when no view could
  // be created.
  if (now > lastTimeNewBannerRequested) {
    lastTimeNewBannerRequested = now + maxTimeRequestingNewBanner;
    RequestNewBanner();
  }
  if (bannerView) {
    isBannerShowing = true;
    bannerView->show();
    engine::log::debug("ADMOB " + bannerName + " Showing!");
  }
}

void AdmobBanner::ShowBanner02() {
  const float now = gameTime();
  if (now > lastTimeNewBannerRequested02) {
    lastTimeNewBannerRequested02 = now + maxTimeRequestingNewBanner02;
    RequestNewBanner02();
  }
  if (bannerView02) {
    isBannerShowing02 = true;
    bannerView02->show();
    engine::log::debug("ADMOB " + bannerName + " Showing!");
  }
}

// The view is kept, so a show within the waiting time brings it back without a new request.
void AdmobBanner::HideBanner() {
  if (!bannerView) return;
  bannerView->hide();
  isBannerShowing = false;
  engine::log::debug("ADMOB " + bannerName + " Hiding!");
}

void AdmobBanner::HideBanner02() {
  if (!bannerView02) return;
  bannerView02->hide();
  isBannerShowing02 = false;
  engine::log::debug("ADMOB " + bannerName + " Hiding!");
}

void AdmobBanner::RequestNewBanner() {
  bannerView.reset();  // destroys the old view: none of its events comes any more
  positionFromCode(bannerPosition, adpos);
  const platform::BannerSize size =
      bannerType == BannerType::BannerRect ? platform::BannerSize::MediumRectangle : platform::BannerSize::Standard;
  bannerView = createView(false, adpos, size);
  if (bannerView) bannerView->load(platform::AdRequest{});
}

void AdmobBanner::RequestNewBanner02() {
  bannerView02.reset();
  positionFromCode(bannerPosition, adpos02);
  bannerView02 = createView(true, adpos02, platform::BannerSize::Standard);
  if (bannerView02) bannerView02->load(platform::AdRequest{});
}

std::unique_ptr<platform::BannerView> AdmobBanner::createView(bool second, platform::ScreenPosition position,
                                                              platform::BannerSize size) {
  AdmobHandler* h = owner_.get();
  platform::MobileAdsSdk* sdk = h ? platform::mobileAdsSdk(h->world()) : nullptr;
  if (sdk == nullptr) return nullptr;
  // The two views count their requests separately, and the callbacks below carry the number. An
  // event of the old view may still be waiting in the queue when the new view exists; its lower
  // number no longer matches, so current() rejects it. The weak pointer keeps a waiting event from
  // holding the slot alive.
  const uint64_t serial = second ? ++serial02_ : ++serial_;
  engine::MainThreadQueue& queue = h->world().mainThread();
  const std::weak_ptr<AdmobBanner> self = weak_from_this();
  platform::BannerView::Events events;
  events.loaded = onFrameLoop(queue, self, [second, serial](AdmobBanner& b) { b.onLoaded(second, serial); });
  events.failedToLoad = onFrameLoop(queue, self, [second, serial](AdmobBanner& b, const platform::AdError& e) {
    b.onFailedToLoad(second, serial, e);
  });
  events.opening = onFrameLoop(queue, self, [second, serial](AdmobBanner& b) { b.onOpening(second, serial); });
  events.closed = onFrameLoop(queue, self, [second, serial](AdmobBanner& b) { b.onClosed(second, serial); });
  return sdk->createBanner(bannerAdID, size, position, std::move(events));
}

void AdmobBanner::onLoaded(bool second, uint64_t serial) {
  if (!current(second, serial)) return;
  (second ? isBannerLoaded02 : isBannerLoaded) = true;
  engine::log::debug("ADMOB " + bannerName + " Loaded");
}

// Clearing the showing flag undoes what the show call set before the load had finished.
void AdmobBanner::onFailedToLoad(bool second, uint64_t serial, const platform::AdError& error) {
  if (!current(second, serial)) return;
  (second ? isBannerLoaded02 : isBannerLoaded) = false;
  (second ? isBannerShowing02 : isBannerShowing) = false;
  logAdLoadFailure(error, "ADMOB " + bannerName + " failed to load: " + error.toString());
}

void AdmobBanner::onOpening(bool second, uint64_t serial) {
  if (!current(second, serial)) return;
  engine::log::debug("ADMOB " + bannerName + " Opening");
}

void AdmobBanner::onClosed(bool second, uint64_t serial) {
  if (!current(second, serial)) return;
  (second ? isBannerLoaded02 : isBannerLoaded) = false;
  (second ? isBannerShowing02 : isBannerShowing) = false;
  engine::log::debug("ADMOB " + bannerName + " Closed");
}

void AdmobBanner::DestroyBannerAdObject() {
  if (!bannerView) return;
  isBannerLoaded = false;
  isBannerShowing = false;
  isBannerLoaded02 = false;
  isBannerShowing02 = false;
  bannerView.reset();
}

}  // namespace Ostrel
