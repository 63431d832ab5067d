#pragma once
// The live paint preview: binds the browsed car's picker to that car's painted parts and
// repaints them on every picker change.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_event.h"
#include "game/garage/array_2d.h"

namespace engine {
class MeshRenderer;
}
namespace platform {
class ColorPicker;
}

namespace game {

class ColorPickerTester : public engine::Component {
 public:
  std::vector<Array2D> colorSections;  // by vehicle
  std::vector<engine::Handle<engine::MeshRenderer>> currentRenderes;
  std::vector<int> currentMatNumber;
  engine::Handle<platform::ColorPicker> picker;

  void ColorSectionNumber(int num);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void repaint();
  engine::ListenerId listener_ = 0;
};

}  // namespace game
