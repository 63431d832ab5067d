#pragma once
// The Options screen: one row per setting (display, graphics details, menu size), each a button
// that steps to the setting's next choice, shows it at once and saves it in the settings file.
// Reached from the settings panel ("Options"); "OptionsBack" closes it, "Controls" opens the
// rebinding screen (controls_menu.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class SceneObject;
class Text;
struct PlayerSettings;
}  // namespace engine

namespace game {

// One row: the button's object name, its caption, the choices as shown, and how the settings
// read and take a choice by its index.
struct OptionRow {
  const char* name;
  const char* caption;
  std::vector<std::string> choices;
  std::function<int(const engine::PlayerSettings&)> current;
  std::function<void(engine::PlayerSettings&, int)> choose;
};
const std::vector<OptionRow>& optionRows();

class OptionsMenu : public engine::Component {
 public:
  struct Row {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> value;
  };
  std::vector<Row> rows;  // in the order of optionRows()
  engine::Handle<engine::SceneObject> optionsPanel;
  engine::Handle<engine::SceneObject> controlsPanel;

  // The buttons of the panels, by object name.
  void ButtonClick(engine::Button& button);
  // Steps row i to its next choice and saves it.
  void step(std::size_t row);
  void refresh();

 protected:
  void Awake() override;
};

}  // namespace game
