#pragma once
// Reads the promotion icons' configuration (assets/navigation/promotion_icons.json): exactly two
// icons, the first cycling 7 pictures and the second 4, each with its object name (which
// selects its cycle), a caption and the store address a tap opens.
//
//   { "icons": [ {"name": "PromotionIcon1", "title": "MONSTER TRUCK", "address": "https://..."},
//                {"name": "PromotionIcon2", "title": "BIKE RACING", "address": "https://..."} ] }
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "scenes/data/load_result.h"

namespace scenes::data {

struct PromotionIcon {
  std::string name;
  std::string title;    // optional caption under the icon
  std::string address;  // scheme://...
};

struct PromotionIcons {
  std::array<PromotionIcon, 2> icons;  // first, second
};

Result<PromotionIcons> loadPromotionIcons(const std::filesystem::path& file);
Result<PromotionIcons> readPromotionIcons(std::string_view jsonText, std::string sourceName);

}  // namespace scenes::data
