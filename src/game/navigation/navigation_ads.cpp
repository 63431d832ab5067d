/*
 * Turns the screens' ad requests into calls on the ad facade. Each show function gets it through
 * adFacade and returns when there is none, so callers need no check of their own. The first banner
 * also depends on ShowAdsForTimeCheck, while the hide calls do not.
 */
#include "game/navigation/navigation_ads.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "game/ads/ad_manager.h"
#include "game/ads/show_sequence.h"
#include "game/model/game_model.h"
#include "game/profile/profile_keys.h"

namespace game::nav {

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

void showSelectionAds(engine::World& world) {
  // Guards the hide calls too: during the tutorial this returns without touching ads that are
  // already up.
  if (!game::model::of(world).tutorial().over()) return;
  Ostrel::AdManager* facade = adFacade(world);
  if (facade == nullptr) return;
  if (facade->ShowAdsForTimeCheck()) facade->ShowBanner();
  facade->HideBanner02();
  facade->HideAdmobBannerRectangle();
}

void showInterstitial(engine::World& world, int sequence, std::string_view caller) {
  Ostrel::AdManager* facade = adFacade(world);
  if (facade == nullptr) return;
  Ostrel::showInterstitialSequence(*facade, sequence, caller);
}

}  // namespace game::nav
