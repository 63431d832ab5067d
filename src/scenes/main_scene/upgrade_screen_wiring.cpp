/*
 * Connects the built upgrade screen to the components that run it. One pass over the cars appends
 * their widgets to the controller's and the upgrader's lists, gives each buy button its stat and
 * car, and puts a paint preview on each card. The paint preview is bound to the real car only when
 * Upgrade is pressed, because the car on the stand changes with browsing. Listeners hold handles
 * and look their target up at each press, so they do nothing once it is gone.
 */
#include "scenes/main_scene/upgrade_screen_wiring.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/garage/color_picker_tester.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/stat_fields.h"
#include "game/garage/upgrade_level_inc.h"
#include "game/garage/upgrader.h"
#include "game/scene_refs/object_names.h"
#include "platform/colorpicker/color_picker.h"

namespace scenes {

namespace {

using game::MainMenuController;
using game::UpgradeLevelInc;

void hideOn(const engine::Handle<engine::Button>& button, engine::Handle<engine::SceneObject> panel) {
  if (engine::Button* b = button.get())
    b->onClick.addListener([panel](engine::Button&) {
      if (engine::SceneObject* p = panel.get()) p->setActive(false);
    });
}

// The car on the stand is remade on every browse: point the browsed car's preview at its body
// and start the picker from the body's paint.
void bindPaintToStandCar(MainMenuController& menu, const std::vector<engine::Handle<game::ColorPickerTester>>& testers) {
  const int v = menu.count;
  // The sign is tested before the cast, since -1 as size_t would become a huge index.
  if (v < 0 || static_cast<std::size_t>(v) >= testers.size()) return;
  game::ColorPickerTester* tester = testers[static_cast<std::size_t>(v)].get();
  engine::SceneObject* car = menu.instantiatedCar.get();
  engine::SceneObject* body = car != nullptr ? car->transform().find(game::names::kCarBody) : nullptr;
  auto* paint = body != nullptr ? body->getComponent<engine::MeshRenderer>() : nullptr;
  if (tester == nullptr || paint == nullptr) return;
  // The index is in range because each tester gets one section per panel, and there is one tester
  // per panel.
  game::Array2D& section = tester->colorSections[static_cast<std::size_t>(v)];
  // Assigned, not appended: the renderer from an earlier browse belongs to a car that has since
  // been replaced.
  section.pickerRenderer = {paint->handle<engine::MeshRenderer>()};
  section._materialNumbers = {0};
  tester->ColorSectionNumber(v);
  if (platform::ColorPicker* picker = tester->picker.get()) {
    // Without a picker the section is still bound and only this starting colour is skipped.
    const engine::Rgba c = paint->material.color;
    picker->setCurrentColor({c.r, c.g, c.b, c.a});
  }
}

}  // namespace

void wireUpgradeScreen(MainMenuController& c, const UpgradeScreenUi& s, const GarageUi& g) {
  // The screen must already be built and still alive, as this handle is used without a check.
  engine::SceneObject& root = *s.upgradeParent.get();
  // Both components go on objects of their own outside the screen, so hiding the screen leaves
  // them active.
  auto& upgrader = root.world().createObject("Upgrader").addComponent<game::Upgrader>();
  auto& levels = root.world().createObject("UpgradeLevelInc").addComponent<UpgradeLevelInc>();
  const auto upgraderH = upgrader.handle<game::Upgrader>();
  const engine::Handle<MainMenuController> menuH = c.handle<MainMenuController>();
  std::vector<engine::Handle<game::ColorPickerTester>> testers;

  // The lists only grow, and their index is the car number, so this wiring must run once per
  // controller.
  for (std::size_t v = 0; v < s.panels.size(); ++v) {
    const UpgradePanelUi& panel = s.panels[v];
    c.upgradePanel.push_back(panel.panel);
    c.colorPickerList.push_back(panel.paint.picker);
    c.speedFigureText.push_back(panel.stats[0].figure);
    c.accelFigureText.push_back(panel.stats[2].figure);
    for (std::size_t st = 0; st < panel.stats.size(); ++st) {
      const UpgradeStatUi& row = panel.stats[st];
      // One stat index selects the row, its fields and its level bars. The fields are member
      // pointers: the price text goes to the controller's list and the fill bar to the upgrader's.
      const game::garage::StatFields& fields = game::garage::statFields()[st];
      (c.*fields.coinsText).push_back(row.price);
      (upgrader.*fields.fillBar).push_back(row.fill);
      if (UpgradeLevelInc::Bars* bars = levels.levelBars(static_cast<int>(st), static_cast<int>(v))) *bars = row.levels;
      if (engine::Button* b = row.buy.get())
        b->onClick.addListener([upgraderH, stat = fields.stat, vehicle = static_cast<int>(v)](engine::Button&) {
          if (game::Upgrader* u = upgraderH.get()) u->Upgrade(stat, vehicle);
        });
    }
    auto& tester = panel.panel->addComponent<game::ColorPickerTester>();
    // Sized for all cars, so that the car number can index any tester; with three cars, the tester
    // of car 2 uses section 2 of three.
    tester.colorSections.resize(s.panels.size());
    testers.push_back(tester.handle<game::ColorPickerTester>());
  }
  c.upgradeParent = s.upgradeParent;
  c.upgradeParentPanel = s.upgradeParentPanel;
  c.upGradedPanel = s.upGradedPanel;
  c.lowBalancePanel = s.lowBalancePanel;
  c.simpleExit = g.back;
  c.ExitUpgradePanel = s.exitUpgradePanel;
  c.ExitUpgradeMain = s.upgradeExit;

  for (const auto& close : {s.exitUpgradePanel, s.upgradeExit})
    if (engine::Button* b = close.get())
      b->onClick.addListener([menuH](engine::Button& pressed) {
        if (MainMenuController* m = menuH.get()) m->ButtonClick(pressed);
      });
  if (engine::SceneObject* upgrade = g.upgradeBtn.get())
    if (auto* b = upgrade->getComponent<engine::Button>())
      b->onClick.addListener([menuH, testers](engine::Button&) {
        if (MainMenuController* m = menuH.get()) bindPaintToStandCar(*m, testers);
      });
  hideOn(s.upgradedOk, s.upGradedPanel);
  hideOn(s.lowBalanceOk, s.lowBalancePanel);
}

}  // namespace scenes
