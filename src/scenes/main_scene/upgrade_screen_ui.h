#pragma once
// The garage's upgrade screen: "upgradeParent" holding the backdrop "upgradeParentPanel", one
// panel per car ("upgradePanel" + v: a row per stat with its caption, the five level images
// "speedLevel" + v + "_" + k ..., the property bar "speedFillBar" + v ..., the price
// "speedCoinsText" + v ... and the buy button named after the stat: "speed", "nitro",
// "accelarator", "steering"), the close buttons "ExitUpgradePanel" (the corner cross) and
// "UpgradeExit" (DONE), each car's paint picker, and the panels "upGradedPanel" ("UpgradedOK")
// and "lowBalancePanel" ("LowBalanceOK").
#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "scenes/main_scene/paint_picker_ui.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace scenes {

inline constexpr int kLevelImages = 5;  // levels 0..4

struct UpgradeStatUi {
  engine::Handle<engine::Button> buy;
  engine::Handle<engine::Text> price;
  engine::Handle<engine::Image> fill;
  std::vector<engine::Handle<engine::Image>> levels;  // element k shows level k
  engine::Handle<engine::Text> figure;  // "speedFigureText" + v, "accelFigureText" + v; empty for the others
};

struct UpgradePanelUi {
  engine::Handle<engine::SceneObject> panel;
  std::array<UpgradeStatUi, 4> stats;  // speed, nitro, accel, steering
  PaintPickerUi paint;
};

struct UpgradeScreenUi {
  engine::Handle<engine::SceneObject> upgradeParent, upgradeParentPanel, upGradedPanel, lowBalancePanel;
  std::vector<UpgradePanelUi> panels;  // by vehicle
  engine::Handle<engine::Button> exitUpgradePanel, upgradeExit, upgradedOk, lowBalanceOk;
};

// panels: the canvas drawn above the garage.
UpgradeScreenUi buildUpgradeScreenUi(engine::SceneObject& panels, int cars);

}  // namespace scenes
