#include "scenes/data/assets_check.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "game/profile/profile_keys.h"
#include "scenes/data/ad_facade_data.h"
#include "scenes/data/ad_scene_data.h"
#include "scenes/data/level_loader.h"
#include "scenes/data/problem_text.h"
#include "scenes/data/simulated_networks_loader.h"
#include "scenes/data/social_and_ads_setting_loader.h"
#include "scenes/data/social_config_loader.h"
#include "scenes/data/vehicle_catalogue_loader.h"
#include "scenes/navigation/promotion_icons_loader.h"

namespace scenes::data {
namespace {

class Checker {
 public:
  explicit Checker(const std::filesystem::path& folder) : folder_(folder) {}

  // Parses the file at `name` (relative to the folder) with parse(text, name), which returns
  // its error text, empty when the file is good.
  template <class Parse>
  void check(const std::string& name, Parse parse) {
    const std::optional<std::string> text = read(name);
    if (!text) return;
    addLines(parse(*text, name));
  }

  std::vector<std::string> problems() && { return std::move(problems_); }

 private:
  std::optional<std::string> read(const std::string& name) {
    const std::filesystem::path file = folder_ / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      problems_.push_back(oneLine(name + ": (file): missing (" + file.string() + ")"));
      return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
      problems_.push_back(oneLine(name + ": (file): cannot be read (" + file.string() + ")"));
      return std::nullopt;
    }
    return text.str();
  }

  void addLines(std::string_view error) {
    while (!error.empty()) {
      const size_t end = error.find('\n');
      problems_.emplace_back(error.substr(0, end));
      if (end == std::string_view::npos) break;
      error.remove_prefix(end + 1);
    }
  }

  std::filesystem::path folder_;
  std::vector<std::string> problems_;
};

template <class T>
std::string errorOf(const Result<T>& r) {
  return r.error();
}

}  // namespace

std::vector<std::string> checkAssets(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return {oneLine(folder.string() + ": not an assets folder (no such directory)")};
  Checker c(folder);
  for (const LevelFamily family : {LevelFamily::Racing, LevelFamily::Stunt})
    for (int i = 0; i < game::profile::kLevelCount; ++i)
      c.check("levels/" + levelFileName(family, i),
              [](std::string_view text, const std::string& name) { return errorOf(parseLevel(text, name)); });
  c.check(std::string("levels/") + kFreeDriveFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseMapSurfaces(text, name)); });
  c.check("vehicles/catalogue.json",
          [](std::string_view text, const std::string& name) { return errorOf(parseVehicleCatalogue(text, name)); });
  c.check("social/social.json",
          [](std::string_view text, const std::string& name) { return errorOf(parseSocialConfig(text, name)); });
  c.check(std::string("ads/") + kSocialAndAdsSettingFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseSocialAndAdsSetting(text, name)); });
  c.check(std::string("ads/") + kAdFacadeFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseAdFacadeData(text, name)); });
  c.check(std::string("ads/") + kSimulatedNetworksFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseSimulatedNetworks(text, name)); });
  c.check("navigation/promotion_icons.json",
          [](std::string_view text, const std::string& name) { return errorOf(readPromotionIcons(text, name)); });
  return std::move(c).problems();
}

}  // namespace scenes::data
