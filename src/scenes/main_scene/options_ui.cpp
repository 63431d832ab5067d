/*
 * Builds the options and key-rebinding screens and connects their buttons to two menu components
 * that live on one holder object. For each setting or binding the widgets come first, then their
 * handles go into the menu's list, and then the button's clicks are routed to that menu's
 * ButtonClick. The options card has to be built before the controls card, because building it
 * overwrites a handle that the controls card then fills with the real panel.
 */
#include "scenes/main_scene/options_ui.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/options/controls_menu.h"
#include "game/options/options_menu.h"
#include "engine/ui/rect_transform.h"
#include "platform/sprites/sprite_library.h"
#include "platform/vehicle/driving_bindings.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {

namespace ui = engine::ui;
using engine::SceneObject;
using engine::ui::Layout;
using namespace kit::palette;
namespace sprites = platform::sprites;

namespace {

const kit::ModalLook kWithBanner = kit::menuPanelLook({kit::AdSlot::Banner});

template <class Menu>
void onClick(engine::Button& b, Menu& menu) {
  // The listener keeps a handle and looks the menu up on each press, so a press after the menu is
  // gone does nothing. Many buttons share this one entry point, which is why the pressed button is
  // passed on.
  b.onClick.addListener([h = menu.template handle<Menu>()](engine::Button& pressed) {
    if (Menu* m = h.get()) m->ButtonClick(pressed);
  });
}

// A wide button: the caption at its left, the value ("<name>Value") at its right.
engine::Button& settingRow(SceneObject& card, const game::OptionRow& row, Layout layout, engine::Handle<engine::Text>& value) {
  // The button's own caption stays empty because two child labels carry the text. Only the value
  // label is handed back to the caller, through the reference parameter.
  engine::Button& b = ui::makeButton(card, row.name, layout, "", kit::buttonStyle(kSteel, 16, 26));
  kit::label(b.gameObject(), std::string(row.name) + "Caption", Layout::fill(18), row.caption, 24, kSoft, true,
             engine::TextAlignment::MiddleLeft);
  engine::Text& v = kit::label(b.gameObject(), std::string(row.name) + "Value", Layout::fill(18), "", 26, kGold, true,
                               engine::TextAlignment::MiddleRight);
  value = v.handle<engine::Text>();
  return b;
}

void optionsPanel(SceneObject& panels, engine::Button& open, game::OptionsMenu& menu,
                  engine::Handle<engine::SceneObject>& controlsPanel) {
  SceneObject& card = kit::modal(panels, "OptionsPanel", {1000, 620}, "OPTIONS", kWithBanner);
  menu.optionsPanel = kit::panelOf(card);
  // Empty at this point; controlsPanel() stores the real panel here afterwards.
  menu.controlsPanel = controlsPanel;
  kit::label(card, "DisplayCaption", Layout::at({0.5f, 1}, {440, 36}, {-240, -92}), "DISPLAY", 26, kGold);
  kit::label(card, "GraphicsCaption", Layout::at({0.5f, 1}, {440, 36}, {240, -92}), "GRAPHICS AND CAMERA", 26, kGold);
  const auto& rows = game::optionRows();
  constexpr std::size_t kLeftColumn = 5;  // display rows and the menu size, then the details and the camera
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool left = i < kLeftColumn;
    // Both columns start at -134 and step down by 78: row 4 is at -446 on the left, row 5 is back
    // at -134 on the right and row 6 is at -212.
    const float y = -134 - 78.0f * static_cast<float>(left ? i : i - kLeftColumn);
    game::OptionsMenu::Row r;
    engine::Button& b = settingRow(card, rows[i], Layout::at({0.5f, 1}, {440, 64}, {left ? -240.0f : 240.0f, y}), r.value);
    r.button = b.handle<engine::Button>();
    // The push stores a copy, so both handles must be set before it. The list keeps the order of
    // optionRows().
    menu.rows.push_back(r);
    onClick(b, menu);
  }
  engine::Button& controls =
      kit::textButton(card, "Controls", Layout::at({0.5f, 0}, {440, 64}, {0, 26}), "CONTROLS", kBlue, 28);
  onClick(controls, menu);
  engine::Button& back = kit::iconButton(card, "OptionsBack", Layout::at({1, 1}, {64, 64}, {20, 20}), sprites::close(), kRed);
  onClick(back, menu);
  onClick(open, menu);
}

