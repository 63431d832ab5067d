/*
 * Runs the game's parsers over the files of an assets folder and gathers what they report as
 * single lines in one list, handing some of the parsed results to the caller. A path that is no
 * folder ends the check at once with one problem. Otherwise a Checker reads each file, passes its
 * text to a parse callback and splits the returned error text into lines. The levels go first,
 * through parallel workers, and are merged in order; the remaining files follow one by one. The
 * promotion icons must come after the social configuration, because their addresses are tested
 * against the schemes it allows.
 */
#include "scenes/data/assets_check.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/parallel_rows.h"
#include "engine/core/regular_file.h"
#include "game/profile/profile_keys.h"
#include "platform/device/device_services.h"
#include "scenes/data/ad_facade_data.h"
#include "scenes/data/ad_scene_data.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/level_loader.h"
#include "scenes/data/problem_text.h"
#include "scenes/data/simulated_networks_loader.h"
#include "scenes/data/social_and_ads_setting_loader.h"
#include "scenes/data/social_config_loader.h"
#include "scenes/data/vehicle_catalogue_loader.h"
#include "scenes/data/promotion_icons_loader.h"

namespace scenes::data {
namespace {

constexpr int kLevelsPerThread = 4;  // a level is read and laid out in about half a millisecond

// Holds the problems found in one folder. It has no lock, so parallel work needs separate
// instances, whose lists are joined through addProblems().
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

  // Callable on an rvalue only, because it empties the checker: taking the list is meant to be the
  // last use.
  std::vector<std::string> problems() && { return std::move(problems_); }
  void addProblems(std::vector<std::string> more) {
    for (std::string& p : more) problems_.push_back(std::move(p));
  }

 private:
  // Gives nullopt only after recording a problem, so check() can simply return without reporting
  // again.
  std::optional<std::string> read(const std::string& name) {
    const std::filesystem::path file = folder_ / name;
    // Only what is not there is "missing"; a link loop or a folder in the way says what it is.
    std::error_code ec;
    if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found) {
      problems_.push_back(oneLine(name + ": (file): missing (" + file.string() + ")"));
      return std::nullopt;
    }
    std::string problem;
    std::optional<std::string> text = engine::readRegularFile(file, kMaxDataFileBytes, problem);
    if (!text) problems_.push_back(oneLine(name + ": (file): " + problem + " (" + file.string() + ")"));
    return text;
  }

  // Cuts at newlines: "a\nb\n" gives "a" and "b", as the loop ends when nothing follows the last
  // newline. An empty text adds nothing, which is how a good file stays out of the list.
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

// Why a path is no folder to read from: not there, a link loop, or something else in its place.
std::optional<std::string> folderProblem(const std::filesystem::path& folder) {
  using std::filesystem::file_type;
  std::error_code ec;
  const file_type type = std::filesystem::status(folder, ec).type();
  if (type == file_type::directory) return std::nullopt;
  // Tested before `ec`, because a missing path can set the error code as well and would then get
  // the system's wording.
  if (type == file_type::not_found) return "no such directory";
  if (ec) return ec.message();
  static constexpr std::pair<file_type, const char*> kKinds[] = {
      {file_type::regular, "a file"},     {file_type::character, "a character device"},
      {file_type::block, "a block device"}, {file_type::fifo, "a FIFO"}, {file_type::socket, "a socket"}};
  for (const auto& [kind, text] : kKinds)
    if (kind == type) return std::string("not a folder but ") + text;
  // Left for a type outside the table that came without an error code.
  return std::string("not a folder");
}

// check() takes an empty text as success, so this relies on error() being empty for a result that
// loaded.
template <class T>
std::string errorOf(const Result<T>& r) {
  return r.error();
}

}  // namespace

