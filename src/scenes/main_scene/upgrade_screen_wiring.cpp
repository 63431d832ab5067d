#include "scenes/main_scene/upgrade_screen_wiring.h"

#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/garage/color_picker_tester.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/upgrade_level_inc.h"
#include "game/garage/upgrader.h"
#include "platform/colorpicker/color_picker.h"

namespace scenes {

namespace {

using game::MainMenuController;
using game::UpgradeLevelInc;
using Bars = UpgradeLevelInc::Bars;

using LevelClick = void (UpgradeLevelInc::*)(int);
constexpr std::array<LevelClick, 4> kLevelClicks{&UpgradeLevelInc::SpeedClick, &UpgradeLevelInc::NitroClick,
                                                 &UpgradeLevelInc::AccelClick, &UpgradeLevelInc::StrClick};

// The level-bar fields by stat, then vehicle.
const std::array<std::array<Bars UpgradeLevelInc::*, 10>, 4> kLevelFields{{
    {&UpgradeLevelInc::speedLevel0, &UpgradeLevelInc::speedLevel1, &UpgradeLevelInc::speedLevel2, &UpgradeLevelInc::speedLevel3,
     &UpgradeLevelInc::speedLevel4, &UpgradeLevelInc::speedLevel5, &UpgradeLevelInc::speedLevel6, &UpgradeLevelInc::speedLevel7,
     &UpgradeLevelInc::speedLevel8, &UpgradeLevelInc::speedLevel9},
    {&UpgradeLevelInc::nitroLevel0, &UpgradeLevelInc::nitroLevel1, &UpgradeLevelInc::nitroLevel2, &UpgradeLevelInc::nitroLevel3,
     &UpgradeLevelInc::nitroLevel4, &UpgradeLevelInc::nitroLevel5, &UpgradeLevelInc::nitroLevel6, &UpgradeLevelInc::nitroLevel7,
     &UpgradeLevelInc::nitroLevel8, &UpgradeLevelInc::nitroLevel9},
    {&UpgradeLevelInc::accelLevel0, &UpgradeLevelInc::accelLevel1, &UpgradeLevelInc::accelLevel2, &UpgradeLevelInc::accelLevel3,
     &UpgradeLevelInc::accelLevel4, &UpgradeLevelInc::accelLevel5, &UpgradeLevelInc::accelLevel6, &UpgradeLevelInc::accelLevel7,
     &UpgradeLevelInc::accelLevel8, &UpgradeLevelInc::accelLevel9},
    {&UpgradeLevelInc::strLevel0, &UpgradeLevelInc::strLevel1, &UpgradeLevelInc::strLevel2, &UpgradeLevelInc::strLevel3,
     &UpgradeLevelInc::strLevel4, &UpgradeLevelInc::strLevel5, &UpgradeLevelInc::strLevel6, &UpgradeLevelInc::strLevel7,
     &UpgradeLevelInc::strLevel8, &UpgradeLevelInc::strLevel9},
}};

using PanelTexts = std::vector<engine::Handle<engine::Text>> MainMenuController::*;
constexpr std::array<PanelTexts, 4> kPriceTexts{&MainMenuController::speedCoinsText, &MainMenuController::nitroCoinsText,
                                                &MainMenuController::accelCoinsText, &MainMenuController::steeringCoinsText};
using PanelBars = std::vector<engine::Handle<engine::Image>> game::Upgrader::*;
constexpr std::array<PanelBars, 4> kFillBars{&game::Upgrader::speedFillBar, &game::Upgrader::nitroFillBar,
                                             &game::Upgrader::accelFillBar, &game::Upgrader::strFillBar};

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
  if (v < 0 || static_cast<std::size_t>(v) >= testers.size()) return;
  game::ColorPickerTester* tester = testers[static_cast<std::size_t>(v)].get();
  engine::SceneObject* car = menu.instantiatedCar.get();
  engine::SceneObject* body = car != nullptr ? car->transform().find("Body") : nullptr;
  auto* paint = body != nullptr ? body->getComponent<engine::MeshRenderer>() : nullptr;
  if (tester == nullptr || paint == nullptr) return;
  game::Array2D& section = tester->colorSections[static_cast<std::size_t>(v)];
  section.pickerRenderer = {paint->handle<engine::MeshRenderer>()};
  section._materialNumbers = {0};
  tester->ColorSectionNumber(v);
  if (platform::ColorPicker* picker = tester->picker.get()) {
    const engine::Rgba c = paint->material.color;
    picker->setCurrentColor({c.r, c.g, c.b, c.a});
  }
}

}  // namespace

void wireUpgradeScreen(MainMenuController& c, const UpgradeScreenUi& s, const GarageUi& g) {
  engine::SceneObject& root = *s.upgradeParent.get();
  auto& upgrader = root.world().createObject("Upgrader").addComponent<game::Upgrader>();
  auto& levels = root.world().createObject("UpgradeLevelInc").addComponent<UpgradeLevelInc>();
  const auto upgraderH = upgrader.handle<game::Upgrader>();
  const auto levelsH = levels.handle<UpgradeLevelInc>();
  const engine::Handle<MainMenuController> menuH = c.handle<MainMenuController>();
  std::vector<engine::Handle<game::ColorPickerTester>> testers;

  for (std::size_t v = 0; v < s.panels.size(); ++v) {
    const UpgradePanelUi& panel = s.panels[v];
    c.upgradePanel.push_back(panel.panel);
    c.colorPickerList.push_back(panel.paint.picker);
    for (std::size_t st = 0; st < panel.stats.size(); ++st) {
      const UpgradeStatUi& row = panel.stats[st];
      (c.*kPriceTexts[st]).push_back(row.price);
      (upgrader.*kFillBars[st]).push_back(row.fill);
      if (v < kLevelFields[st].size()) levels.*kLevelFields[st][v] = row.levels;
      if (engine::Button* b = row.buy.get())
        b->onClick.addListener([levelsH, upgraderH, click = kLevelClicks[st], vehicle = static_cast<int>(v)](engine::Button& pressed) {
          if (UpgradeLevelInc* l = levelsH.get()) (l->*click)(vehicle);
          if (game::Upgrader* u = upgraderH.get()) u->ButtonClick(pressed);
        });
    }
    auto& tester = panel.panel->addComponent<game::ColorPickerTester>();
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
