#pragma once
// The look and the pieces shared by the screens over a driven car (the levels and free drive):
// one palette, labels, pictures, modal cards, icon buttons, the driving canvas and the pause
// panel. Layout sizes are canvas units of the 1280x720 reference.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_alignment.h"
#include "engine/ui/ui_builder.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes::hud {

using engine::Color;

inline constexpr Color kCard{0.07f, 0.1f, 0.19f, 0.96f};
inline constexpr Color kCardRim{0.25f, 0.42f, 0.8f, 1};
inline constexpr Color kDim{0, 0, 0, 0.6f};
inline constexpr Color kInset{0.03f, 0.05f, 0.11f, 0.85f};
inline constexpr Color kPill{0, 0, 0, 0.5f};
inline constexpr Color kGreen{0.16f, 0.7f, 0.3f, 1};
inline constexpr Color kOrange{0.97f, 0.55f, 0.08f, 1};
inline constexpr Color kRed{0.85f, 0.2f, 0.2f, 1};
inline constexpr Color kBlue{0.16f, 0.45f, 0.92f, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
inline constexpr Color kSoft{0.78f, 0.84f, 0.95f, 1};
inline constexpr Color kNitro{0.2f, 0.62f, 1.0f, 1};

engine::ui::ButtonStyle styled(Color c, float radius = 22, float labelSize = 34);

engine::Text& label(engine::SceneObject& parent, const std::string& name, const engine::ui::Layout& l,
                    const std::string& text, float size, Color color = Color::white(), bool bold = true,
                    engine::TextAlignment align = engine::TextAlignment::MiddleCenter);

// A picture that only decorates: touches pass through it to the button or panel below.
engine::Image& picture(engine::SceneObject& parent, const std::string& name, const engine::ui::Layout& l,
                       engine::SpriteRef sprite, Color color = Color::white());

// A full-screen dimmer (named `name`, hidden: the object the game shows and hides) with a card
// that pops in, centred or pinned by `anchor`. Returns the card; panelOf(card) is the dimmer.
engine::SceneObject& modal(engine::SceneObject& canvas, const std::string& name, engine::Vec2 size,
                           const std::string& title, Color titleColor, engine::Vec2 offset = {0, -30},
                           engine::Vec2 anchor = {0.5f, 0.5f});

// The panels shown together with the rectangle ad (pause, fail) keep clear of it: the ad takes
// 300x250 of the short side's 360 units in the top-left corner, which is 600x500 canvas units,
// so their cards are at most this wide and pinned to the right edge.
inline constexpr float kBesideAdWidth = 650;
inline constexpr engine::Vec2 kBesideAdAnchor{1, 0.5f};
inline constexpr engine::Vec2 kBesideAdOffset{-20, -30};
engine::Handle<engine::SceneObject> panelOf(engine::SceneObject& card);

struct ButtonSpec {
  const char* name;
  const char* text;
  engine::Vec2 anchor;
  engine::Vec2 size;
  engine::Vec2 offset;
  Color color;
  engine::SpriteRef icon;  // drawn left of the caption; null for a caption only
};
engine::Button& button(engine::SceneObject& parent, const ButtonSpec& b);
// Builds each and appends its handle to `into`.
void buttons(engine::SceneObject& parent, std::initializer_list<ButtonSpec> specs,
             std::vector<engine::Handle<engine::Button>>& into);

// The driving canvas "DrivekitCanvas" (tag "DrivekitCanvas") with its DrivingInputs: "Left",
// "Right", "Brake", "Gas", "AirBrake", the nitro button "NOS" with its gauge "fillBg" / "fillNos",
// and the pause button "Paus".
struct DrivingKit {
  engine::Handle<engine::SceneObject> canvas;
  engine::Handle<engine::SceneObject> gas, brake, left, right, nos, airBrake;
  engine::Handle<engine::Image> fillNos, fillBg;
  engine::Handle<engine::Button> pause;
};
DrivingKit buildDrivingKit(engine::World& world);

// The pause panel "pausPanel": "Resume", "Restart", "Home" and the four promotion buttons.
struct PausePanel {
  engine::Handle<engine::SceneObject> panel;
  std::vector<engine::Handle<engine::Button>> buttons;  // resume, restart, home
  std::vector<engine::Handle<engine::Button>> promotions;
};
PausePanel buildPausePanel(engine::SceneObject& canvas);

}  // namespace scenes::hud
