/*
 * Three files are loaded independently of each other: a good result is moved into its part of the
 * bundle, a failure adds its text to one shared list, and the next file is read either way.
 */
#include "scenes/data/ad_scene_data.h"

#include "scenes/data/simulated_networks_loader.h"
#include "scenes/data/social_and_ads_setting_loader.h"

namespace scenes::data {

namespace {

// On failure `into` is left untouched, so it keeps its defaults.
template <class T>
void take(Result<T> loaded, T& into, std::vector<std::string>& errors) {
  if (loaded) {
    into = std::move(loaded).value();
  } else {
    errors.push_back(loaded.error());
  }
}

}  // namespace

AdSceneDataLoad loadAdSceneData(const std::filesystem::path& adsFolder) {
  AdSceneDataLoad out;
  take(loadSocialAndAdsSetting(adsFolder / kSocialAndAdsSettingFile), out.data.settings, out.errors);
  take(loadAdFacadeData(adsFolder / kAdFacadeFile), out.data.facade, out.errors);
  take(loadSimulatedNetworks(adsFolder / kSimulatedNetworksFile), out.data.networks, out.errors);
  return out;
}

}  // namespace scenes::data
