/*
 * Composes the engine's basic text, image, panel and button builders into the kit's styled
 * widgets. Decoration is added as child images that take no touches, so a press reaches the button
 * or card that owns them. Larger widgets are stacked from smaller ones: a modal holds a card, a
 * card is drawn by two plates, and a button with an icon carries a picture and a label.
 */
#include "scenes/ui_kit/widgets.h"

#include "engine/ui/ui_system.h"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sprites/sprite_library.h"

namespace scenes::kit {

void applyFocusLook(engine::World& world) {
  engine::FocusLook look;
  look.rim = kGold;
  look.rimWidth = 6;
  look.radius = 22;
  look.veil = Color{1, 1, 1, 0.18f};
  engine::UiSystem::install(world).focus().setLook(look);
}


namespace ui = engine::ui;
using ui::Layout;

engine::Text& label(engine::SceneObject& parent, std::string name, const Layout& layout, std::string text, float size,
                    Color color, bool bold, engine::TextAlignment align) {
  ui::TextStyle style;
  style.size = size;
  style.color = color;
  style.bold = bold;
  style.alignment = align;
  style.effect = engine::TextEffect::Shadow;
  return ui::makeText(parent, std::move(name), layout, std::move(text), style);
}

engine::Image& picture(engine::SceneObject& parent, std::string name, const Layout& layout, engine::SpriteRef sprite,
                       Color color, bool keepAspect) {
  engine::Image& image = ui::makeImage(parent, std::move(name), layout, std::move(sprite), color);
  image.setPreserveAspect(keepAspect);
  image.setRaycastTarget(false);
  return image;
}

engine::Image& plate(engine::SceneObject& parent, std::string name, const Layout& layout, Color color, float radius) {
  engine::Image& image = ui::makePanel(parent, std::move(name), layout, color, radius);
  image.setRaycastTarget(false);
  return image;
}

engine::Image& card(engine::SceneObject& parent, std::string name, const Layout& layout, Color color, float radius) {
  engine::Image& body = ui::makePanel(parent, name, layout, color, radius);
  // The rim is a child drawn first, reaching 3 units past the card on every side.
  plate(body.gameObject(), name + "Rim", Layout::fill(-3), kCardRim, radius + 3);
  // Drawn over the rim, so the rim shows in full only along its outer 3 units. With a radius of 24
  // the rim's is 27, which keeps the two curves concentric.
  plate(body.gameObject(), name + "Face", Layout::fill(), color, radius);
  // The plates now do the drawing. To recolour a card later, change its "Face" child: a colour set
  // on the returned image lies beneath both plates.
  body.setColor(color.withAlpha(0));
  return body;
}

engine::SceneObject& modal(engine::SceneObject& canvas, const std::string& name, engine::Vec2 size, std::string title,
                           const ModalLook& look) {
  engine::Image& dim = ui::makePanel(canvas, name, Layout::fill(), kDim);
  // The offset counts twice because a card moved off centre needs that room on both sides. A 650
  // by 500 card with a margin of 24 and no offset asks for 698 by 548; an offset of 30 would add
  // 60.
  const engine::Vec2 fit{size.x + 2 * (look.margin + std::abs(look.offset.x)),
                         size.y + 2 * (look.margin + std::abs(look.offset.y))};
  // With no ads and nothing reserved, the card hangs straight on the dimmer; otherwise one
  // safe-area level sits between them, which panelOf has to allow for.
  engine::SceneObject& holder = look.avoid.empty() && look.reserveTop == 0
                                    ? dim.gameObject()
                                    : safeArea(dim.gameObject(), look.avoid, name + "Safe", fit, look.reserveTop);
  engine::Image& body = card(holder, name + "Card", Layout::at(look.anchor, size, look.offset), kCard,
                             look.band ? 30.0f : 24.0f);
  if (look.band) {
    plate(body.gameObject(), name + "Band", Layout::at({0.5f, 1}, {size.x, 96}), Color{1, 1, 1, 0.06f}, 30);
    label(body.gameObject(), name + "Title", Layout::at({0.5f, 1}, {size.x - 40, 90}, {0, -4}), std::move(title), 56,
          look.titleColor);
  } else {
    label(body.gameObject(), name + "Title", Layout::at({0.5f, 1}, {size.x - 48, 72}, {0, -22}), std::move(title), 46,
          look.titleColor);
  }
  body.gameObject().addComponent<engine::Animator>();
  // Only the dimmer is switched off, so switching it on again is enough to show the whole panel.
  dim.gameObject().setActive(false);
  return body.gameObject();
}

// Climbs one level from the card, and a second when that parent carries an AdSafeArea. The card
// must be one that modal returned, since its parent is used without a null test.
engine::Handle<engine::SceneObject> panelOf(engine::SceneObject& card) {
  engine::SceneObject* parent = card.transform().parent();
  if (parent->getComponent<game::AdSafeArea>() != nullptr) parent = parent->transform().parent();
  return parent->handle();
}

ui::ButtonStyle buttonStyle(Color color, float radius, float labelSize) {
  ui::ButtonStyle style;
  style.color = color;
  style.cornerRadius = radius;
  style.label.size = labelSize;
  return style;
}

engine::Button& textButton(engine::SceneObject& parent, std::string name, const Layout& layout, std::string text,
                           Color color, float fontSize) {
  return ui::makeButton(parent, std::move(name), layout, std::move(text), buttonStyle(color, 22, fontSize));
}

engine::Button& iconButton(engine::SceneObject& parent, std::string name, const Layout& layout, engine::SpriteRef icon,
                           Color color, std::string caption, bool round) {
  ui::ButtonStyle style;
  style.color = color;
  style.sprite = round ? platform::sprites::circle() : platform::sprites::roundedSquare();
  style.cornerRadius = 0;
  engine::Button& button = ui::makeButton(parent, name, layout, "", style);
  // The inset comes from the layout's width, so the layout needs an explicit size: a 100-unit
  // button gets 22 on each side and a 56-unit icon.
  picture(button.gameObject(), name + "Icon", Layout::fill(layout.size.x * 0.22f), std::move(icon));
  if (!caption.empty())
    label(button.gameObject(), name + "Caption", Layout::at({0.5f, 0}, {layout.size.x + 60, 30}, {0, -32}),
          std::move(caption), 20, Color::white());
  return button;
}

engine::Button& roundButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                            float size, Color color, engine::SpriteRef icon) {
  // A radius of half the size makes the disc, so a 140 button gets 70 and an icon of 77. Without
  // an icon the disc stays bare for the caller to label.
  engine::Button& made =
      ui::makeButton(parent, name, Layout::at(anchor, {size, size}, offset), "", buttonStyle(color, size * 0.5f));
  if (icon) picture(made.gameObject(), name + "Icon", Layout::centered({size * 0.55f, size * 0.55f}), std::move(icon));
  return made;
}