void controlsPanel(SceneObject& panels, game::ControlsMenu& menu, game::OptionsMenu& options) {
  SceneObject& card = kit::modal(panels, "ControlsPanel", {1100, 640}, "CONTROLS", kWithBanner);
  // Replaces the empty handle that optionsPanel() left.
  options.controlsPanel = kit::panelOf(card);
  const char* heads[] = {"KEY", "KEY", "PAD", "PAD"};
  // The columns fall at x = -125, 60, 245 and 430; with cells 170 wide that leaves gaps of 15.
  constexpr float kFirstCell = -125, kCellPitch = 185, kTop = -92, kRowPitch = 45;
  for (int c = 0; c < 4; ++c)
    kit::label(card, std::string("ControlsHead") + std::to_string(c),
               Layout::at({0.5f, 1}, {170, 30}, {kFirstCell + kCellPitch * static_cast<float>(c), kTop}), heads[c], 22, kGold);
  int row = 0;
  for (const engine::ActionBinding& a : platform::actions::drivingBindings()) {
    // The row counter advances once per action, so the label and its four cells share one y: -128
    // for the first action, -173 for the second.
    const float y = kTop - 36 - kRowPitch * static_cast<float>(row++);
    kit::label(card, "ControlsAction_" + a.action, Layout::at({0, 1}, {300, 40}, {40, y}), a.label, 24, Color::white(),
               true, engine::TextAlignment::MiddleLeft);
    for (int c = 0; c < 4; ++c) {
      // Columns 0 and 1 are key slots 0 and 1, columns 2 and 3 are pad slots 0 and 1; column 3
      // gives a name ending in "_pad1".
      const bool pad = c >= 2;
      const int slot = c % 2;
      const std::string name = "Bind_" + a.action + (pad ? "_pad" : "_key") + std::to_string(slot);
      engine::Button& b = ui::makeButton(card, name, Layout::at({0.5f, 1}, {170, 40}, {kFirstCell + kCellPitch * static_cast<float>(c), y}),
                                         "", kit::buttonStyle(kTrack, 12, 22));
      engine::Text& t = kit::label(b.gameObject(), name + "Text", Layout::fill(), "-", 22);
      // The cell records action, device and slot beside its handles, so a pressed button can be
      // traced to its binding without parsing names.
      menu.cells.push_back({a.action, pad, slot, b.handle<engine::Button>(), t.handle<engine::Text>()});
      onClick(b, menu);
    }
  }
  menu.message = kit::label(card, "ControlsMessage", Layout::at({0.5f, 0}, {620, 40}, {140, 34}), "", 24, kGold)
                     .handle<engine::Text>();
  engine::Button& reset =
      kit::textButton(card, "ControlsReset", Layout::at({0, 0}, {300, 60}, {40, 20}), "RESET TO DEFAULTS", kOrange, 24);
  onClick(reset, menu);
  engine::Button& back = kit::iconButton(card, "ControlsBack", Layout::at({1, 1}, {64, 64}, {20, 20}), sprites::close(), kRed);
  // Closing goes to the options menu, not to the controls menu, since that one holds the handles
  // of both panels.
  onClick(back, options);

  SceneObject& wait = kit::modal(panels, "BindPanel", {700, 280}, "REBIND", kWithBanner);
  menu.bindPanel = kit::panelOf(wait);
  menu.bindPrompt = kit::label(wait, "BindPrompt", Layout::at({0.5f, 1}, {640, 90}, {0, -90}), "", 26, Color::white())
                        .handle<engine::Text>();
  engine::Button& cancel = kit::textButton(wait, "BindCancel", Layout::at({0.5f, 0}, {240, 70}, {0, 26}), "CANCEL", kRed, 28);
  onClick(cancel, menu);
}

}  // namespace

void buildOptionsUi(SceneObject& panels, engine::Button& openButton) {
  // The menus sit on their own object beside the cards, so switching a card off does not switch
  // off the component that handles it.
  SceneObject& holder = ui::makeRect(panels, "OptionsMenus", Layout::fill()).gameObject();
  auto& options = holder.addComponent<game::OptionsMenu>();
  auto& controls = holder.addComponent<game::ControlsMenu>();
  engine::Handle<engine::SceneObject> none;
  optionsPanel(panels, openButton, options, none);
  controlsPanel(panels, controls, options);
}

}  // namespace scenes
