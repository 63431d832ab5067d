/*
 * Checks how the ad data files are loaded and how a scene built from them starts up. The fixture
 * gives each of its tests a private copy of three shipped files; a test spoils one by writing over
 * it, then loads the folder and looks at both the error list and the data that came back. The
 * shipped files must stay valid, since the tests count on the untouched copies adding no errors of
 * their own. The last test goes through a booted scene instead of calling the loader, and reads
 * the problem from the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_handler.h"
#include "platform/ads_sdk/ad_sdk_services.h"
#include "scenes/ads_objects.h"
#include "scenes/data/ad_facade_data.h"
#include "scenes/data/ad_scene_data.h"
#include "scenes/data/simulated_networks_loader.h"
#include "scenes/data/social_and_ads_setting_loader.h"

namespace {

namespace fs = std::filesystem;
namespace data = scenes::data;

const fs::path kShippedAds = fs::path(SKYRAMP_ASSETS_DIR) / "ads";

// A folder of its own per test, removed afterwards.
class AdDataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed does not differ between the tests of one pass, so the test's name is what keeps
    // their folders apart.
    dir_ = fs::temp_directory_path() /
           ("skyramp_ad_data_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // All three files start out good, so an error seen later comes from the one file a test
    // replaced. Overwriting lets the copy succeed over a folder left by a run that died before
    // TearDown.
    for (const char* f : {data::kSocialAndAdsSettingFile, data::kAdFacadeFile, data::kSimulatedNetworksFile})
      fs::copy_file(kShippedAds / f, dir_ / f, fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path write(const char* name, const std::string& text) {
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before a caller loads it. Opening it this way also truncates the shipped
    // copy.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

TEST(AdData, TheShippedFilesLoadCleanly) {
  const data::AdSceneDataLoad loaded = data::loadAdSceneData(kShippedAds);
  // An assertion, because the data below means little if a file failed to load; the message calls
  // front() only when the list is not empty.
  ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
  EXPECT_GE(loaded.data.facade.interstitialAdSequences.size(), data::kMinimumSequences);
  EXPECT_GE(loaded.data.facade.rewardedAdSequences.size(), data::kMinimumSequences);
  EXPECT_FALSE(loaded.data.settings.admobRewardedAllID.empty());
  EXPECT_FALSE(loaded.data.settings.tamselRewardVideoID.empty());
  EXPECT_EQ(loaded.data.networks.tamsel.viewer, platform::ViewerBehaviour::Watch);
}

// One spoiled file: the name to overwrite, its whole new text, and how the resulting error must
// begin.
struct BadFileCase {
  const char* file;
  const char* text;
  const char* error;
};

TEST_F(AdDataFiles, ABadFileNamesTheFieldAndTheProblem) {
  // Each text may break one rule only, as the loop expects exactly one error. The facade texts
  // therefore spell out all their other fields, which are required, while the settings and network
  // texts can give a single field. Indices in the messages count from 0: in [{"adNetworks": [1]},
  // {"adNetworks": [0, 7]}] the 7 is entry 1 of sequence 1. Day 29 passes a plain 1..31 check and
  // is refused because February 2023 has 28 days.
  const BadFileCase cases[] = {
      {data::kSocialAndAdsSettingFile, R"({"bannerRectPosition": 6})",
       "social_and_ads_setting.json: bannerRectPosition: 6 is outside the allowed range 0..5"},
      {data::kSocialAndAdsSettingFile, R"({"adFailedCounterLimit": "five"})",
       "social_and_ads_setting.json: adFailedCounterLimit: expected a whole number, found the text \"five\""},
      {data::kSocialAndAdsSettingFile, R"({"tamselAppId": "x"})",
       "social_and_ads_setting.json: tamselAppId: is not a known field"},
      {data::kAdFacadeFile,
       R"({"Day": 1, "Month": 1, "Year": 2024, "rewardedAdSequences": [{"adNetworks": []}, {"adNetworks": [0]}],
           "interstitialAdSequences": [{"adNetworks": [1]}, {"adNetworks": [0, 7]}]})",
       "ad_facade.json: interstitialAdSequences[1].adNetworks[1]: 7 is outside the allowed range 0..1"},
      {data::kAdFacadeFile,
       R"({"Day": 1, "Month": 1, "Year": 2024, "rewardedAdSequences": [{"adNetworks": [1]}],
           "interstitialAdSequences": [{"adNetworks": [1]}, {"adNetworks": [0]}]})",
       "ad_facade.json: rewardedAdSequences: needs at least 2 entries, found 1"},
      {data::kAdFacadeFile,
       R"({"Month": 1, "Year": 2024, "rewardedAdSequences": [{"adNetworks": [1]}, {"adNetworks": [1]}],
           "interstitialAdSequences": [{"adNetworks": [1]}, {"adNetworks": [0]}]})",
       "ad_facade.json: Day: is missing"},
      // The release date is a calendar date.
      {data::kAdFacadeFile,
       R"({"Day": 1, "Month": 13, "Year": 2024, "rewardedAdSequences": [{"adNetworks": [1]}, {"adNetworks": [1]}],
           "interstitialAdSequences": [{"adNetworks": [1]}, {"adNetworks": [0]}]})",
       "ad_facade.json: Month: 13 is outside the allowed range 1..12"},
      {data::kAdFacadeFile,
       R"({"Day": 1, "Month": 1, "Year": 2147483647, "rewardedAdSequences": [{"adNetworks": [1]}, {"adNetworks": [1]}],
           "interstitialAdSequences": [{"adNetworks": [1]}, {"adNetworks": [0]}]})",
       "ad_facade.json: Year: 2147483647 is outside the allowed range 1..9999"},
      {data::kAdFacadeFile,
       R"({"Day": 29, "Month": 2, "Year": 2023, "rewardedAdSequences": [{"adNetworks": [1]}, {"adNetworks": [1]}],
           "interstitialAdSequences": [{"adNetworks": [1]}, {"adNetworks": [0]}]})",
       "ad_facade.json: Day: 29 is not a day of month 2 in 2023"},
      {data::kSimulatedNetworksFile, R"({"tamsel": {"viewer": "blink"}})",
       "simulated_networks.json: tamsel.viewer: the text \"blink\" is not one of \"watch\", \"skip\", \"closeEarly\", "
       "\"manual\""},
      {data::kSimulatedNetworksFile, R"({"admob": {"fillRate": 1.5}})",
       "simulated_networks.json: admob.fillRate: 1.5 is outside the allowed range 0..1"},
      {data::kSimulatedNetworksFile, R"({"admob": {"fillRate": 0.5,})",
       "simulated_networks.json: (file): not valid JSON: parse error at line 1"},
  };
  for (const BadFileCase& c : cases) {
    write(c.file, c.text);
    const data::AdSceneDataLoad loaded = data::loadAdSceneData(dir_);
    ASSERT_EQ(loaded.errors.size(), 1u) << c.text;
    // rfind with position 0 matches at the start alone, so this is a "starts with" test; the JSON
    // parser's message goes on past the expected text.
    EXPECT_EQ(loaded.errors[0].rfind(c.error, 0), 0u) << loaded.errors[0];
    // Puts the good file back, or the next case would see two errors. A failed assertion above
    // skips this, which does no harm as it also ends the test.
    fs::copy_file(kShippedAds / c.file, dir_ / c.file, fs::copy_options::overwrite_existing);
  }
}

// A bad file costs only its own settings: the others load, and the facade's defaults still have
// the two sequences every caller asks for. The file itself is left as it was.
TEST_F(AdDataFiles, ABadFileFallsBackAloneAndIsLeftUntouched) {
  // Month, Year and both sequence lists are absent as well, yet one error is expected: this load
  // gives one problem for a bad file, not a list of them.
  const std::string bad = R"({"Day": "first"})";
  write(data::kAdFacadeFile, bad);
  const data::AdSceneDataLoad loaded = data::loadAdSceneData(dir_);
  ASSERT_EQ(loaded.errors.size(), 1u);
  EXPECT_NE(loaded.errors[0].find("ad_facade.json: Day: expected a whole number"), std::string::npos);
  EXPECT_EQ(loaded.data.settings.tamselRewardVideoID, data::loadAdSceneData(kShippedAds).data.settings.tamselRewardVideoID);
  // The bad text holds no sequences, so these two can only be the defaults.
  EXPECT_EQ(loaded.data.facade.interstitialAdSequences.size(), 2u);
  EXPECT_EQ(loaded.data.facade.rewardedAdSequences.size(), 2u);
  std::ifstream in(dir_ / data::kAdFacadeFile);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bad);
}

TEST_F(AdDataFiles, TheFirstSceneBuildsTheAdObjectsAndLogsABadFile) {
  write(data::kSocialAndAdsSettingFile, R"({"bannerSimplePosition": -1})");
  engine::SceneList list;
  // The builder runs inside h.load, so the bad file has to be written before that call. It reads
  // dir_ through this, which outlives the harness because TearDown comes after the test body.
  list.add("Boot", [this](engine::World& w) { scenes::addAdObjectsFromFolder(w, dir_); });
  engine::Harness h(list);
  ASSERT_TRUE(h.load("Boot"));
  const auto lines = h.takeLog();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].error);
  EXPECT_EQ(lines[0].text, "social_and_ads_setting.json: bannerSimplePosition: -1 is outside the allowed range 0..5");
  EXPECT_TRUE(platform::adSdksInstalled(h.world()));
  ASSERT_NE(h.world().find("AdManager/admobHandler"), nullptr);
  ASSERT_NE(h.world().find("AdManager/tamselAdsHandler"), nullptr);
  ASSERT_NE(h.world().find("RewardManager"), nullptr);
  Ostrel::AdManager* facade = Ostrel::AdManager::Instance(h.world()).get();
  ASSERT_NE(facade, nullptr);
  EXPECT_TRUE(facade->admobHandler);
  EXPECT_TRUE(facade->tamselAdsHandler);
  // Only the settings file was spoiled, so this count comes from the shipped facade file and
  // changes if that file gains a sequence.
  EXPECT_EQ(facade->interstitialAdSequences.size(), 2u);
}

}  // namespace
