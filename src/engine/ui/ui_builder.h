#pragma once
// Short builders for UI trees, so scene builders read like layout tables:
//
//   auto& canvas = ui::makeCanvas(world, "MenuCanvas");
//   ui::makePanel(canvas.gameObject(), "_settingPanel", ui::Layout::fill(), {0, 0, 0, 0.6f});
//   ui::makeButtons(canvas.gameObject(), {
//       {"Play", ui::Layout::at({0.5f, 0}, {320, 96}, {0, 60}), "PLAY"},
//       {"Setting", ui::Layout::at({1, 1}, {96, 96}, {-24, -24}), "SET"},
//   });
//
// Every builder works inside a World::BuildScope, so the components wake only once their fields
// are filled. Objects keep exactly the names given; child objects made here are named "Text"
// (labels), "Placeholder", "Fill" and "Handle".
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_alignment.h"

namespace engine {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
class World;

namespace ui {

// Where a rectangle sits in its parent (see RectTransform for the meaning of each field).
struct Layout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};

  // A fixed size, centred in the parent and moved by position.
  static Layout centered(Vec2 size, Vec2 position = {});
  // A fixed size pinned by its own point `anchor` (0..1) to the same point of the parent:
  // at({1, 1}, ...) sits in the upper-right corner; position moves it from there.
  static Layout at(Vec2 anchor, Vec2 size, Vec2 position = {});
  // Stretched over the parent, inset on each side.
  static Layout fill(float inset = 0);
  static Layout fill(float left, float bottom, float right, float top);
};

void applyLayout(RectTransform& rect, const Layout& layout);

struct TextStyle {
  float size = 28;
  Color color = Color::white();
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool bold = false;
  TextEffect effect = TextEffect::None;
};

// Dark, left-aligned text for the light input field background.
inline constexpr TextStyle kFieldText{26, {0.1f, 0.1f, 0.12f, 1}, TextAlignment::MiddleLeft, false, TextEffect::None};

struct ButtonStyle {
  Color color{0.16f, 0.45f, 0.92f, 1};
  float cornerRadius = 14;
  SpriteRef sprite;
  TextStyle label{30, Color::white(), TextAlignment::MiddleCenter, true, TextEffect::Shadow};
};

struct SliderStyle {
  Color track{0.12f, 0.12f, 0.16f, 1};
  Color fill{0.25f, 0.7f, 1, 1};
  Color handle = Color::white();
  float handleWidth = 36;
  float handleOverhang = 12;  // the handle is this much taller than the track
  float cornerRadius = 8;
};

struct ScrollStripOptions {
  bool horizontal = true;          // else vertical
  float contentLength = 2000;      // along the scrolling axis; across it the content fills the strip
  std::string contentName = "Content";
  Color background = Color::clear();  // still takes touches, so drags between items scroll
};

struct ButtonEntry {
  std::string name;
  Layout layout;
  std::string label;
};

// A root canvas (with its RectTransform) on the reference resolution.
Canvas& makeCanvas(World& world, std::string name, int sortOrder = 0,
                   Vec2 referenceResolution = {1280, 720});
// An empty rectangle, to group and place children.
RectTransform& makeRect(SceneObject& parent, std::string name, const Layout& layout);
// A plain colour rectangle; a translucent full-screen panel blocks touches to what lies behind.
Image& makePanel(SceneObject& parent, std::string name, const Layout& layout, Color color, float cornerRadius = 0);
Image& makeImage(SceneObject& parent, std::string name, const Layout& layout, SpriteRef sprite,
                 Color color = Color::white());
Text& makeText(SceneObject& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style = {});
// A button with its background image and a "Text" label filling it (no label object when empty).
Button& makeButton(SceneObject& parent, std::string name, const Layout& layout, std::string label,
                   const ButtonStyle& style = {});
std::vector<Button*> makeButtons(SceneObject& parent, std::initializer_list<ButtonEntry> buttons,
                                 const ButtonStyle& style = {});
// A left-to-right slider: its own image is the track, with "Fill" and "Handle" children.
Slider& makeSlider(SceneObject& parent, std::string name, const Layout& layout, float minValue, float maxValue,
                   float value, const SliderStyle& style = {});
// An input field with a "Text" child showing the text and a "Placeholder" shown while it is empty.
InputField& makeInputField(SceneObject& parent, std::string name, const Layout& layout, std::string placeholder,
                           const TextStyle& style = kFieldText);
// A clipped strip that scrolls its content (named options.contentName) by dragging; put the items
// under scroll.content().
ScrollRect& makeScrollStrip(SceneObject& parent, std::string name, const Layout& layout,
                            const ScrollStripOptions& options = {});

}  // namespace ui
}  // namespace engine
