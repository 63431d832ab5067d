#pragma once
// The simple car selection screen's UI: on "SelectionCanvas" each car's property panel
// ("properties" + v, with its name "SelectionName" + v), the back button "Back", the title, the
// coin counter "totalCoins", the arrows "leftArrow" and "rightArow", the choose/buy button
// "nextbtn", "Next" (SKIP), the price label "priceLabel" ("priceText") and the padlock "_lock";
// on "SelectionPanels" the confirmation "UnlockPanel" ("UnlockYes", "UnlockNo") and the refusal
// "lockPanel" ("LockOk"). Panels, price label and padlock start hidden.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "scenes/main_scene/garage_ui.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes {

struct VehicalSelectionUi {
  GarageUi stats;  // only its stats: the panels' bars and range texts
  std::vector<engine::Handle<engine::SceneObject>> properties;  // by vehicle
  engine::Handle<engine::Text> totalCoins, priceText, buyCaption;
  engine::Handle<engine::SceneObject> priceLabel, _lock, UnlockPanel, lockPanel;
  engine::Handle<engine::Button> back, leftArrow, rightArow, nextbtn, next, unlockYes, unlockNo, lockOk;
};

// carNames: the shown cars' names, by vehicle; one panel each.
VehicalSelectionUi buildVehicalSelectionUi(engine::World& world, const std::vector<std::string>& carNames);

}  // namespace scenes
