/*
 * Routes ad requests to two network handlers found on the facade's object or its children. Awake
 * settles which facade is the recorded one, and a duplicate never gets as far as looking up the
 * handlers, working out the three banner position codes and starting both networks. Requests fetch
 * the handler from its handle each time, and one without a live handler shows nothing. Simple
 * banner calls also remember which network was asked last, while interstitial and rewarded calls
 * walk a configured sequence until one network reports that it started to show.
 */
#include "game/ads/ad_manager.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/ads/admob_handler.h"
#include "game/ads/reward_manager.h"
#include "game/ads/tamsel_ads_handler.h"
#include "platform/services/services.h"

namespace Ostrel {

engine::Handle<AdManager> AdManager::instance;

engine::Handle<AdManager> AdManager::Instance(engine::World& world) {
  // The world is searched only while nothing is recorded, so the usual call costs one handle test.
  if (!instance) {
    if (AdManager* found = world.findComponent<AdManager>()) {
      instance = found->handle<AdManager>();
      world.keepAlive(found->gameObject());
    }
  }
  return instance;
}

void AdManager::Awake() {
  if (!instance) {
    instance = handle<AdManager>();
    world().keepAlive(gameObject());
  } else if (instance.get() != this) {
    // A second facade, for example from loading the first scene again, removes its whole object
    // and returns before it can initialise the networks a second time.
    world().destroy(gameObject());
    return;
  }
  InitializeNetworks();
}

void AdManager::InitializeNetworks() {
  AdmobHandler* admob = gameObject().getComponentInChildren<AdmobHandler>();
  TamselAdsHandler* tamsel = gameObject().getComponentInChildren<TamselAdsHandler>();
  if (admob == nullptr || tamsel == nullptr) {
    // Neither is held: the facade then shows nothing and reports nothing available, rather
    // than starting one network later through its initialisation gate.
    engine::log::error("Admob or Tamsel");
    return;
  }
  admobHandler = admob->handle<AdmobHandler>();
  tamselAdsHandler = tamsel->handle<TamselAdsHandler>();
  // One after the other: an unknown position repeats the code produced just before it.
  const int simple = PositionBannerInteger();
  const int simple02 = PositionBannerInteger02();
  const int rect = PositionBannerRectInteger();
  admobHandler->Initialize(simple, simple02, rect);
  tamselAdsHandler->InitTamselAds();
}

void AdManager::Start() {
  instance = handle<AdManager>();
  // Without a real calendar date releaseDate keeps its earliest default, which is what lets
  // ShowAdsForTimeCheck pass.
  if (isCalendarDate(Year, Month, Day)) releaseDate = platform::LocalDateTime{Year, Month, Day, 0, 0, 0};
}

void AdManager::OnDisable() {
  // Hiding must never fail, whatever state the handler is in.
  try {
    if (AdmobHandler* h = admobHandler.get()) h->HideAllSimpleBanners();
  } catch (...) {
  }
}

// ---------------------------------------------------------------- banner position codes

int AdManager::positionCode(BannersPosition position) {
  // Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight -> 1..6.
  static constexpr std::array<int, 6> kCodes{1, 2, 3, 4, 5, 6};
  const int index = static_cast<int>(position);
  // An index outside 0..5 leaves caseSwitchInteger as it was: the positions Top, 9 and Bottom in
  // turn give 2, 2 and 1, and a bad value before any good one gives 0.
  if (index >= 0 && index < static_cast<int>(kCodes.size())) caseSwitchInteger = kCodes[static_cast<size_t>(index)];
  return caseSwitchInteger;
}

int AdManager::PositionBannerInteger() { return positionCode(settings.bannerSimplePosition); }
int AdManager::PositionBannerInteger02() { return positionCode(settings.bannerSimplePosition02); }
int AdManager::PositionBannerRectInteger() { return positionCode(settings.bannerRectPosition); }

// ---------------------------------------------------------------- banners

void AdManager::ShowBanner() {
  if (AdmobHandler* h = admobHandler.get()) h->ShowSimpleBanner();
  // Recorded even when there is no handler to show the banner, so this holds the network asked
  // last, not the one last seen on screen.
  activeBannerType = ActiveBannerType::ADMOB;
}

void AdManager::HideBanner() {
  if (AdmobHandler* h = admobHandler.get()) h->HideAllSimpleBanners();
}

void AdManager::ShowBanner02() {
  if (AdmobHandler* h = admobHandler.get()) h->ShowSimpleBanner02();
  activeBannerType = ActiveBannerType::ADMOB;
}

void AdManager::HideBanner02() {
  if (AdmobHandler* h = admobHandler.get()) h->HideAllSimpleBanners02();
}

void AdManager::ShowAdmobBannerRectangle() {
  if (AdmobHandler* h = admobHandler.get()) h->ShowBannerRect();
}

void AdManager::HideAdmobBannerRectangle() {
  if (AdmobHandler* h = admobHandler.get()) h->HideAllBannerRects();
}

void AdManager::ShowBannerAdmob(bool show) {
  if (show) {
    ShowBanner();
  } else {
    HideBanner();
  }
}

// Hiding leaves activeBannerType alone; that is how ShowLastActiveBannerBeforeHiding can still
// bring back the Tamsel banner after HideAllBanners.
void AdManager::ShowBannerTamsel(bool show) {
  TamselAdsHandler* h = tamselAdsHandler.get();
  if (show) {
    if (h) h->ShowBanner();
    activeBannerType = ActiveBannerType::TAMSEL;
  } else if (h) {
    h->HideBanner();
  }
}

void AdManager::ShowLastActiveBannerBeforeHiding() {
  if (activeBannerType == ActiveBannerType::TAMSEL) {
    ShowBannerTamsel(true);
  } else {
    ShowBannerAdmob(true);
  }
}

// Covers the first simple banner and the Tamsel banner; the second simple banner and the rectangle
// have their own hide calls.
void AdManager::HideAllBanners() {
  ShowBannerAdmob(false);
  ShowBannerTamsel(false);
}

void AdManager::ShowBannerRectAdmob(bool show) {
  AdmobHandler* h = admobHandler.get();
  if (h == nullptr) return;
  if (show) {
    h->ShowBannerRect();
  } else {
    h->HideAllBannerRects();
  }
}

void AdManager::HideAllBannerRects() { ShowBannerRectAdmob(false); }

// ---------------------------------------------------------------- availability and mediation

bool AdManager::IsAnyInterstitialAvailable() {
  // A yes from AdMob ends the check, so Tamsel is asked only when AdMob has nothing; a missing
  // handler counts as nothing available.
  AdmobHandler* admob = admobHandler.get();
  if (admob && admob->IsAdmobInterstitialAvailable()) return true;
  TamselAdsHandler* tamsel = tamselAdsHandler.get();
  return tamsel && tamsel->IsTamselAdAvailable(settings.tamselVideoID);
}

bool AdManager::IsAnyRewardedAdAvailable() {
  AdmobHandler* admob = admobHandler.get();
  if (admob && admob->IsAdmobRewardedAdAvailable()) return true;
  TamselAdsHandler* tamsel = tamselAdsHandler.get();
  return tamsel && tamsel->IsTamselAdAvailable(settings.tamselRewardVideoID);
}

const AdNetworkSequence& AdManager::sequenceAt(const std::vector<AdNetworkSequence>& list, int sequenceNo,
                                               const char* what) const {
  // With two sequences configured, 0 and 1 pass while -1 and 2 throw.
  if (sequenceNo < 0 || static_cast<size_t>(sequenceNo) >= list.size())
    throw std::out_of_range(std::string(what) + " sequence " + std::to_string(sequenceNo) + " does not exist (" +
                            std::to_string(list.size()) + " configured)");
  return list[static_cast<size_t>(sequenceNo)];
}

bool AdManager::showOn(ADNetWork network, bool rewarded) {
  switch (network) {
    case ADNetWork::TAMSEL: {
      TamselAdsHandler* h = tamselAdsHandler.get();
      // A missing handler yields false, which the walk treats like a network with nothing to show,
      // so the next one gets its turn.
      return h && h->ShowTamselAd(rewarded ? settings.tamselRewardVideoID : settings.tamselVideoID);
    }
    case ADNetWork::ADMOB: {
      AdmobHandler* h = admobHandler.get();
      return h && (rewarded ? h->ShowRewardedAd() : h->ShowInterstitial());
    }
  }
  return false;  // a value no network has: not shown, the walk goes on
}

void AdManager::ShowSequence(int sequenceNo) {
  // A copy: a show may reach back into the facade's configuration.
  const AdNetworkSequence sequence = sequenceAt(interstitialAdSequences, sequenceNo, "interstitial");
  // For the order TAMSEL, ADMOB, AdMob is asked only if Tamsel's show returned false.
  for (const ADNetWork network : sequence.adNetworks)
    if (showOn(network, /*rewarded=*/false)) return;
}

void AdManager::ShowSequence_Rewarded(int sequenceNo) {
  // Standing before sequenceAt, this lets a bad sequenceNo throw only while a rewarded ad is
  // ready. It looks at both networks, not just those in the sequence, so the walk below can still
  // end with nothing shown.
  if (!IsAnyRewardedAdAvailable()) return;
  const AdNetworkSequence sequence = sequenceAt(rewardedAdSequences, sequenceNo, "rewarded");
  for (const ADNetWork network : sequence.adNetworks)
    if (showOn(network, /*rewarded=*/true)) return;
}

// ---------------------------------------------------------------- payouts and the release date

void AdManager::RewardUser() {
  if (game::RewardManager* dispatcher = game::RewardManager::Instance(world()).get()) {
    dispatcher->ManageAllRewards();
  } else {
    // The payout is not queued for later; this line is its only trace.
    engine::log::error("AdManager: a rewarded ad paid out but there is no RewardManager to hand it to");
  }
}

void AdManager::UpdaterRewardType(VideoRewardType newType) { videoRewardType = newType; }

// The device clock is read on each call, so the gate can open in the middle of a running session.
bool AdManager::ShowAdsForTimeCheck() { return notLaterThan(releaseDate, platform::device(*this).now()); }

}  // namespace Ostrel
