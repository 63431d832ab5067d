/*
 * Runs the rewarded slot's cycle of request, show, payout and reload, with one ad object at a
 * time. RequestNewAd wires six events to the frame loop, each carrying the serial of its ad, and
 * the handlers ignore an event whose serial is no longer current. Load and show failures share one
 * retry path and one counter, while a close requests the next ad at once. An earned reward is
 * passed on to the ad facade.
 */
#include "game/ads/admob_rewarded.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/ads/ad_load_log.h"
#include "engine/core/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_handler.h"
#include "game/ads/admob_retry_rule.h"
#include "game/ads/frame_loop_delivery.h"
#include "platform/ads_sdk/ad_sdk_services.h"

namespace Ostrel {

AdmobRewarded::AdmobRewarded(std::string adId, std::string name, engine::Handle<AdmobHandler> owner)
    : rewardedAdID(std::move(adId)), rewardedName(std::move(name)), owner_(std::move(owner)) {}

void AdmobRewarded::RequestNewAd() {
  DestroyRewardedAdObject();
  AdmobHandler* h = owner_.get();
  platform::MobileAdsSdk* sdk = h ? platform::mobileAdsSdk(h->world()) : nullptr;
  if (sdk == nullptr) return;
  // Events of the discarded ad may still be waiting in the queue, and the new number makes them
  // fail the comparison in the handlers. With serial_ at 4, the new ad gets 5 and an event
  // carrying 4 returns early.
  const uint64_t serial = ++serial_;
  engine::MainThreadQueue& queue = h->world().mainThread();
  const std::weak_ptr<AdmobRewarded> self = weak_from_this();
  platform::RewardedAd::Events events;
  events.loaded = onFrameLoop(queue, self, [serial](AdmobRewarded& s) { s.onLoaded(serial); });
  events.opening = onFrameLoop(queue, self, [serial](AdmobRewarded& s) { s.onOpening(serial); });
  events.userEarnedReward = onFrameLoop(
      queue, self, [serial](AdmobRewarded& s, const platform::Reward& r) { s.onUserEarnedReward(serial, r); });
  events.closed = onFrameLoop(queue, self, [serial](AdmobRewarded& s) { s.onClosed(serial); });
  events.failedToLoad = onFrameLoop(
      queue, self, [serial](AdmobRewarded& s, const platform::AdError& e) { s.onFailedToLoad(serial, e); });
  events.failedToShow = onFrameLoop(
      queue, self, [serial](AdmobRewarded& s, const platform::AdError& e) { s.onFailedToShow(serial, e); });
  rewardedAd = sdk->createRewarded(rewardedAdID, std::move(events));
  rewardedAd->load(platform::AdRequest{});
}

bool AdmobRewarded::ShowAd() {
  if (!rewardedAd) return false;
  // The ad object exists from the moment of the request, so its presence alone does not mean there
  // is something to show.
  if (!rewardedAd->isLoaded()) {
    engine::log::debug(rewardedName + " is not ready yet.");
    return false;
  }
  engine::log::debug("ADMOB " + rewardedName + " showing");
  rewardedAd->show();
  return true;
}

void AdmobRewarded::DestroyRewardedAdObject() {
  if (!rewardedAd) return;
  rewardedAd->destroy();
  rewardedAd.reset();
  showing_ = false;
}

void AdmobRewarded::retryLater() {
  AdmobHandler* h = owner_.get();
  if (h == nullptr) return;
  const std::weak_ptr<AdmobRewarded> self = weak_from_this();
  // rewardedAdCounter is passed by reference so that the rule can count in it, which is why
  // onLoaded can start the count afresh. pendingRetries_ is shared, so the number stays valid for
  // a wait that outlives the slot.
  applyAdmobRetryRule(
      h->world(), rewardedName, rewardedAdCounter,
      [self] {
        if (const auto s = self.lock()) s->RequestNewAd();
      },
      pendingRetries_);
}

void AdmobRewarded::onLoaded(uint64_t serial) {
  if (serial != serial_) return;
  rewardedAdCounter = 0;
  engine::log::debug("ADMOB " + rewardedName + " Loaded");
}

void AdmobRewarded::onFailedToLoad(uint64_t serial, const platform::AdError& error) {
  if (serial != serial_) return;
  retryLater();
  logAdLoadFailure(error, "ADMOB " + rewardedName + " OnAdFailedToLoad: " + error.message);
}

// Takes the same retry as a failed load, so a granted retry replaces the ad that would not show.
// It is logged as an error whatever the code, since no fill is an answer to a load.
void AdmobRewarded::onFailedToShow(uint64_t serial, const platform::AdError& error) {
  if (serial != serial_) return;
  retryLater();
  engine::log::error("ADMOB " + rewardedName + " OnAdFailedToShow: " + error.message);
}

void AdmobRewarded::onOpening(uint64_t serial) {
  if (serial != serial_) return;
  showing_ = true;
  engine::log::debug("ADMOB " + rewardedName + " OnAdOpening");
}

// The amount goes to the log only, as RewardUser takes no argument. The payout needs a matching
// serial, so it has to arrive before onClosed requests the next ad. With no handler or no facade,
// nothing is paid out.
void AdmobRewarded::onUserEarnedReward(uint64_t serial, const platform::Reward& reward) {
  if (serial != serial_) return;
  // The shortest text that reads back as the same double: 10 -> "10", 2.5 -> "2.5".
  engine::log::debug("ADMOB " + rewardedName + " OnUserEarnedReward: " + fmt::format("{}", reward.amount));
  AdmobHandler* h = owner_.get();
  if (h == nullptr) return;
  if (AdManager* facade = AdManager::Instance(h->world()).get()) facade->RewardUser();
}

void AdmobRewarded::onClosed(uint64_t serial) {
  if (serial != serial_) return;
  showing_ = false;
  RequestNewAd();
  engine::log::debug("ADMOB " + rewardedName + " Closed");
}

}  // namespace Ostrel
