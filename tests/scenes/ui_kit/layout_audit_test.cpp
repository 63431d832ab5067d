// Every screen and panel of the game at the window sizes players have, each with the ads the
// game shows on it: buttons and counters inside the window, no two buttons on each other, no ad
// over a button or a counter, no hint on a button, every text inside its box (layout_check.h).
// Headless: the layout follows the window size without drawing.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "game/free_mode/free_mode_controller.h"
#include "game/level/game_play_controller.h"
#include "game/profile/best_results.h"
#include "game/profile/profile_keys.h"
#include "layout_check.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/overlays/ad_networks.h"
#include "scenes/data/assets_check.h"
#include "scenes/data/assets_folder.h"
#include "scenes/game_scenes.h"
#include "support/menu_player.h"

namespace {

namespace keys = game::profile;
using Ads = std::vector<std::string>;

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}};

class Audit {
 public:
  explicit Audit(Size size) : size_(size), h_(scenes::gameScenes(), options(size)), player_(h_) {
    h_.world().setService(checkedLevels());  // the level cards show the levels' names
  }

  engine::Harness& h() { return h_; }
  menu_player::Player& player() { return player_; }

  // Checks the screen as it is now; `ads` are the ad positions it must show.
  void screen(const std::string& name, const Ads& ads) {
    ASSERT_TRUE(player_.until([&] { return !player_.fullScreenAdShown(); }, 60));
    h_.waitReal(1.5);  // panels pop in, banners load
    const std::string where = fmt::format("{}x{} {}", size_.width, size_.height, name);
    Ads expected = ads;
    std::sort(expected.begin(), expected.end());
    if (const Ads shown = layout_check::shownAdPositions(h_); shown != expected)
      problems_.push_back(fmt::format("{}: shows the ads [{}], expected [{}]", where, fmt::join(shown, ", "),
                                      fmt::join(expected, ", ")));
    layout_check::check(h_, where, problems_);
  }

  // Shows a panel the game opens only on a rare path (a prompt, a payout), as the game does.
  void show(const char* name, bool on = true) {
    engine::SceneObject* o = h_.world().findIncludingInactive(name);
    ASSERT_NE(o, nullptr) << name;
    o->setActive(on);
  }

  void press(const char* button) { ASSERT_TRUE(player_.press(button)) << button; }
  void reach(const char* scene) { ASSERT_TRUE(player_.reachScene(scene)) << scene; }
  void until(const char* shown, double seconds = 30) {
    ASSERT_TRUE(player_.until([&] { return player_.shown(shown); }, seconds)) << shown << " never shown";
  }
  void load(const char* scene) {
    ASSERT_TRUE(player_.until([&] { return !player_.fullScreenAdShown(); }, 60));
    ASSERT_TRUE(h_.load(scene)) << scene;
  }

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  static std::shared_ptr<scenes::data::LevelLibrary> checkedLevels() {
    static const auto levels = scenes::data::checkAssets(scenes::data::assetsFolder()).levels;
    return levels;
  }
  static engine::RuntimeOptions options(Size size) {
    engine::RuntimeOptions o = engine::Harness::headlessInMemory();
    o.width = size.width;
    o.height = size.height;
    return o;
  }

  Size size_;
  engine::Harness h_;
  menu_player::Player player_;
  std::vector<std::string> problems_;
};

// A player past the tutorial, with coins for a purchase and stars short of the dearest car.
void experiencedPlayer(engine::PrefStore& p) {
  p.setInt(keys::kTutStates, 20);
  p.setInt(keys::kEarn, 30000);
  p.setInt(keys::kTotalStars, 30);
  p.setInt(keys::kUnlock, 14);
  p.setInt(keys::kUnlock1, 14);
  // Finished levels show their best results on their cards, the longest time among them.
  for (const keys::LevelFamily family : {keys::LevelFamily::Racing, keys::LevelFamily::Stunt}) {
    keys::recordFinish(p, family, 0, 5999, 1);
    keys::recordFinish(p, family, 1, 42, 3);
  }
}

// Every ad request fills, so each screen shows all the ads it asks for.
void everyAdFills(engine::Harness& h) {
  for (const platform::AdNetworkKey& n : platform::kAdNetworks)
    if (platform::SimulatedAdNetwork* net = platform::adNetwork(h.world(), n.id)) {
      platform::SimulatedNetworkSettings s = net->settings();
      s.fillRate = 1;
      s.failFirstLoads = 0;
      net->setSettings(s);
    }
}

