#pragma once
// Reads the ads settings asset (assets/ads/social_and_ads_setting.json). Every field is
// optional with the asset's default; banner positions are BannersPosition numbers 0..5.
#include <filesystem>
#include <string>
#include <string_view>

#include "game/ads/social_and_ads_setting.h"
#include "scenes/data/json_reader.h"

namespace scenes::data {

Result<Ostrel::SocialAndAdsSetting> loadSocialAndAdsSetting(const std::filesystem::path& file);
// sourceName names the text in error lines.
Result<Ostrel::SocialAndAdsSetting> parseSocialAndAdsSetting(std::string_view text, std::string sourceName);
Ostrel::SocialAndAdsSetting readSocialAndAdsSetting(ObjectReader& object);

}  // namespace scenes::data
