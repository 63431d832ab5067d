#pragma once
// The rebinding screen: a row per driving action with two key cells and two pad cells. A cell
// pressed waits for the next key (or pad button or trigger) and binds it; Esc or "BindCancel"
// gives up, Backspace or Delete empties the cell, and nothing pressed for a few seconds gives up
// too (a pad has no spare button to cancel with). A key another action has stays with it, and
// the screen says so. "ControlsReset" brings every default back. Changes are saved at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ControlsMenu : public engine::Component {
 public:
  struct Cell {
    std::string action;
    bool pad = false;
    int slot = 0;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> text;
  };
  std::vector<Cell> cells;
  engine::Handle<engine::SceneObject> bindPanel;  // "press a key" over the screen
  engine::Handle<engine::Text> bindPrompt;
  engine::Handle<engine::Text> message;           // what the last change did

  static constexpr double kCaptureSeconds = 6;

  // "BindCancel", "ControlsReset", and the cells by index.
  void ButtonClick(engine::Button& button);
  void startCapture(std::size_t cell);
  void cancelCapture();
  void resetToDefaults();
  void refresh();
  bool capturing() const { return capturing_ >= 0; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void finish(const std::string& text);

  int capturing_ = -1;
  std::uint64_t startedFrame_ = 0;
  double waited_ = 0;
};

}  // namespace game