void menus(Audit& a) {
  ASSERT_TRUE(a.h().load("Splash"));
  everyAdFills(a.h());
  a.h().waitReal(2);
  a.screen("splash", {"bottom-left", "top"});
  a.reach("Main");
  a.screen("main", {"top"});
  a.press("Setting");
  a.screen("settings", {"top"});
  a.press("Options");
  a.screen("options", {"top"});
  a.press("Controls");
  a.screen("controls", {"top"});
  a.press("Bind_gas_key0");
  a.screen("controls, waiting for a key", {"top"});
  a.press("BindCancel");
  a.press("ControlsBack");
  a.press("OptionsBack");
  a.press("SettingExit");
  a.press("Exit");
  a.screen("exit panel", {"top"});
  a.press("No");
  a.press("FreeCoins");
  a.screen("free coins", {"top"});
  a.show("FreeCashPopup");
  a.screen("free coins payout", {"top"});
  a.show("FreeCashPopup", false);
  a.press("Back");
  a.press("Play");
  a.screen("garage", {});
  a.press("Car9");
  a.screen("garage, a car that needs stars", {});
  a.press("Car1");
  a.screen("garage, a car for coins", {});
  for (const char* panel : {"UnlockPanel", "lockPanel", "Insufficient"}) {
    a.show(panel);
    a.screen(std::string("garage ") + panel, {});
    a.show(panel, false);
  }
  a.press("Car0");
  a.press("Upgrade");
  a.screen("upgrade and paint", {});
  a.press("UpgradeExit");
  a.press("ClassicGarage");
  a.reach("VehicalSelection");
  a.screen("simple car selection", {});
  for (const char* panel : {"UnlockPanel", "lockPanel"}) {
    a.show(panel);
    a.screen(std::string("simple car selection ") + panel, {});
    a.show(panel, false);
  }
  a.load("Main");
  a.press("Play");
  a.press("nextbtn");
  a.reach("ModeSelection");
  a.screen("mode selection", {"top"});
  a.load("LevelSelction");
  a.screen("racing levels", {"top"});
  a.load("LevelSelctionImpossibe");
  a.screen("stunt levels", {"top"});
  a.press("levels0");
  a.until("loading", 5);
  a.screen("family loading", {"top"});
}

void level(Audit& a, const char* scene) {
  const std::string family = scene;
  a.load(scene);
  a.h().waitReal(8);  // the start lock
  a.screen(family + " HUD", {"bottom"});
  a.press("Paus");
  a.until("pausPanel", 6);
  a.screen(family + " pause", {"bottom-left"});
  a.press("Resume");
  game::GamePlayController* play = game::GamePlayController::instance.get();
  ASSERT_NE(play, nullptr);
  play->Fail();
  a.until("failPanel", 6);
  a.screen(family + " failed", {"bottom-left"});
  a.press("Restart");
  a.reach(scene);
  a.h().waitReal(8);
  game::GamePlayController::instance.get()->Complete();
  a.until("completePanel", 15);
  a.screen(family + " complete", {"top"});
  a.press("Claim");
  a.until("Next", 10);
  a.screen(family + " claimed", {"top"});
  for (const char* prompt : {"likePanel", "rateusPanel", "CivicUnlockPanel"}) {
    a.show(prompt);
    a.screen(family + " " + prompt, {"top"});
    a.show(prompt, false);
  }
  a.press("Home");
  a.reach("Main");
}

void freeDrive(Audit& a) {
  a.load("FreeMode");
  a.h().waitReal(7);
  a.screen("free drive", {"bottom"});
  a.show("girlPanel");
  a.screen("free drive gift hint", {"bottom"});
  a.show("girlPanel", false);
  a.show("rewardPanel");
  a.screen("free drive reward", {"bottom"});
  a.show("rewardPanel", false);
  a.press("Paus");
  a.until("pausPanel", 6);
  a.screen("free drive pause", {"bottom-left"});
}

// The tutorial's pointers: the garage's points at the drive button from beside it, the level's
// at CLAIM from above it; neither lies on a button (checked with the rest).
void tutorial(Audit& a) {
  engine::PrefStore& p = a.h().prefs();
  p.setInt(keys::kTutStates, 2);
  a.load("Main");
  a.h().waitReal(1);
  a.press("Play");
  a.screen("garage, tutorial hint", {});
  const auto hint = a.h().rect("TutStates3"), drive = a.h().rect("nextbtn");
  ASSERT_TRUE(hint && drive);
  EXPECT_EQ(a.h().active("TutStates3"), true);
  EXPECT_NEAR(hint->xMax(), drive->x, drive->width * 0.2f) << "beside the drive button";
  EXPECT_NEAR(hint->center().y, drive->center().y, drive->height * 0.3f) << "level with it";

  p.setInt(keys::kTutStates, 7);
  a.load("LevelsScene");
  a.h().waitReal(8);
  game::GamePlayController::instance.get()->Complete();
  a.until("TutorialClaimHint", 15);
  a.screen("level complete, tutorial hint", {});
}

class LayoutAudit : public ::testing::TestWithParam<Size> {};

TEST_P(LayoutAudit, EveryScreenFitsWithItsAds) {
  Audit a(GetParam());
  experiencedPlayer(a.h().prefs());
  menus(a);
  level(a, "LevelsScene");
  level(a, "ImpossibleStunts");
  freeDrive(a);
  tutorial(a);
  std::string all;
  for (const std::string& line : a.problems()) all += line + "\n";
  EXPECT_TRUE(a.problems().empty()) << a.problems().size() << " problems:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutAudit, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
