// The start-up check of an assets folder: the shipped folder is clean, every bad or missing file
// of a copy is reported in one pass, named by its path in the folder, and the levels, the social
// configuration and the free-drive surfaces that loaded are kept for the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "scenes/data/assets_check.h"
#include "scenes/data/kept_files.h"

namespace {

namespace fs = std::filesystem;
namespace data = scenes::data;

const fs::path kShipped(SKYRAMP_ASSETS_DIR);

// Besides the absence of problems, this checks that a kept level can be found again by its full
// path and already carries its layout, with one start for each piece.
TEST(AssetsCheck, TheShippedFolderHasNoProblemsAndEveryLevelIsKeptLaidOut) {
  const data::CheckedAssets checked = data::checkAssets(kShipped);
  EXPECT_TRUE(checked.problems.empty()) << checked.problems.front();
  EXPECT_EQ(checked.levels->size(), 30u);
  // The lookup takes the path built from the folder that was checked, and gives null for a level
  // that did not load.
  const auto level = checked.levels->find(kShipped / "levels" / "stunt_15.json");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->data.family, scenes::LevelFamily::Stunt);
  EXPECT_EQ(level->layout.pieceStart.size(), level->data.pieces.size());
}

TEST(AssetsCheck, TheSocialFileAndTheFreeDriveSurfacesAreReadOnceAndKeptOnTheWorld) {
  const data::CheckedAssets checked = data::checkAssets(kShipped);
  ASSERT_NE(checked.social, nullptr);
  ASSERT_NE(checked.freeDriveSurfaces, nullptr);
  engine::World kept;
  data::keepCheckedFiles(kept, checked);
  // A kept file is never read again: a path that does not exist still gives the kept one.
  const auto social = data::socialConfig(kept, "no/such/social.json");
  ASSERT_TRUE(social.ok()) << social.error();
  EXPECT_EQ(social->ids.leaderboard_best_score, checked.social->ids.leaderboard_best_score);
  EXPECT_TRUE(data::freeDriveSurfaces(kept).ok());
  EXPECT_EQ(kept.service<data::LevelLibrary>()->size(), 30u);
  // A world without the check (a test that builds one scene) reads the file.
  const engine::World bare;
  const auto missing = data::socialConfig(bare, "no/such/social.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("no/such/social.json"), std::string::npos) << missing.error();
}

TEST(AssetsCheck, EveryBadFileOfACopyIsReportedInOnePass) {
  const fs::path dir = fs::temp_directory_path() /
                       ("skyramp_assets_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::copy(kShipped, dir, fs::copy_options::recursive);
  std::ofstream(dir / "levels" / "stunt_03.json") << R"({"name": "Cut short", )";
  fs::remove(dir / "levels" / "racing_12.json");  // levels are read side by side, reported in order
  fs::remove(dir / "levels" / "racing_05.json");
  fs::create_symlink(dir / "levels" / "racing_05.json", dir / "levels" / "racing_05.json");  // a loop
  fs::remove(dir / "vehicles" / "catalogue.json");
  std::ofstream(dir / "ads" / "ad_facade.json") << R"({"Day": "one", "Month": 1.5})";

  const data::CheckedAssets checked = data::checkAssets(dir);
  fs::remove_all(dir);
  const std::vector<std::string>& problems = checked.problems;
  EXPECT_EQ(checked.levels->size(), 27u);
  EXPECT_EQ(checked.levels->find(dir / "levels" / "stunt_03.json"), nullptr);
  EXPECT_NE(checked.levels->find(dir / "levels" / "stunt_04.json"), nullptr);
  const std::vector<std::string> expected{
      "levels/racing_05.json: (file): cannot be opened: Too many levels of symbolic links (",
      "levels/racing_12.json: (file): missing (",
      "levels/stunt_03.json: (file): not valid JSON: ",
      "vehicles/catalogue.json: (file): missing (",
      "ads/ad_facade.json: Day: expected a whole number, found the text \"one\"",
      "ads/ad_facade.json: Month: expected a whole number, found 1.5",
      "ads/ad_facade.json: Year: is missing",
      "ads/ad_facade.json: interstitialAdSequences: is missing",
      "ads/ad_facade.json: rewardedAdSequences: is missing",
  };
  ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(problems[i].rfind(expected[i], 0), 0u) << problems[i];
}

TEST(AssetsCheck, AFolderThatIsNotThereOrNoFolderIsOneProblemSayingWhich) {
  const fs::path loop = fs::temp_directory_path() /
                        ("skyramp_assets_loop_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove(loop);
  fs::create_symlink(loop, loop);
  const std::pair<std::string, std::string> cases[] = {
      {"no/such/assets", "no such directory"},
      {"/dev/null", "not a folder but a character device"},
      {SKYRAMP_ASSETS_DIR "/ads/ad_facade.json", "not a folder but a file"},
      {loop.string(), "Too many levels of symbolic links"},
  };
  for (const auto& [folder, problem] : cases) {
    const std::vector<std::string> problems = data::checkAssets(folder).problems;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], folder + ": not an assets folder (" + problem + ")");
  }
  fs::remove(loop);
}

}  // namespace
