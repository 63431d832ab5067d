/*
 * Puts SDK initialisation as a gate in front of the show and availability calls, then passes them
 * to the ad slots. Initialize builds the slots and asks the SDK to start; the completion comes
 * back through the main-thread queue, sets isInitialized and requests the first interstitial and
 * rewarded ad. Until then the gate compares game time with lastInitRequestTime to decide whether
 * to ask again. Hide, precache and destroy calls skip the gate and go straight to the slots.
 */
#include "game/ads/admob_handler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_retry_rule.h"
#include "game/ads/frame_loop_delivery.h"
#include "platform/ads_sdk/ad_sdk_services.h"

namespace Ostrel {

namespace {

// Added to the game time of a request, this gives the moment after which the gate may ask for
// initialisation again.
constexpr float kInitWindowSeconds = 0.5f;

}  // namespace

float AdmobHandler::gameTime() const { return static_cast<float>(world().time().time); }

void AdmobHandler::Initialize(int simpleBannerPos, int simpleBannerPos02, int bannerRectPos) {
  // Without a facade the settings stay default-constructed and the slots are still built, so later
  // calls find slot objects rather than null pointers.
  SocialAndAdsSetting settings;
  if (const AdManager* facade = AdManager::Instance(world()).get()) {
    settings = facade->settings;
  } else {
    engine::log::error("ADMOB no ad facade to read the ad unit ids from");
  }
  // The slots reach the world, the SDK and the main-thread queue through this handle.
  const engine::Handle<AdmobHandler> self = handle<AdmobHandler>();
  bannerAllECPM = std::make_shared<AdmobBanner>(settings.adMobBannerSimpleAllID, "Banner_AllECPM", simpleBannerPos,
                                                BannerType::SimpleBanner, self);
  bannerAllECPM02 = std::make_shared<AdmobBanner>(settings.adMobBannerSimpleAllID02, "Banner_AllECPM02",
                                                  simpleBannerPos02, BannerType::SimpleBanner, self);
  bannerRectAllECPM = std::make_shared<AdmobBanner>(settings.adMobBannerRectAllID, "BannerRect_AllECPM", bannerRectPos,
                                                    BannerType::BannerRect, self);
  interstitialAllECPM = std::make_shared<AdmobInterstitial>(settings.admobInterstitialAllID, "Interstitial_AllECPM", self);
  rewardedAllECPM = std::make_shared<AdmobRewarded>(settings.admobRewardedAllID, "Rewarded_AllECPM", self);
  InitAdmobMobileAds();
}

void AdmobHandler::InitAdmobMobileAds() {
  // Once initialisation has completed, another call leaves both the SDK and the stamp alone.
  if (isInitialized) return;
  // Stamped before the SDK lookup, so the gate's half-second window also applies when no SDK is
  // installed. At game time 12.0 the stamp becomes 12.5: a gated call at 12.3 goes ahead, while
  // one at 12.6 asks again and moves the stamp to 13.1.
  lastInitRequestTime = gameTime() + kInitWindowSeconds;
  platform::MobileAdsSdk* sdk = platform::mobileAdsSdk(world());
  if (sdk == nullptr) {
    // Later attempts come back here while the SDK is missing, so the flag keeps the error to one
    // log entry per handler.
    if (!sdkMissingLogged_) engine::log::error("ADMOB the mobile ads SDK is not installed: no AdMob ads");
    sdkMissingLogged_ = true;
    return;
  }
  // Held weakly, so a completion that arrives after the handler is gone is dropped instead of
  // running on a dead object.
  const std::weak_ptr<AdmobHandler> self = handle<AdmobHandler>().weak();
  sdk->initialize(onFrameLoop(world().mainThread(), self, [](AdmobHandler& h) { h.OnInitializationComplete(); }));
}

// Runs on the frame loop. Setting the flag makes the gate pass without looking at the clock.
// Banners are not requested here, because a banner is only requested when it is asked to show.
void AdmobHandler::OnInitializationComplete() {
  isInitialized = true;
  if (interstitialAllECPM) interstitialAllECPM->RequestNewAd();
  if (rewardedAllECPM) rewardedAllECPM->RequestNewAd();
}

// A true result does not mean that the SDK is ready, only that the caller may go on: either
// initialisation is complete or the current window has not run out. The call that finds the window
// expired restarts it and gives up its own operation, so the caller has to ask again later.
bool AdmobHandler::initializationGate() {
  if (!isInitialized && gameTime() > lastInitRequestTime) {
    InitAdmobMobileAds();
    return false;
  }
  return true;
}

void AdmobHandler::ShowSimpleBanner() {
  if (!initializationGate()) return;
  if (bannerAllECPM) bannerAllECPM->ShowBanner();
}

// This slot is driven through its second view, so showing, hiding and the debug state must all use
// the 02 methods and flags.
void AdmobHandler::ShowSimpleBanner02() {
  if (!initializationGate()) return;
  if (bannerAllECPM02) bannerAllECPM02->ShowBanner02();
}

void AdmobHandler::ShowBannerRect() {
  if (!initializationGate()) return;
  if (bannerRectAllECPM) bannerRectAllECPM->ShowBanner();
}

// Not gated: hiding never triggers an initialisation request, and it does nothing unless the
// slot's flag says that the banner is showing.
void AdmobHandler::HideAllSimpleBanners() {
  if (bannerAllECPM && bannerAllECPM->isBannerShowing) bannerAllECPM->HideBanner();
}

void AdmobHandler::HideAllSimpleBanners02() {
  if (bannerAllECPM02 && bannerAllECPM02->isBannerShowing02) bannerAllECPM02->HideBanner02();
}

void AdmobHandler::HideAllBannerRects() {
  if (bannerRectAllECPM && bannerRectAllECPM->isBannerShowing) bannerRectAllECPM->HideBanner();
}

// Not a pure query: before initialisation it may ask the SDK to start again, and that call answers
// false whatever the slot holds.
bool AdmobHandler::IsAdmobInterstitialAvailable() {
  if (!initializationGate()) return false;
  return interstitialAllECPM && interstitialAllECPM->interstitialAd && interstitialAllECPM->interstitialAd->isLoaded();
}

bool AdmobHandler::IsAdmobRewardedAdAvailable() {
  if (!initializationGate()) return false;
  return rewardedAllECPM && rewardedAllECPM->rewardedAd && rewardedAllECPM->rewardedAd->isLoaded();
}

bool AdmobHandler::ShowInterstitial() {
  if (!initializationGate()) return false;
  return interstitialAllECPM && interstitialAllECPM->ShowAd();
}

bool AdmobHandler::ShowRewardedAd() {
  if (!initializationGate()) return false;
  return rewardedAllECPM && rewardedAllECPM->ShowAd();
}

// Requests unconditionally: RequestNewAd first destroys the ad the slot holds, so even one that
// has finished loading is dropped and loaded anew.
void AdmobHandler::PrecacheAllInterstitials() {
  if (interstitialAllECPM) interstitialAllECPM->RequestNewAd();
}

void AdmobHandler::PrecacheAllRewardedAds() {
  if (rewardedAllECPM) rewardedAllECPM->RequestNewAd();
}

void AdmobHandler::DestroyAllAdObjects() {
  if (bannerAllECPM) bannerAllECPM->DestroyBannerAdObject();
  if (bannerRectAllECPM) bannerRectAllECPM->DestroyBannerAdObject();
  if (interstitialAllECPM) interstitialAllECPM->DestroyInterstitialAdObject();
  if (rewardedAllECPM) rewardedAllECPM->DestroyRewardedAdObject();
}

// The ticket lives in the routine's frame: the pending count drops when the routine ends.
engine::Routine AdmobHandler::WaitAndRequestAgain(std::function<void()> request,
                                                  [[maybe_unused]] PendingWaitTicket ticket) {
  // The request was taken by value and so lives in the coroutine frame across the wait. If the
  // routine is killed before the wait is over, the request never runs.
  co_await engine::WaitSeconds{kAdmobRetryWaitSeconds};
  if (request) request();
}

std::vector<AdSlotDebug> AdmobHandler::debugSlots() const {
  std::vector<AdSlotDebug> out;
  // Banners have no failure counter or retry waits, hence the two zeros. The flag picks which
  // view's state stands for the slot.
  auto banner = [&](const std::shared_ptr<AdmobBanner>& b, bool second) {
    if (!b) return;
    out.push_back({b->bannerName, second ? b->isBannerLoaded02 : b->isBannerLoaded,
                   second ? b->isBannerShowing02 : b->isBannerShowing, 0, 0});
  };
  banner(bannerAllECPM, false);
  banner(bannerAllECPM02, true);
  banner(bannerRectAllECPM, false);
  if (const auto& i = interstitialAllECPM)
    out.push_back({i->interstitialName, i->interstitialAd && i->interstitialAd->isLoaded(), i->showing(),
                   i->interstitialAdCounter, i->pendingRetries()});
  if (const auto& r = rewardedAllECPM)
    out.push_back({r->rewardedName, r->rewardedAd && r->rewardedAd->isLoaded(), r->showing(), r->rewardedAdCounter,
                   r->pendingRetries()});
  return out;
}

}  // namespace Ostrel
