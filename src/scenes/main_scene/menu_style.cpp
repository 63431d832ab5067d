/*
 * Small builders for the pieces the menu screens repeat, each one a thin layer over the engine's
 * UI makers with the shared palette and sizes filled in. label and card are the base: modal and
 * counterPill are put together from them, and iconButton uses label for its caption. Child objects
 * are named after the piece with a suffix such as "Rim", "Icon" or "Caption", so the names given
 * to pieces should differ.
 */
#include "scenes/main_scene/menu_style.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/sprites/sprite_library.h"
#include "engine/ui/text.h"

namespace scenes::menu {

namespace ui = engine::ui;
using engine::Color;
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

// The returned image is the container, not the visible surface. Its face is a child drawn over the
// rim, so recolouring the result later does not recolour the card. Content added by the caller
// comes after both children and is drawn on top.
engine::Image& card(engine::SceneObject& parent, std::string name, const Layout& layout, Color color, float radius) {
  engine::Image& body = ui::makePanel(parent, name, layout, color, radius);
  // The rim is a child drawn first, reaching 3 units past the card on every side.
  engine::Image& rim = ui::makePanel(body.gameObject(), name + "Rim", Layout::fill(-3), palette::kCardEdge, radius + 3);
  rim.setRaycastTarget(false);
  engine::Image& face = ui::makePanel(body.gameObject(), name + "Face", Layout::fill(), color, radius);
  face.setRaycastTarget(false);
  // The container is made fully transparent, because the face already paints this colour and a
  // translucent one would be laid down twice. It remains the hit target, as rim and face are both
  // opted out.
  body.setColor(color.withAlpha(0));
  return body;
}

// The dimmer takes `name` and is the parent of the card. The animator sits on the card alone, so
// the dimmer takes no part in it. Add content to the returned card, but activate its parent to
// show the panel.
engine::SceneObject& modal(engine::SceneObject& canvas, std::string name, engine::Vec2 size, std::string title,
                           Color titleColor) {
  engine::Image& dim = ui::makePanel(canvas, name, Layout::fill(), palette::kDim);
  engine::Image& body = card(dim.gameObject(), name + "Card", Layout::centered(size));
  label(body.gameObject(), name + "Title", Layout::at({0.5f, 1}, {size.x - 48, 72}, {0, -22}), std::move(title), 46,
        titleColor);
  body.gameObject().addComponent<engine::Animator>();
  dim.gameObject().setActive(false);
  return body.gameObject();
}

engine::Button& textButton(engine::SceneObject& parent, std::string name, const Layout& layout, std::string text,
                           Color color, float fontSize) {
  ui::ButtonStyle style;
  style.color = color;
  style.cornerRadius = 22;
  style.label.size = fontSize;
  return ui::makeButton(parent, std::move(name), layout, std::move(text), style);
}

// The icon is inset by 22 percent of the width on all four sides: a button 100 wide gets a margin
// of 22 and a 56-unit icon. The height is not looked at, so the layout should be about square. A
// caption hangs from 2 to 32 units below the button.
engine::Button& iconButton(engine::SceneObject& parent, std::string name, const Layout& layout, engine::SpriteRef icon,
                           Color color, std::string caption, bool round) {
  ui::ButtonStyle style;
  style.color = color;
  style.sprite = round ? platform::sprites::circle() : platform::sprites::roundedSquare();
  style.cornerRadius = 0;
  engine::Button& button = ui::makeButton(parent, name, layout, "", style);
  engine::Image& image = ui::makeImage(button.gameObject(), name + "Icon", Layout::fill(layout.size.x * 0.22f), icon);
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  if (!caption.empty())
    label(button.gameObject(), name + "Caption", Layout::at({0.5f, 0}, {layout.size.x + 60, 30}, {0, -32}),
          std::move(caption), 20, Color::white());
  return button;
}

// Everything scales with the pill's height. For 54 the corner radius is 27 and the icon 62;
// starting 10 units left of the pill, the icon ends at 52, and the value begins at 62. The text
// gets the bare name, the pill a "Pill" suffix.
engine::Text& counterPill(engine::SceneObject& parent, std::string name, const Layout& layout, engine::SpriteRef icon,
                          Color valueColor) {
  const float h = layout.size.y;
  engine::Image& pill = card(parent, name + "Pill", layout, palette::kPill, h * 0.5f);
  // The icon sits on the pill's left end, a little larger than the pill.
  engine::Image& picture = ui::makeImage(pill.gameObject(), name + "Icon", Layout::at({0, 0.5f}, {h + 8, h + 8}, {-10, 0}),
                                         std::move(icon));
  picture.setPreserveAspect(true);
  picture.setRaycastTarget(false);
  return label(pill.gameObject(), std::move(name), Layout::fill(h + 8, 0, 14, 0), "0", h * 0.6f, valueColor, true,
               engine::TextAlignment::MiddleLeft);
}

}  // namespace scenes::menu
