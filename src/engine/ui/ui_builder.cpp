/*
 * Builds ready-made UI objects under a parent and returns the component a caller is likely to
 * adjust. The public makers open a World::BuildScope, create an object with makeObject, which
 * gives it a RectTransform and a Layout, then add and style components. Compound controls add
 * child objects and connect them to the main component. Scopes nest, because makers such as
 * makeButtons and makeScrollStrip call others that open their own.
 */
#include "engine/ui/ui_builder.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Every object made here has a RectTransform before it is returned, which lets callers use
// getComponent<RectTransform>() without a null check.
SceneObject& makeObject(SceneObject& parent, std::string name, const Layout& layout) {
  SceneObject& o = parent.world().createObject(std::move(name), &parent);
  applyLayout(o.addComponent<RectTransform>(), layout);
  return o;
}

void style(Text& t, const TextStyle& s) {
  t.setFontSize(s.size);
  t.setColor(s.color);
  t.setAlignment(s.alignment);
  t.setBold(s.bold);
  t.setEffect(s.effect);
}

Text& addLabel(SceneObject& parent, std::string name, const Layout& layout, std::string text, const TextStyle& s) {
  Text& t = makeObject(parent, std::move(name), layout).addComponent<Text>();
  style(t, s);
  t.setText(std::move(text));
  return t;
}

}  // namespace

Layout Layout::centered(Vec2 size, Vec2 position) { return Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

// Using the anchor as pivot too pins the matching corner or edge: anchor (1, 1) with position
// (-10, -10) puts the top-right corner 10 units in from the parent's.
Layout Layout::at(Vec2 anchor, Vec2 size, Vec2 position) { return Layout{anchor, anchor, anchor, position, size}; }

Layout Layout::fill(float inset) { return fill(inset, inset, inset, inset); }

// For example, left 10 and right 30 in a parent 200 wide give a size delta of -40 and an offset of
// -10: the rectangle is 160 wide, centred at 90, and spans 10..170.
Layout Layout::fill(float left, float bottom, float right, float top) {
  // With the pivot in the middle, the offset is half the difference of the insets.
  return Layout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(bottom + top)}};
}

void applyLayout(RectTransform& rect, const Layout& layout) {
  rect.setAnchors(layout.anchorMin, layout.anchorMax);
  rect.setPivot(layout.pivot);
  rect.setAnchoredPosition(layout.position);
  rect.setSizeDelta(layout.size);
}

Canvas& makeCanvas(World& world, std::string name, int sortOrder, Vec2 referenceResolution) {
  World::BuildScope scope(world);
  SceneObject& o = world.createObject(std::move(name));
  o.addComponent<RectTransform>();
  Canvas& canvas = o.addComponent<Canvas>();
  canvas.setSortOrder(sortOrder);
  canvas.setReferenceResolution(referenceResolution);
  return canvas;
}

RectTransform& makeRect(SceneObject& parent, std::string name, const Layout& layout) {
  World::BuildScope scope(parent.world());
  return *makeObject(parent, std::move(name), layout).getComponent<RectTransform>();
}

Image& makePanel(SceneObject& parent, std::string name, const Layout& layout, Color color, float cornerRadius) {
  World::BuildScope scope(parent.world());
  Image& image = makeObject(parent, std::move(name), layout).addComponent<Image>();
  image.setColor(color);
  image.setCornerRadius(cornerRadius);
  return image;
}

Image& makeImage(SceneObject& parent, std::string name, const Layout& layout, SpriteRef sprite, Color color) {
  World::BuildScope scope(parent.world());
  Image& image = makeObject(parent, std::move(name), layout).addComponent<Image>();
  image.setSprite(std::move(sprite));
  image.setColor(color);
  return image;
}

Text& makeText(SceneObject& parent, std::string name, const Layout& layout, std::string text, const TextStyle& s) {
  World::BuildScope scope(parent.world());
  return addLabel(parent, std::move(name), layout, std::move(text), s);
}

Button& makeButton(SceneObject& parent, std::string name, const Layout& layout, std::string label,
                   const ButtonStyle& s) {
  World::BuildScope scope(parent.world());
  SceneObject& o = makeObject(parent, std::move(name), layout);
  Image& background = o.addComponent<Image>();
  background.setColor(s.color);
  background.setCornerRadius(s.cornerRadius);
  background.setSprite(s.sprite);
  Button& button = o.addComponent<Button>();
  // An empty label creates no child, which suits buttons that show only a sprite. The text covers
  // the whole button but, as a Text, is no raycast target by default, so it does not take the
  // button's touches.
  if (!label.empty()) addLabel(o, "Text", Layout::fill(), std::move(label), s.label);
  return button;
}

