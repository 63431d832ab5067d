#include "game/navigation/navigation_ads.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "game/ads/ad_manager.h"
#include "game/profile/profile_keys.h"

namespace game::nav {

namespace {
constexpr int kTutorialOver = 15;  // steps above this one mean the tutorial chain has ended
}  // namespace

Ostrel::AdManager* adFacade(engine::World& world) {
  Ostrel::AdManager* facade = Ostrel::AdManager::Instance(world).get();
  if (facade == nullptr || facade->gameObject().isDestroyed()) return nullptr;
  return facade;
}

void showLoadingAds(engine::World& world) {
  Ostrel::AdManager* facade = adFacade(world);
  if (facade == nullptr) return;
  facade->ShowAdmobBannerRectangle();
  facade->HideBanner02();
  if (facade->ShowAdsForTimeCheck()) facade->ShowBanner();
}

void showSelectionAds(engine::World& world, const engine::PrefStore& prefs) {
  if (prefs.getInt(profile::kTutStates) <= kTutorialOver) return;
  Ostrel::AdManager* facade = adFacade(world);
  if (facade == nullptr) return;
  if (facade->ShowAdsForTimeCheck()) facade->ShowBanner();
  facade->HideBanner02();
  facade->HideAdmobBannerRectangle();
}

void showInterstitial(engine::World& world, int sequence, std::string_view caller) {
  Ostrel::AdManager* facade = adFacade(world);
  if (facade == nullptr) return;
  try {
    facade->ShowSequence(sequence);
  } catch (const std::out_of_range&) {
    engine::log::error(std::string(caller) + ": the ad settings have no interstitial sequence " +
                       std::to_string(sequence));
  }
}

}  // namespace game::nav
