#pragma once
// A small garage for the upgrade tests: a MainMenuController with the texts, bars, hints and
// panels the upgrade steps touch, an Upgrader and an UpgradeLevelInc with five level images per
// stat and car, and the four stat buttons wired as the upgrade screen wires them (level bars
// first, then the step). The profile starts with the first-run stats.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/upgrade_level_inc.h"
#include "game/garage/upgrader.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"

namespace upgrade_test {

namespace keys = game::profile;
inline constexpr std::array<const char*, 4> kStatButtons{"speed", "nitro", "accelarator", "steering"};

template <class T>
engine::Handle<T> made(engine::World& w, const std::string& name, bool active = true) {
  engine::SceneObject& o = w.createObject(name);
  o.setActive(active);
  return o.addComponent<T>().template handle<T>();
}

inline void buildUpgradeScene(engine::World& w) {
  auto& menu = w.createObject("menu").addComponent<game::MainMenuController>();
  for (int i = 0; i < 9; ++i) menu.TutStates.push_back(made<engine::Image>(w, "TutStates" + std::to_string(i), false));
  for (int v = 0; v < keys::kVehicleCount; ++v) {
    const std::string n = std::to_string(v);
    for (auto* list : {&menu.speedText, &menu.speedCoinsText, &menu.nitroText, &menu.nitroCoinsText, &menu.accelText,
                       &menu.accelCoinsText, &menu.steeringText, &menu.steeringCoinsText})
      list->push_back(made<engine::Text>(w, "text" + n));
    for (auto* list : {&menu.speedProperty, &menu.nitroProperty, &menu.accelProperty, &menu.strProperty})
      list->push_back(made<engine::Image>(w, "property" + n));
  }
  menu.upGradedPanel = w.createObject("upGradedPanel").handle();
  menu.lowBalancePanel = w.createObject("lowBalancePanel").handle();
  menu.upGradedPanel->setActive(false);
  menu.lowBalancePanel->setActive(false);

  auto& up = w.createObject("upgrader").addComponent<game::Upgrader>();
  for (int v = 0; v < keys::kVehicleCount; ++v)
    for (auto* bars : {&up.speedFillBar, &up.nitroFillBar, &up.accelFillBar, &up.strFillBar})
      bars->push_back(made<engine::Image>(w, "fill"));
  auto& levels = w.createObject("levels").addComponent<game::UpgradeLevelInc>();
  game::UpgradeLevelInc::Bars* all[] = {
      &levels.speedLevel0, &levels.speedLevel1, &levels.speedLevel2, &levels.speedLevel3, &levels.speedLevel4,
      &levels.speedLevel5, &levels.speedLevel6, &levels.speedLevel7, &levels.speedLevel8, &levels.speedLevel9,
      &levels.nitroLevel0, &levels.nitroLevel1, &levels.nitroLevel2, &levels.nitroLevel3, &levels.nitroLevel4,
      &levels.nitroLevel5, &levels.nitroLevel6, &levels.nitroLevel7, &levels.nitroLevel8, &levels.nitroLevel9,
      &levels.accelLevel0, &levels.accelLevel1, &levels.accelLevel2, &levels.accelLevel3, &levels.accelLevel4,
      &levels.accelLevel5, &levels.accelLevel6, &levels.accelLevel7, &levels.accelLevel8, &levels.accelLevel9,
      &levels.strLevel0, &levels.strLevel1, &levels.strLevel2, &levels.strLevel3, &levels.strLevel4,
      &levels.strLevel5, &levels.strLevel6, &levels.strLevel7, &levels.strLevel8, &levels.strLevel9};
  for (auto* bars : all)
    for (int k = 0; k < 5; ++k) bars->push_back(made<engine::Image>(w, "level", false));

  using Click = void (game::UpgradeLevelInc::*)(int);
  constexpr std::array<Click, 4> kClicks{&game::UpgradeLevelInc::SpeedClick, &game::UpgradeLevelInc::NitroClick,
                                         &game::UpgradeLevelInc::AccelClick, &game::UpgradeLevelInc::StrClick};
  for (std::size_t s = 0; s < kStatButtons.size(); ++s) {
    auto& b = w.createObject(kStatButtons[s]).addComponent<engine::Button>();
    const auto levelsH = levels.handle<game::UpgradeLevelInc>();
    const auto upH = up.handle<game::Upgrader>();
    b.onClick.addListener([levelsH, upH, click = kClicks[s]](engine::Button& bt) {
      const game::MainMenuController* m = game::MainMenuController::instance.get();
      if (game::UpgradeLevelInc* l = levelsH.get()) (l->*click)(m != nullptr ? m->count : -1);
      if (game::Upgrader* u = upH.get()) u->ButtonClick(bt);
    });
  }
}

class UpgradeGame {
 public:
  explicit UpgradeGame(int balance = 0) : h(scenes()) {
    const auto stats = game::defaultVehicleStatsBlock();
    game::profile::writeEachIfMissing(h.prefs(), stats);
    game::profile::writeFirstRunTotals(h.prefs());  // before the balance: the group would overwrite it
    h.prefs().setInt(keys::kEarn, balance);
    EXPECT_TRUE(h.load("Up"));
    h.frames(1);
  }
  game::MainMenuController& menu() { return *game::MainMenuController::instance.get(); }
  game::Upgrader& upgrader() { return *game::Upgrader::instance.get(); }
  game::UpgradeLevelInc& levels() { return *h.world().find("levels")->getComponent<game::UpgradeLevelInc>(); }
  engine::PrefStore& prefs() { return h.prefs(); }
  bool shown(const engine::Handle<engine::SceneObject>& o) { return o->activeSelf(); }
  bool hint(int i) { return menu().TutStates[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  // The index of the one level image shown, or -1 when not exactly one is.
  static int shownLevel(const game::UpgradeLevelInc::Bars& bars) {
    int found = -1;
    for (std::size_t k = 0; k < bars.size(); ++k)
      if (bars[k]->gameObject().activeSelf()) {
        if (found >= 0) return -1;
        found = static_cast<int>(k);
      }
    return found;
  }

  engine::Harness h;

 private:
  static engine::SceneList scenes() {
    engine::SceneList list;
    list.add("Up", buildUpgradeScene);
    return list;
  }
};

}  // namespace upgrade_test
