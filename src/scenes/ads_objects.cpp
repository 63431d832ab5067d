/*
 * Builds the ad objects from scene data, passed in directly or read from a folder. The folder
 * variant loads, logs what went wrong and hands over to the direct one, so both end in the same
 * object tree.
 */
#include "scenes/ads_objects.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_handler.h"
#include "game/ads/reward_manager.h"
#include "game/ads/tamsel_ads_handler.h"
#include "platform/ads_sdk/ad_sdk_services.h"

namespace scenes {

engine::SceneObject& addAdObjects(engine::World& world, const data::AdSceneData& data) {
  if (!platform::adSdksInstalled(world)) platform::installSimulatedAdSdks(world, data.networks);

  // Awake waits for the scope's end: the facade finds its handlers and settings in place.
  const engine::World::BuildScope scope(world);
  engine::SceneObject& facadeObject = world.createObject("AdManager");
  auto& facade = facadeObject.addComponent<Ostrel::AdManager>();
  // Fields assigned after the scope closes would come too late for the facade's Awake.
  facade.Day = data.facade.Day;
  facade.Month = data.facade.Month;
  facade.Year = data.facade.Year;
  facade.settings = data.settings;
  facade.interstitialAdSequences = data.facade.interstitialAdSequences;
  facade.rewardedAdSequences = data.facade.rewardedAdSequences;
  world.createObject("admobHandler", &facadeObject).addComponent<Ostrel::AdmobHandler>();
  world.createObject("tamselAdsHandler", &facadeObject).addComponent<Ostrel::TamselAdsHandler>();

  // Created without a parent, unlike the handlers, but still inside the scope, so its Awake is
  // held back as well.
  world.createObject("RewardManager").addComponent<game::RewardManager>();
  // The scope closes on this return, so the held-back Awake calls run before the caller gets the
  // reference.
  return facadeObject;
}

engine::SceneObject& addAdObjectsFromFolder(engine::World& world, const std::filesystem::path& adsFolder) {
  const data::AdSceneDataLoad loaded = data::loadAdSceneData(adsFolder);
  for (const auto& error : loaded.errors) engine::log::error(error);
  return addAdObjects(world, loaded.data);
}

}  // namespace scenes
