/*
 * Runs the second ad network as a cycle of requests and listener calls. Initialisation, once
 * complete, loads both placements; a failed load or show goes through reloadRule into a timed
 * routine that loads again, and a completed rewarded video ends in the facade's RewardUser. Three
 * flags record which waits are pending, and showingPlacement_ holds the id that last reported a
 * start until it completes or fails. Ids are read from the facade's settings, so without a facade
 * nothing is initialised, reloaded or paid.
 */
#include "game/ads/tamsel_ads_handler.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/ads/ad_load_log.h"
#include "engine/core/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/tamsel_listener_bridge.h"
#include "platform/ads_sdk/ad_sdk_services.h"

namespace Ostrel {

namespace {

constexpr float kRetryWaitSeconds = 2.0f;

// Ordinal comparison ignoring case, as the reload rule matches placement ids.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  // The size test comes first because this form of std::equal would read past a shorter b. The
  // casts matter too: std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Built on first use, then shared by all requests. The handler owns the bridge while the bridge
// refers back only weakly, so the two don't keep each other alive.
std::shared_ptr<TamselListenerBridge> TamselAdsHandler::listener() {
  if (!listener_)
    listener_ = std::make_shared<TamselListenerBridge>(world().mainThread(), handle<TamselAdsHandler>().weak());
  return listener_;
}

// The result points into the facade object, so use it at once and don't hold it across a co_await.
const SocialAndAdsSetting* TamselAdsHandler::settings() const {
  if (const AdManager* facade = AdManager::Instance(world()).get()) return &facade->settings;
  engine::log::error("Tamsel Ads: no ad facade to read the settings from");
  return nullptr;
}

void TamselAdsHandler::InitTamselAds() {
  platform::TamselSdk* sdk = platform::tamselSdk(world());
  if (sdk == nullptr) {
    // Availability checks and show requests come back here while the SDK is absent, so the flag
    // keeps the error to one line.
    if (!sdkMissingLogged_) engine::log::error("Tamsel Ads: the SDK is not installed: no Tamsel ads");
    sdkMissingLogged_ = true;
    return;
  }
  if (sdk->isInitialized()) return;
  const SocialAndAdsSetting* s = settings();
  if (s == nullptr) return;
  sdk->initialize(s->tamselAppID, /*testMode=*/false, /*enablePerPlacementLoad=*/true, listener());
}

// A false answer also moves things on: polled from a cold start, the first call starts the SDK, a
// later one starts a load, and once that load is ready the answer turns true.
bool TamselAdsHandler::IsTamselAdAvailable(const std::string& placementId) {
  platform::TamselSdk* sdk = platform::tamselSdk(world());
  if (sdk == nullptr || !sdk->isInitialized()) {
    InitTamselAds();
    return false;
  }
  if (sdk->isReady(placementId)) return true;
  sdk->load(placementId, listener());
  return false;
}

bool TamselAdsHandler::ShowTamselAd(const std::string& placementId) {
  platform::TamselSdk* sdk = platform::tamselSdk(world());
  if (sdk == nullptr || !sdk->isInitialized()) {
    InitTamselAds();
    return false;
  }
  if (!sdk->isReady(placementId)) return false;
  // True means only that the request was made; the outcome arrives later as a show start,
  // completion or failure call.
  sdk->show(placementId, listener());
  return true;
}

void TamselAdsHandler::ShowBanner() {}

void TamselAdsHandler::HideBanner() {
  if (platform::TamselSdk* sdk = platform::tamselSdk(world())) sdk->hideBanner();
  isBannerShowing = false;
}

bool TamselAdsHandler::IsTamselAdsInitialized() {
  const platform::TamselSdk* sdk = platform::tamselSdk(world());
  return sdk != nullptr && sdk->isInitialized();
}

// The outcome of this load doesn't come back to the handler, so a failure here starts no reload
// wait.
void TamselAdsHandler::LoadTamselAd(const std::string& placementId) {
  if (platform::TamselSdk* sdk = platform::tamselSdk(world())) sdk->load(placementId);
}

// ---------------------------------------------------------------- listener calls

void TamselAdsHandler::OnInitializationComplete() {
  engine::log::debug("Tamsel Ads initialization completed.");
  platform::TamselSdk* sdk = platform::tamselSdk(world());
  const SocialAndAdsSetting* s = settings();
  if (sdk == nullptr || s == nullptr) return;
  // Passing the listener is what keeps the cycle going: a failure then reaches reloadRule and is
  // tried again.
  sdk->load(s->tamselVideoID, listener());
  sdk->load(s->tamselRewardVideoID, listener());
}

void TamselAdsHandler::OnInitializationFailed(platform::TamselInitializationError /*error*/,
                                              const std::string& /*message*/) {
  // Failures reported while a wait is pending are dropped, since that wait will try again anyway.
  if (!isInitingTamselAds) startRoutine(WaitAndInitTamselAdsOnFailToInit());
}

void TamselAdsHandler::OnTamselAdsAdLoaded(const std::string& placementId) {
  engine::log::debug("Tamsel Ads Loaded: " + placementId);
}

void TamselAdsHandler::OnTamselAdsFailedToLoad(const std::string& placementId, platform::TamselLoadError error,
                                               const std::string& message) {
  logAdLoadFailure(error, fmt::format("Tamsel Ads Error loading Ad Unit: {} - {} - {}", placementId,
                                      platform::toString(error), message));
  reloadRule(placementId);
}

void TamselAdsHandler::OnTamselAdsShowFailure(const std::string& placementId, platform::TamselShowError error,
                                              const std::string& message) {
  // Cleared only on a match, so a failure of one placement doesn't hide that the other is showing.
  if (placementId == showingPlacement_) showingPlacement_.clear();
  engine::log::error(
      fmt::format("Tamsel Ads Error showing Ad Unit {}: {} - {}", placementId, platform::toString(error), message));
  reloadRule(placementId);
}

void TamselAdsHandler::OnTamselAdsShowStart(const std::string& placementId) { showingPlacement_ = placementId; }

void TamselAdsHandler::OnTamselAdsShowClick(const std::string& /*placementId*/) {}

void TamselAdsHandler::OnTamselAdsShowComplete(const std::string& placementId,
                                               platform::TamselShowCompletionState state) {
  // Comes before the payout tests so that a skipped or interstitial video also stops counting as
  // showing.
  if (placementId == showingPlacement_) showingPlacement_.clear();
  const SocialAndAdsSetting* s = settings();
  // The id must match exactly here, while reloadRule ignores case: an id differing only in case is
  // reloaded but not paid.
  if (s == nullptr || state != platform::TamselShowCompletionState::Completed || placementId != s->tamselRewardVideoID)
    return;
  if (AdManager* facade = AdManager::Instance(world()).get()) facade->RewardUser();
}

// ---------------------------------------------------------------- waits

void TamselAdsHandler::reloadRule(const std::string& placementId) {
  const SocialAndAdsSetting* s = settings();
  if (s == nullptr) return;
  // An id that matches neither placement starts no wait.
  if (equalsIgnoringCase(placementId, s->tamselVideoID) && !isRequestingVideoAd) {
    startRoutine(WaitAndLoadTamselVideoAdOnFail(placementId));
  } else if (equalsIgnoringCase(placementId, s->tamselRewardVideoID) && !isRequestingRewardedVideoAd) {
    startRoutine(WaitAndLoadTamselRewardedVideoAdOnFail(placementId));
  }
}

engine::Routine TamselAdsHandler::WaitAndInitTamselAdsOnFailToInit() {
  isInitingTamselAds = true;
  co_await engine::WaitSeconds{kRetryWaitSeconds};
  // Another call may have initialised the SDK during the wait. The flag drops only after the
  // request, which works because the bridge posts a failure to a later drain; delivered inside
  // initialize, it would find the flag still set and end the retries.
  if (!IsTamselAdsInitialized()) InitTamselAds();
  isInitingTamselAds = false;
}

// The id is taken by value because the routine outlives the listener call that supplied it; a
// reference could dangle after the wait.
engine::Routine TamselAdsHandler::WaitAndLoadTamselVideoAdOnFail(std::string placementId) {
  isRequestingVideoAd = true;
  co_await engine::WaitSeconds{kRetryWaitSeconds};
  // Fetched again after the wait rather than carried across it.
  platform::TamselSdk* sdk = platform::tamselSdk(world());
  if (sdk != nullptr && !sdk->isReady(placementId)) sdk->load(placementId, listener());
  isRequestingVideoAd = false;
}

// Its own flag lets both placements wait at once: a video failing at 0 s and a rewarded one at 1 s
// reload at 2 s and 3 s. With a shared flag the second failure would be dropped.
engine::Routine TamselAdsHandler::WaitAndLoadTamselRewardedVideoAdOnFail(std::string placementId) {
  isRequestingRewardedVideoAd = true;
  co_await engine::WaitSeconds{kRetryWaitSeconds};
  platform::TamselSdk* sdk = platform::tamselSdk(world());
  if (sdk != nullptr && !sdk->isReady(placementId)) sdk->load(placementId, listener());
  isRequestingRewardedVideoAd = false;
}

// A routine ended mid-wait never reaches the line that clears its flag, and a flag left set would
// block further retries of that kind.
void TamselAdsHandler::OnDisable() {
  // Hiding the object ends its routines: their waits are no longer pending, so later failures
  // may start new ones.
  isInitingTamselAds = false;
  isRequestingVideoAd = false;
  isRequestingRewardedVideoAd = false;
}

std::vector<AdSlotDebug> TamselAdsHandler::debugSlots() const {
  std::vector<AdSlotDebug> out;
  const platform::TamselSdk* sdk = platform::tamselSdk(world());
  const bool initialized = sdk != nullptr && sdk->isInitialized();
  out.push_back({"Tamsel initialization", initialized, false, 0, isInitingTamselAds ? 1 : 0});
  // Reads the facade directly because settings() would log an error on each refresh without one;
  // only the initialisation row is returned then.
  const AdManager* facade = AdManager::Instance(world()).get();
  if (facade == nullptr) return out;
  auto placement = [&](const std::string& id, bool waiting) {
    // With nothing showing, showingPlacement_ is empty, so an unset id would match it without the
    // empty test. Testing initialized first also keeps a null sdk from being dereferenced.
    out.push_back({id, initialized && sdk->isReady(id), !id.empty() && id == showingPlacement_, 0, waiting ? 1 : 0});
  };
  placement(facade->settings.tamselVideoID, isRequestingVideoAd);
  placement(facade->settings.tamselRewardVideoID, isRequestingRewardedVideoAd);
  return out;
}

}  // namespace Ostrel