CheckedAssets checkAssets(const std::filesystem::path& folder) {
  CheckedAssets out;
  if (const std::optional<std::string> problem = folderProblem(folder)) {
    out.problems.push_back(oneLine(folder.string() + ": not an assets folder (" + *problem + ")"));
    return out;
  }
  Checker c(folder);
  // The levels are read and laid out side by side, then taken in their order: the problems and
  // the library come out as one by one.
  struct LevelRead {
    std::string name;
    std::optional<LaidOutLevel> level;
    std::vector<std::string> problems;
  };
  // Filled completely before the parallel part starts: growing the vector later could move entries
  // that workers hold references to.
  std::vector<LevelRead> reads;
  // All Racing levels come before all Stunt ones; the merge below keeps this order.
  for (const LevelFamily family : {LevelFamily::Racing, LevelFamily::Stunt})
    for (int i = 0; i < game::profile::kLevelCount; ++i) reads.push_back({"levels/" + levelFileName(family, i), {}, {}});
  // The body writes only to the entries from `begin` up to, not including, `end`, so ranges that
  // do not overlap need no lock. Each level also gets its own Checker, since `c` must not be
  // shared between threads.
  engine::parallelRows(static_cast<int>(reads.size()), kLevelsPerThread, [&](int begin, int end) {
    for (int i = begin; i < end; ++i) {
      LevelRead& read = reads[static_cast<std::size_t>(i)];
      Checker one(folder);
      one.check(read.name, [&read](std::string_view text, const std::string& name) {
        Result<LaidOutLevel> level = parseLevel(text, name);
        // Returning here leaves read.level empty, which is what keeps a broken level out of the
        // library.
        if (!level) return level.error();
        read.level = std::move(level).value();
        return std::string();
      });
      read.problems = std::move(one).problems();
    }
  });
  LevelLibrary& levels = *out.levels;
  for (LevelRead& read : reads) {
    // Problems are merged for every level, loaded or not; only a level that parsed goes on to the
    // library, under its full path.
    c.addProblems(std::move(read.problems));
    if (read.level) levels.add(folder / read.name, std::move(*read.level));
  }
  c.check(std::string("levels/") + kFreeDriveFile, [&out](std::string_view text, const std::string& name) {
    Result<SurfaceTable> surfaces = parseMapSurfaces(text, name);
    if (surfaces) out.freeDriveSurfaces = std::make_shared<FreeDriveSurfaces>(FreeDriveSurfaces{surfaces.value()});
    return errorOf(surfaces);
  });
  c.check("vehicles/catalogue.json",
          [](std::string_view text, const std::string& name) { return errorOf(parseVehicleCatalogue(text, name)); });
  // The schemes social.json allows are the ones the game opens; the other files' addresses are
  // checked against them here rather than refused at the player's click.
  std::optional<std::set<std::string>> schemes;
  c.check("social/social.json", [&schemes, &out](std::string_view text, const std::string& name) {
    const Result<SocialConfig> social = parseSocialConfig(text, name);
    if (social) {
      // When this file fails, `schemes` stays nullopt. An empty set would mean something else: a
      // file that loaded but allows no scheme.
      schemes = social->allowedSchemes;
      out.social = std::make_shared<SocialConfig>(social.value());
    }
    return errorOf(social);
  });
  c.check(std::string("ads/") + kSocialAndAdsSettingFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseSocialAndAdsSetting(text, name)); });
  c.check(std::string("ads/") + kAdFacadeFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseAdFacadeData(text, name)); });
  c.check(std::string("ads/") + kSimulatedNetworksFile,
          [](std::string_view text, const std::string& name) { return errorOf(parseSimulatedNetworks(text, name)); });
  c.check("navigation/promotion_icons.json", [&schemes](std::string_view text, const std::string& name) {
    const Result<PromotionIcons> icons = readPromotionIcons(text, name);
    // Without a list of schemes the addresses cannot be judged, so only the icon file's own errors
    // are returned; the failed social.json is already in the list.
    if (!icons || !schemes) return errorOf(icons);
    std::string problems;
    for (std::size_t i = 0; i < icons->icons.size(); ++i) {
      const std::string& address = icons->icons[i].address;
      if (const auto why = platform::DeviceServices::addressProblem(address, *schemes))
        problems += oneLine(fmt::format("{}: icons[{}].address: '{}' cannot be opened: {} (social/social.json: "
                                        "allowedSchemes)",
                                        name, i, address, *why)) +
                    "\n";
    }
    return problems;
  });
  out.problems = std::move(c).problems();
  return out;
}

}  // namespace scenes::data