engine::Button& button(engine::SceneObject& parent, const ButtonSetup& setup) {
  engine::Button& made = ui::makeButton(parent, setup.name, Layout::at(setup.anchor, setup.size, setup.offset),
                                        setup.icon ? "" : setup.text, buttonStyle(setup.color));
  if (setup.icon) {
    // On a button 100 high the icon is 50 wide and spans 22 to 72, and the caption's space begins
    // at 80. The caption is centred in what remains, not in the whole button.
    const float icon = setup.size.y * 0.5f;
    picture(made.gameObject(), std::string(setup.name) + "Icon", Layout::at({0, 0.5f}, {icon, icon}, {22, 0}), setup.icon);
    label(made.gameObject(), "Text", Layout::fill(icon + 30, 0, 14, 0), setup.text, 32);
  }
  return made;
}

void buttons(engine::SceneObject& parent, std::initializer_list<ButtonSetup> setups,
             std::vector<engine::Handle<engine::Button>>& into) {
  for (const ButtonSetup& setup : setups) into.push_back(button(parent, setup).handle<engine::Button>());
}

engine::Text& counterPill(engine::SceneObject& parent, std::string name, const Layout& layout, engine::SpriteRef icon,
                          Color valueColor) {
  const float h = layout.size.y;
  // Half the height as radius gives round ends. At a height of 48 the icon is 56 wide and spans
  // -10 to 46, and the value starts at 56.
  engine::Image& pill = card(parent, name + "Pill", layout, kPill, h * 0.5f);
  // The icon sits on the pill's left end, a little larger than the pill.
  picture(pill.gameObject(), name + "Icon", Layout::at({0, 0.5f}, {h + 8, h + 8}, {-10, 0}), std::move(icon));
  return label(pill.gameObject(), std::move(name), Layout::fill(h + 8, 0, 14, 0), "0", h * 0.6f, valueColor, true,
               engine::TextAlignment::MiddleLeft);
}

}  // namespace scenes::kit
