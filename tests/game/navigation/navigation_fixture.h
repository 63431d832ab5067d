#pragma once
// The navigation screens in a small game with the real build numbers: "Boot" (0; the ad objects
// on quick simulated networks when `withAds`), a stand-in "Main" (1) with a button to the mode
// selection, the real "ModeSelection" (2), "LevelSelction" (3) and "LevelSelctionImpossibe" (5),
// and empty "FreeMode" (4), "LevelsScene" (6) and "ImpossibleStunts" (7). The device clock is
// fixed after the ad release date, so time-checked ads are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "support/ads_fixture.h"
#include "game/navigation/levelselection.h"
#include "game/navigation/loading_script.h"
#include "game/navigation/modeselection.h"
#include "platform/device/device_services.h"
#include "scenes/ads_objects.h"
#include "scenes/navigation/navigation_scenes.h"

namespace nav_test {

inline void buildStandInMain(engine::World& w) {
  auto& canvas = engine::ui::makeCanvas(w, "MainCanvas");
  auto& play = engine::ui::makeButton(canvas.gameObject(), "Play", engine::ui::Layout::centered({300, 100}), "PLAY");
  play.onClick.addListener([](engine::Button& b) { b.world().loadScene("ModeSelection"); });
}

struct NavigationGame {
  bool withAds = false;
  scenes::data::AdSceneData ads = ads_test::testData();
  platform::LocalDateTime clock{2024, 6, 15, 12, 0, 0};
  engine::RuntimeOptions options = engine::Harness::headlessInMemory();
  std::unique_ptr<engine::Harness> h;

  // Fresh statics, a fresh world, and the boot scene loaded (and its first frame run).
  engine::Harness& start() {
    game::LoadingScript::Loading_Index = 0;
    game::levelselection::selectedLevel = 0;
    engine::SceneList list;
    list.add("Boot", [this](engine::World& w) {
      if (withAds) scenes::addAdObjects(w, ads);
    });
    list.add("Main", buildStandInMain);
    list.add("ModeSelection", scenes::buildModeSelectionScene);
    list.add("LevelSelction", scenes::buildLevelSelectionScene);
    list.add("FreeMode", [](engine::World& w) { w.createObject("FreeModeRoot"); });
    list.add("LevelSelctionImpossibe", scenes::buildLevelSelectionStuntScene);
    list.add("LevelsScene", [](engine::World& w) { w.createObject("LevelsRoot"); });
    list.add("ImpossibleStunts", [](engine::World& w) { w.createObject("StuntsRoot"); });
    h = std::make_unique<engine::Harness>(std::move(list), options);
    auto device = std::make_shared<platform::DeviceServices>();
    device->setClock([this] { return clock; });
    h->world().setService(device);
    h->load("Boot");
    h->frames(1);
    return *h;
  }

  // Loads a scene and runs its first frame (Start).
  void open(std::string_view scene) {
    ASSERT_TRUE(h->load(scene)) << scene;
    h->frames(1);
  }

  engine::PrefStore& prefs() { return h->prefs(); }
  engine::World& world() { return h->world(); }
  platform::SimulatedAdNetwork& admob() { return platform::mobileAdsSdk(world())->network(); }
  bool fullScreenAdShown() {
    return admob().screen().fullScreen.has_value() || platform::tamselSdk(world())->network().screen().fullScreen.has_value();
  }
  std::vector<std::string> visibleBanners() {
    std::vector<std::string> units;
    for (const auto& b : admob().screen().banners)
      if (b.visible) units.push_back(b.adUnit);
    std::sort(units.begin(), units.end());
    return units;
  }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (auto& l : h->takeLog())
      if (l.error) out.push_back(std::move(l.text));
    return out;
  }
  bool interactable(const std::string& button) {
    engine::SceneObject* o = world().find(button);
    return o != nullptr && o->getComponent<engine::Button>()->interactable();
  }
  float stripPosition() {
    engine::SceneObject* o = world().find("container");
    return o == nullptr ? 0.0f : o->getComponent<engine::RectTransform>()->anchoredPosition().x;
  }
};

}  // namespace nav_test
