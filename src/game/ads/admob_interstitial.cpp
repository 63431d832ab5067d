/*
 * Keeps an interstitial at hand by replacing the ad object each time: RequestNewAd discards the
 * old one, creates the next and starts its load. A failed load leads to retryLater, which hands
 * RequestNewAd to the retry rule; a closed ad leads straight to RequestNewAd. The event handlers
 * run through onFrameLoop and compare the serial they captured with serial_, so events of a
 * replaced ad change nothing.
 */
#include "game/ads/admob_interstitial.h"

#include "engine/core/log.h"
#include "game/ads/ad_load_log.h"
#include "engine/core/world.h"
#include "game/ads/admob_handler.h"
#include "game/ads/admob_retry_rule.h"
#include "game/ads/frame_loop_delivery.h"
#include "platform/ads_sdk/ad_sdk_services.h"

namespace Ostrel {

AdmobInterstitial::AdmobInterstitial(std::string adId, std::string name, engine::Handle<AdmobHandler> owner)
    : interstitialAdID(std::move(adId)), interstitialName(std::move(name)), owner_(std::move(owner)) {}

// The old ad goes first, so when the handler or the SDK is missing the slot ends up empty and
// ShowAd returns false.
void AdmobInterstitial::RequestNewAd() {
  DestroyInterstitialAdObject();
  AdmobHandler* h = owner_.get();
  platform::MobileAdsSdk* sdk = h ? platform::mobileAdsSdk(h->world()) : nullptr;
  if (sdk == nullptr) return;
  const uint64_t serial = ++serial_;
  engine::MainThreadQueue& queue = h->world().mainThread();
  const std::weak_ptr<AdmobInterstitial> self = weak_from_this();
  platform::InterstitialAd::Events events;
  events.loaded = onFrameLoop(queue, self, [serial](AdmobInterstitial& s) { s.onLoaded(serial); });
  events.failedToLoad = onFrameLoop(
      queue, self, [serial](AdmobInterstitial& s, const platform::AdError& e) { s.onFailedToLoad(serial, e); });
  events.opening = onFrameLoop(queue, self, [serial](AdmobInterstitial& s) { s.onOpening(serial); });
  events.closed = onFrameLoop(queue, self, [serial](AdmobInterstitial& s) { s.onClosed(serial); });
  interstitialAd = sdk->createInterstitial(interstitialAdID, std::move(events));
  interstitialAd->load(platform::AdRequest{});
}

bool AdmobInterstitial::ShowAd() {
  if (!interstitialAd) return false;
  if (!interstitialAd->isLoaded()) {
    engine::log::debug(interstitialName + " is not ready yet.");
    return false;
  }
  engine::log::debug("ADMOB " + interstitialName + " showing");
  // showing_ is left to onOpening, so it can still be false right after this method has returned
  // true.
  interstitialAd->show();
  return true;
}

void AdmobInterstitial::DestroyInterstitialAdObject() {
  if (!interstitialAd) return;
  interstitialAd->destroy();
  interstitialAd.reset();
  showing_ = false;
}

void AdmobInterstitial::retryLater() {
  AdmobHandler* h = owner_.get();
  if (h == nullptr) return;
  // The wait outlasts this call, so the request holds the slot weakly: a slot destroyed meanwhile
  // is not kept alive and its retry does nothing. The counter goes by reference, and onLoaded sets
  // it back to 0.
  const std::weak_ptr<AdmobInterstitial> self = weak_from_this();
  applyAdmobRetryRule(
      h->world(), interstitialName, interstitialAdCounter,
      [self] {
        if (const auto s = self.lock()) s->RequestNewAd();
      },
      pendingRetries_);
}

void AdmobInterstitial::onLoaded(uint64_t serial) {
  if (serial != serial_) return;
  interstitialAdCounter = 0;
  engine::log::debug("ADMOB " + interstitialName + ": Loaded");
}

void AdmobInterstitial::onFailedToLoad(uint64_t serial, const platform::AdError& error) {
  if (serial != serial_) return;
  retryLater();
  logAdLoadFailure(error, "ADMOB " + interstitialName + ": FailedToLoad: " + error.message);
}

void AdmobInterstitial::onOpening(uint64_t serial) {
  if (serial != serial_) return;
  showing_ = true;
  engine::log::debug("ADMOB " + interstitialName + ": Opened");
}

void AdmobInterstitial::onClosed(uint64_t serial) {
  if (serial != serial_) return;
  showing_ = false;
  // This destroys the ad that has just closed and, with an SDK present, raises serial_, so later
  // events of that ad are ignored.
  RequestNewAd();  // the next one loads while the game goes on
  engine::log::debug("ADMOB " + interstitialName + ": Closed ");
}

}  // namespace Ostrel
