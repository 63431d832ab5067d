#pragma once
// Everything the ad objects of the first scene are built from, and its loading from the ads
// folder of the assets. Each file that is missing or bad is reported (file, field, problem) and
// replaced by its defaults alone, so one bad file costs no more than its own settings.
#include <filesystem>
#include <string>
#include <vector>

#include "game/ads/social_and_ads_setting.h"
#include "platform/ads_sdk/simulated_network_settings.h"
#include "scenes/data/ad_facade_data.h"

namespace scenes::data {

struct AdSceneData {
  Ostrel::SocialAndAdsSetting settings;
  AdFacadeData facade;
  platform::SimulatedAdNetworksSettings networks;
};

inline constexpr const char* kSocialAndAdsSettingFile = "social_and_ads_setting.json";
inline constexpr const char* kAdFacadeFile = "ad_facade.json";
inline constexpr const char* kSimulatedNetworksFile = "simulated_networks.json";

struct AdSceneDataLoad {
  AdSceneData data;
  std::vector<std::string> errors;  // one entry per bad file, empty when all loaded
};

AdSceneDataLoad loadAdSceneData(const std::filesystem::path& adsFolder);

}  // namespace scenes::data
