#pragma once
// The builders every screen shares: labels, decorative pictures and plates, rimmed cards, modal
// panels, buttons and counter pills. Layout sizes are canvas units of the 1280x720 reference.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_alignment.h"
#include "engine/ui/ui_builder.h"
#include "scenes/ui_kit/palette.h"
#include "scenes/ui_kit/safe_area.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes::kit {

// The menus' keyboard and pad focus in the kit's look: a gold rim behind the focused control.
void applyFocusLook(engine::World& world);

engine::Text& label(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout, std::string text,
                    float size, Color color = Color::white(), bool bold = true,
                    engine::TextAlignment align = engine::TextAlignment::MiddleCenter);

// A picture that only decorates: touches pass through it to the button or panel below.
engine::Image& picture(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                       engine::SpriteRef sprite, Color color = Color::white(), bool keepAspect = true);
// A rounded panel that only decorates.
engine::Image& plate(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout, Color color,
                     float radius);

// A rounded card with a thin lighter rim (a slightly larger panel behind it, "<name>Rim").
engine::Image& card(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                    Color color = kCard, float radius = 24);

// How a modal panel looks and where its card sits.
struct ModalLook {
  Color titleColor = kGold;
  bool band = false;  // a lighter band behind a larger title, as over the driving screens
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 offset{0, 0};
  AdSlots avoid;         // the ads shown with the panel: the card is placed in what they leave free
  float reserveTop = 0;  // canvas units kept free at the top too (a bar shown with the panel)
  float margin = 24;     // kept free around the card when it has to shrink to fit beside the ads
};
// The look of the panels over a driven car: a banded title; they are shown with the totals bar.
inline ModalLook drivingPanelLook(Color titleColor, AdSlots avoid, float reserveTop = 0) {
  ModalLook look;
  look.titleColor = titleColor;
  look.band = true;
  look.avoid = std::move(avoid);
  look.reserveTop = reserveTop;
  return look;
}
// The menus' panels shown with their ads.
inline ModalLook menuPanelLook(AdSlots avoid, Color titleColor = kGold) {
  ModalLook look;
  look.titleColor = titleColor;
  look.avoid = std::move(avoid);
  return look;
}

// A modal panel: a full-screen dimmer (named `name`, hidden: the object the game shows and hides)
// holding a card ("<name>Card") with a title ("<name>Title") that pops in, inside "<name>Safe"
// when the look avoids ads. Returns the card; panelOf(card) is the dimmer.
engine::SceneObject& modal(engine::SceneObject& canvas, const std::string& name, engine::Vec2 size, std::string title,
                           const ModalLook& look = {});
engine::Handle<engine::SceneObject> panelOf(engine::SceneObject& card);

engine::ui::ButtonStyle buttonStyle(Color color, float radius = 22, float labelSize = 34);
// A coloured button with a text label.
engine::Button& textButton(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                           std::string text, Color color, float fontSize = 30);
// A round or rounded-square button showing a white icon, with an optional caption under it.
engine::Button& iconButton(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                           engine::SpriteRef icon, Color color, std::string caption = {}, bool round = true);
// A round button (a disc of `size` units) with an optional centred icon.
engine::Button& roundButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                            float size, Color color, engine::SpriteRef icon = {});

// A button with an icon left of its caption ("Text"), or a caption alone.
struct ButtonSetup {
  const char* name;
  const char* text;
  engine::Vec2 anchor;
  engine::Vec2 size;
  engine::Vec2 offset;
  Color color;
  engine::SpriteRef icon;  // null for a caption only
};
engine::Button& button(engine::SceneObject& parent, const ButtonSetup& setup);
// Builds each and appends its handle to `into`.
void buttons(engine::SceneObject& parent, std::initializer_list<ButtonSetup> setups,
             std::vector<engine::Handle<engine::Button>>& into);

// An icon and a value in a dark pill, for counters; returns the value text (named `name`).
engine::Text& counterPill(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                          engine::SpriteRef icon, Color valueColor = kGold);

}  // namespace scenes::kit
