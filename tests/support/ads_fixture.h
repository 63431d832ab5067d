/*
 * Runs the ad code against two simulated networks in a harness whose single scene start() builds
 * from the fixture's fields. The accessors look their object up in that world on each call, so
 * they hold only once start() has run. The log helpers share one captured log, and each call
 * empties it. The scene and clock callbacks keep a pointer to the fixture, so it must stay at the
 * same address while the harness lives.
 */
#pragma once
// A fresh headless world with the ad objects as the first scene builds them, quick simulated
// SDKs, a fixed local clock and (optionally) a level controller. Tests change `data` and the
// flags before start().
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_handler.h"
#include "game/ads/reward_manager.h"
#include "game/ads/tamsel_ads_handler.h"
#include "game/level/game_play_controller.h"
#include "platform/ads_sdk/ad_sdk_services.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/device/device_services.h"
#include "scenes/ads_objects.h"

namespace ads_test {

using Ostrel::ADNetWork;

inline platform::SimulatedNetworkSettings quickNetwork() {
  platform::SimulatedNetworkSettings s;
  s.initDelaySeconds = 0.25;
  s.loadLatencySeconds = 0.5;
  s.fillRate = 1;
  s.throttleAfterFailures = 0;
  s.closeButtonSeconds = 1;
  s.videoSeconds = 2;
  // Skipping opens halfway through the 2-second video, so a test has time either to skip or to
  // watch to the end.
  s.skipAfterSeconds = 1;
  s.viewerReactionSeconds = 0.1;
  s.rewardAmount = 10;
  return s;
}

inline scenes::data::AdSceneData testData() {
  scenes::data::AdSceneData d;
  Ostrel::SocialAndAdsSetting& s = d.settings;
  s.adMobBannerSimpleAllID = "admob-simple";
  s.adMobBannerSimpleAllID02 = "admob-simple-02";
  s.adMobBannerRectAllID = "admob-rect";
  s.admobInterstitialAllID = "admob-inter";
  s.admobRewardedAllID = "admob-rewarded";
  s.tamselAppID = "tamsel-app";
  s.tamselVideoID = "video";
  s.tamselRewardVideoID = "rewardedVideo";
  d.facade.Day = 1;
  d.facade.Month = 1;
  d.facade.Year = 2024;
  // The two interstitial rows name the networks in opposite order, so the network that shows an ad
  // can tell a test which row was used. The second rewarded row has Tamsel alone, with no other
  // network to turn to.
  d.facade.interstitialAdSequences = {{{ADNetWork::ADMOB, ADNetWork::TAMSEL}}, {{ADNetWork::TAMSEL, ADNetWork::ADMOB}}};
  d.facade.rewardedAdSequences = {{{ADNetWork::ADMOB, ADNetWork::TAMSEL}}, {{ADNetWork::TAMSEL}}};
  d.networks.admob = quickNetwork();
  d.networks.tamsel = quickNetwork();
  return d;
}

struct AdsFixture {
  scenes::data::AdSceneData data = testData();
  // By default 166 days after the facade's date of 1 January 2024 in testData().
  platform::LocalDateTime clock{2024, 6, 15, 12, 0, 0};
  bool withAdObjects = true;
  bool withLevel = false;
  std::unique_ptr<engine::Harness> h;

  // Builds the world and loads the first scene (time 0: Awake has run, Start not yet).
  engine::Harness& start() {
    // The count is static and outlives a harness, so without this a test would start with the
    // coins of the one before.
    game::GamePlayController::coins = 0;
    engine::SceneList list;
    list.add("Boot", [this](engine::World& w) {
      if (withAdObjects) scenes::addAdObjects(w, data);
      if (withLevel) w.createObject("GamePlayController").addComponent<game::GamePlayController>();
    });
    h = std::make_unique<engine::Harness>(std::move(list));
    auto device = std::make_shared<platform::DeviceServices>();
    // Reads the field on every call, so a test can move the clock after start() by assigning to
    // it.
    device->setClock([this] { return clock; });
    // Must come before the load, so that the scene's Awake code already finds the fixed clock.
    h->world().setService(device);
    h->load("Boot");
    return *h;
  }

  engine::World& world() { return h->world(); }
  // The accessors from here on dereference what the lookup gives without a check: a test that
  // turns withAdObjects off must not ask for the ad objects.
  Ostrel::AdManager& facade() { return *Ostrel::AdManager::Instance(world()); }
  Ostrel::AdmobHandler& admob() { return *world().findComponent<Ostrel::AdmobHandler>(); }
  Ostrel::TamselAdsHandler& tamsel() { return *world().findComponent<Ostrel::TamselAdsHandler>(); }
  game::RewardManager& rewards() { return *game::RewardManager::Instance(world()); }
  platform::MobileAdsSdk& admobSdk() { return *platform::mobileAdsSdk(world()); }
  platform::TamselSdk& tamselSdk() { return *platform::tamselSdk(world()); }
  platform::SimulatedAdNetwork& admobNet() { return admobSdk().network(); }
  platform::SimulatedAdNetwork& tamselNet() { return tamselSdk().network(); }

  // Who has the full-screen ad up: "AdMob", "Tamsel" or "".
  std::string fullScreenNetwork() {
    // AdMob is asked first, so it is the one named if both networks had an ad up.
    if (auto f = admobNet().screen().fullScreen) return f->network;
    if (auto f = tamselNet().screen().fullScreen) return f->network;
    return "";
  }
  // Ad units of AdMob's visible banners only, sorted so that tests can compare them with a fixed
  // list.
  std::vector<std::string> visibleBanners() {
    std::vector<std::string> units;
    for (const auto& b : admobNet().screen().banners)
      if (b.visible) units.push_back(b.adUnit);
    std::sort(units.begin(), units.end());
    return units;
  }

  std::vector<std::string> log() {
    std::vector<std::string> out;
    for (auto& l : h->takeLog()) out.push_back(std::move(l.text));
    return out;
  }
  // The captured lines that contain fragment.
  std::vector<std::string> logWith(std::string_view fragment) {
    // Lines without the fragment are dropped too: calling errors() right after this sees only what
    // was logged in between.
    std::vector<std::string> out;
    for (auto& l : h->takeLog())
      if (l.text.find(fragment) != std::string::npos) out.push_back(std::move(l.text));
    return out;
  }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (auto& l : h->takeLog())
      if (l.error) out.push_back(std::move(l.text));
    return out;
  }
};

// Compares whole lines, as count() does, while logWith() matches a part of one.
inline bool contains(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}
inline int count(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace ads_test