std::vector<Button*> makeButtons(SceneObject& parent, std::initializer_list<ButtonEntry> buttons, const ButtonStyle& s) {
  World::BuildScope scope(parent.world());
  std::vector<Button*> out;
  out.reserve(buttons.size());
  // The pointers refer to the Button components and not to elements of the vector, so they stay in
  // the order of the entries.
  for (const ButtonEntry& b : buttons) out.push_back(&makeButton(parent, b.name, b.layout, b.label, s));
  return out;
}

Slider& makeSlider(SceneObject& parent, std::string name, const Layout& layout, float minValue, float maxValue,
                   float value, const SliderStyle& s) {
  World::BuildScope scope(parent.world());
  SceneObject& o = makeObject(parent, std::move(name), layout);
  Image& track = o.addComponent<Image>();
  track.setColor(s.track);
  track.setCornerRadius(s.cornerRadius);
  Slider& slider = o.addComponent<Slider>();

  // The full-size layout has a zero size delta, so once the slider sets the anchors the fill
  // covers exactly the area between them.
  Image& fill = makeObject(o, "Fill", Layout::fill()).addComponent<Image>();
  fill.setColor(s.fill);
  fill.setCornerRadius(s.cornerRadius);
  fill.setRaycastTarget(false);  // touches land on the track
  // Stretched over the track's height plus the overhang: a track 20 high with an overhang of 8
  // gives a handle 28 high, 4 beyond each side. The slider replaces the x anchors as soon as the
  // handle is connected.
  Image& handle = makeObject(o, "Handle", Layout{{0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {s.handleWidth, s.handleOverhang}})
                      .addComponent<Image>();
  handle.setColor(s.handle);
  // Half the width as radius rounds the handle's ends.
  handle.setCornerRadius(s.handleWidth * 0.5f);

  slider.setFillRect(fill.gameObject().getComponent<RectTransform>());
  slider.setHandleRect(handle.gameObject().getComponent<RectTransform>());
  slider.setMinValue(minValue);
  slider.setMaxValue(maxValue);
  // The value comes after the range because it is clamped on entry: 50 set while the range is
  // still 0..1 would be stored as 1. This call also leaves onValueChanged silent.
  slider.setValueWithoutNotify(value);
  return slider;
}

InputField& makeInputField(SceneObject& parent, std::string name, const Layout& layout, std::string placeholder,
                           const TextStyle& s) {
  World::BuildScope scope(parent.world());
  SceneObject& o = makeObject(parent, std::move(name), layout);
  Image& background = o.addComponent<Image>();
  background.setColor({0.95f, 0.95f, 0.97f, 1});
  background.setCornerRadius(8);
  InputField& field = o.addComponent<InputField>();

  // Text and placeholder share the same insets, so typed text appears exactly where the hint
  // stood.
  Text& text = addLabel(o, "Text", Layout::fill(14, 6, 14, 6), "", s);
  // A copy keeps the hint's size, alignment and weight equal to the text's, leaving only its alpha
  // different.
  TextStyle hintStyle = s;
  hintStyle.color = s.color.withAlpha(0.45f);
  Text& hint = addLabel(o, "Placeholder", Layout::fill(14, 6, 14, 6), std::move(placeholder), hintStyle);

  field.setTextComponent(&text);
  // The field gets the hint's whole object, but for the typed text only the Text component.
  field.setPlaceholder(&hint.gameObject());
  return field;
}

ScrollRect& makeScrollStrip(SceneObject& parent, std::string name, const Layout& layout, const ScrollStripOptions& options) {
  World::BuildScope scope(parent.world());
  SceneObject& o = makeObject(parent, std::move(name), layout);
  // No viewport is set below, so the ScrollRect falls back to this object's own rectangle;
  // clipping therefore belongs on the same object.
  o.getComponent<RectTransform>()->setClipsChildren(true);
  o.addComponent<Image>().setColor(options.background);
  ScrollRect& scroll = o.addComponent<ScrollRect>();
  scroll.setHorizontal(options.horizontal);
  // Exactly one axis is enabled, so a sideways drag cannot shift a vertical strip.
  scroll.setVertical(!options.horizontal);

  // The content starts at the strip's left (or top) edge and fills it across the scrolling axis.
  const Layout content = options.horizontal
                             ? Layout{{0, 0}, {0, 1}, {0, 0.5f}, {}, {options.contentLength, 0}}
                             : Layout{{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, options.contentLength}};
  // The pivot lies on the starting edge, so content shorter than the strip rests there: offsetFor
  // keeps small content at its pivot's side. A contentLength of 900 in a strip 400 wide leaves 500
  // units to scroll.
  scroll.setContent(&makeRect(o, options.contentName, content));
  return scroll;
}

}  // namespace engine::ui
