#pragma once
// The look shared by the main screen, the garage and the simple selection screen: one palette,
// and small builders for the pieces every screen repeats (labels, cards, modal panels, icon
// buttons, counter pills). Layout sizes are canvas units of the 1280x720 reference.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_builder.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace scenes::menu {

namespace palette {
inline constexpr engine::Color kCard{0.07f, 0.10f, 0.19f, 0.94f};
inline constexpr engine::Color kCardEdge{0.24f, 0.36f, 0.62f, 1};
inline constexpr engine::Color kBar{0.04f, 0.06f, 0.12f, 0.78f};
inline constexpr engine::Color kPill{0.09f, 0.13f, 0.25f, 0.92f};
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr engine::Color kGreen{0.16f, 0.70f, 0.30f, 1};
inline constexpr engine::Color kOrange{0.98f, 0.55f, 0.08f, 1};
inline constexpr engine::Color kRed{0.86f, 0.22f, 0.20f, 1};
inline constexpr engine::Color kBlue{0.16f, 0.45f, 0.92f, 1};
inline constexpr engine::Color kSteel{0.20f, 0.27f, 0.42f, 1};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.20f, 1};
inline constexpr engine::Color kMuted{0.70f, 0.76f, 0.88f, 1};
inline constexpr engine::Color kTrack{0.13f, 0.17f, 0.28f, 1};
}  // namespace palette

engine::Text& label(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout, std::string text,
                    float size, engine::Color color = engine::Color::white(), bool bold = true,
                    engine::TextAlignment align = engine::TextAlignment::MiddleCenter);

// A rounded card with a thin lighter rim (a slightly larger panel behind it).
engine::Image& card(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                    engine::Color color = palette::kCard, float radius = 24);

// A modal panel: a full-screen dimmer (named `name`, hidden) holding a centred card with a title
// and an entry animation. Returns the card; its parent is the object the game shows and hides.
engine::SceneObject& modal(engine::SceneObject& canvas, std::string name, engine::Vec2 size, std::string title,
                           engine::Color titleColor = palette::kGold);

// A coloured button with a text label.
engine::Button& textButton(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                           std::string text, engine::Color color, float fontSize = 30);
// A round or rounded-square button showing a white icon, with an optional caption under it.
engine::Button& iconButton(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                           engine::SpriteRef icon, engine::Color color, std::string caption = {}, bool round = true);
// An icon and a value in a dark pill, for counters; returns the value text (named `name`).
engine::Text& counterPill(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                          engine::SpriteRef icon, engine::Color valueColor = palette::kGold);

}  // namespace scenes::menu
