/*
 * Connects the browsed car's colour picker to its paint. Start takes the picker and vehicle index
 * from the menu, so the menu instance must exist by then; afterwards each picker change runs
 * repaint over the selected renderers.
 */
#include "game/garage/color_picker_tester.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "platform/colorpicker/color_picker.h"

namespace game {

void ColorPickerTester::ColorSectionNumber(int num) {
  // An index with no section keeps the previous selection.
  if (num < 0 || static_cast<std::size_t>(num) >= colorSections.size()) return;
  currentRenderes = colorSections[static_cast<std::size_t>(num)].pickerRenderer;
  currentMatNumber = colorSections[static_cast<std::size_t>(num)]._materialNumbers;
}

void ColorPickerTester::Start() {
  const MainMenuController* menu = MainMenuController::instance.get();
  if (menu == nullptr) return;
  picker = garage::at(menu->colorPickerList, menu->count);
  ColorSectionNumber(menu->count);
  platform::ColorPicker* p = picker.get();
  if (p == nullptr) return;
  if (!currentRenderes.empty())
    if (const engine::MeshRenderer* first = currentRenderes[0].get()) {
      const engine::Rgba c = first->material.color;
      // The picker takes the car's present colour before the listener is added, so this first
      // setting does not repaint the car.
      p->setCurrentColor({c.r, c.g, c.b, c.a});
    }
  listener_ = p->onValueChanged.addListener([this](engine::Color) { repaint(); });
}

void ColorPickerTester::OnDestroy() {
  if (platform::ColorPicker* p = picker.get()) p->onValueChanged.removeListener(listener_);
}

void ColorPickerTester::repaint() {
  const platform::ColorPicker* p = picker.get();
  if (p == nullptr) return;
  // A renderer without a slot number counts as slot 0: with three renderers and numbers {0, 1},
  // the first and third are painted.
  for (std::size_t i = 0; i < currentRenderes.size(); ++i) {
    // One material per renderer: only slot 0 exists.
    if (i < currentMatNumber.size() && currentMatNumber[i] != 0) continue;
    if (engine::MeshRenderer* r = currentRenderes[i].get()) r->material.color = {p->R(), p->G(), p->B(), p->A()};
  }
}

}  // namespace game
