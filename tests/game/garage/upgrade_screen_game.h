/*
 * Builds a scene in code and drives it through its buttons. UpgradeGame writes the profile into
 * the harness's preferences, loads the scene "Up" through buildUpgradeScene and runs one frame; a
 * test then presses a stat's button, whose listener reads the browsed car from
 * MainMenuController::instance and hands it to Upgrader::Upgrade. Results are read back from the
 * preferences and from the handles stored in the menu, the Upgrader and the UpgradeLevelInc. The
 * preferences have to be written before the load, because the components read them as they start.
 */
#pragma once
// A small garage for the upgrade tests: a MainMenuController with the texts, bars, hints and
// panels the upgrade steps touch, an Upgrader and an UpgradeLevelInc with five level images per
// stat and car, and one button per stat that upgrades the browsed car, as the browsed car's
// panel does. The profile starts with the first-run stats.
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
#include "game/garage/stat_fields.h"
#include "game/garage/upgrade_level_inc.h"
#include "game/garage/upgrader.h"
#include "game/profile/first_run.h"
#include "game/profile/profile_keys.h"

namespace upgrade_test {

namespace keys = game::profile;

template <class T>
engine::Handle<T> made(engine::World& w, const std::string& name, bool active = true) {
  // The active flag is set before the component is added, so an object made with false is already
  // inactive when its component arrives.
  engine::SceneObject& o = w.createObject(name);
  o.setActive(active);
  return o.addComponent<T>().template handle<T>();
}

inline void buildUpgradeScene(engine::World& w) {
  auto& menu = w.createObject("menu").addComponent<game::MainMenuController>();
  for (int i = 0; i < 9; ++i) menu.TutStates.push_back(made<engine::Image>(w, "TutStates" + std::to_string(i), false));
  for (int v = 0; v < keys::kVehicleCount; ++v) {
    const std::string n = std::to_string(v);
    for (const game::garage::StatFields& f : game::garage::statFields()) {
      // StatFields holds pointers to members, so one loop fills the lists of each stat; the
      // position in a list is the vehicle index, which is why one entry is pushed per pass of v.
      for (auto* list : {&(menu.*f.rangeText), &(menu.*f.coinsText)}) list->push_back(made<engine::Text>(w, "text" + n));
      (menu.*f.property).push_back(made<engine::Image>(w, "property" + n));
    }
    for (auto* list : {&menu.figuresText, &menu.speedFigureText, &menu.accelFigureText})
      list->push_back(made<engine::Text>(w, "figure" + n));
  }
  menu.upGradedPanel = w.createObject("upGradedPanel").handle();
  menu.lowBalancePanel = w.createObject("lowBalancePanel").handle();
  menu.upGradedPanel->setActive(false);
  menu.lowBalancePanel->setActive(false);

  auto& up = w.createObject("upgrader").addComponent<game::Upgrader>();
  auto& levels = w.createObject("levels").addComponent<game::UpgradeLevelInc>();
  const auto upH = up.handle<game::Upgrader>();
  const auto& fields = game::garage::statFields();
  // s serves both as the row in statFields and as the stat number given to levelBars, so the two
  // orders have to agree.
  for (std::size_t s = 0; s < fields.size(); ++s) {
    for (int v = 0; v < keys::kVehicleCount; ++v) {
      (up.*fields[s].fillBar).push_back(made<engine::Image>(w, "fill"));
      game::UpgradeLevelInc::Bars* bars = levels.levelBars(static_cast<int>(s), v);
      for (int k = 0; k < 5; ++k) bars->push_back(made<engine::Image>(w, "level", false));
    }
    auto& b = w.createObject(std::string(fields[s].buyButton)).addComponent<engine::Button>();
    // The car is read at the press, not when the scene is built, so a test can change menu().count
    // between presses; without a menu the car is -1, which Upgrade ignores.
    b.onClick.addListener([upH, stat = fields[s].stat](engine::Button&) {
      const game::MainMenuController* m = game::MainMenuController::instance.get();
      if (game::Upgrader* u = upH.get()) u->Upgrade(stat, m != nullptr ? m->count : -1);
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
  // Valid only after the load, since the menu's instance is dereferenced without a null check.
  game::MainMenuController& menu() { return *game::MainMenuController::instance.get(); }
  game::Upgrader& upgrader() { return *h.world().find("upgrader")->getComponent<game::Upgrader>(); }
  game::UpgradeLevelInc& levels() { return *h.world().find("levels")->getComponent<game::UpgradeLevelInc>(); }
  engine::PrefStore& prefs() { return h.prefs(); }
  bool shown(const engine::Handle<engine::SceneObject>& o) { return o->activeSelf(); }
  bool hint(int i) { return menu().TutStates[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  // The index of the one level image shown, or -1 when not exactly one is.
  static int shownLevel(const game::UpgradeLevelInc::Bars& bars) {
    // found keeps the first shown index: with only image 2 active the result is 2, with 1 and 3
    // active the second hit returns -1, the same as none shown.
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
