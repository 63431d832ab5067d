#pragma once
// A small game for the social tests: "Boot" builds the social objects from the real
// configuration file (with the test's changes), "Main" has a sign-in button with GPGEnabler, a
// rate button with Review and the four promotion buttons with OpenLink.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "game/profile/profile_keys.h"
#include "game/social/gpg_manager.h"
#include "game/social/open_link.h"
#include "platform/device/device_services.h"
#include "platform/games_service/games_service_client.h"
#include "platform/review/review_service.h"
#include "support/shipped_social_config.h"
#include "scenes/social_objects.h"

namespace social_test {

namespace fs = std::filesystem;

struct SceneSetup {
  scenes::data::SocialConfig config = test_support::shippedSocialConfig();
  scenes::SocialOptions options;
};

inline engine::SceneList socialScenes(std::shared_ptr<SceneSetup> setup) {
  engine::SceneList list;
  list.add("Boot", [setup](engine::World& w) { scenes::addSocialObjects(w, setup->config, setup->options); });
  list.add("Main", [](engine::World& w) {
    auto& canvas = engine::ui::makeCanvas(w, "MainCanvas");
    namespace ui = engine::ui;
    auto& signin = ui::makeButton(canvas.gameObject(), "signin_btn", ui::Layout::at({1, 1}, {96, 96}), "G");
    scenes::addGPGEnabler(canvas.gameObject(), signin);
    auto& rate = ui::makeButton(canvas.gameObject(), "RateUs", ui::Layout::at({0, 1}, {96, 96}), "RATE");
    scenes::addReview(canvas.gameObject(), rate);
    std::vector<engine::Button*> promos;
    float x = 0;
    for (const auto& p : game::OpenLink::promotions())
      promos.push_back(&ui::makeButton(canvas.gameObject(), std::string(p.name),
                                       ui::Layout::at({0, 0}, {96, 96}, {x += 100, 0}), ""));
    scenes::addOpenLink(canvas.gameObject(), promos);
  });
  return list;
}

// A run of the game: boots, then opens "Main" when asked.
class SocialGame {
 public:
  explicit SocialGame(std::shared_ptr<SceneSetup> setup,
                      engine::RuntimeOptions runtime = engine::Harness::headlessInMemory())
      : harness(socialScenes(setup), runtime) {
    EXPECT_TRUE(harness.load("Boot"));
    harness.frames(1);
  }
  void openMain() {
    EXPECT_TRUE(harness.load("Main"));
    harness.frames(2);
  }
  game::GPGManager& manager() {
    game::GPGManager* m = game::GPGManager::Instance(harness.world());
    EXPECT_NE(m, nullptr);
    return *m;
  }
  platform::GamesServiceClient& client() { return *harness.world().service<platform::GamesServiceClient>(); }
  platform::DeviceServices& device() { return *harness.world().service<platform::DeviceServices>(); }
  platform::ReviewService& review() { return *harness.world().service<platform::ReviewService>(); }
  int loggedIn() { return harness.prefs().getInt(game::profile::kGPGLoggedIn); }
  bool hasLoggedInKey() { return harness.prefs().hasKey(game::profile::kGPGLoggedIn); }
  // Everything in flight finishes and reaches the game.
  void settle() {
    client().waitIdle();
    harness.frames(2);
  }

  engine::Harness harness;
};

// A folder of its own for each test that needs files, removed afterwards.
class TempFolder {
 public:
  TempFolder()
      : path_(fs::temp_directory_path() / ("skyramp_social_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace social_test
