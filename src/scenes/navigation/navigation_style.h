#pragma once
// The look shared by the boot and navigation screens: palette, labels, pictures, the backdrop,
// the back button ("Back"), the title, the totals bar ("upperlayerText0..2"), the tutorial hint
// ("Tutstates") and the full-screen loading picture ("loading" with its bar "loadingfill").
// Canvases keep the reference height of 720 and grow in width on wide phone screens.
#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_alignment.h"
#include "engine/ui/ui_builder.h"

namespace engine {
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes::navui {

using engine::Color;

inline constexpr Color kCard{0.07f, 0.1f, 0.19f, 0.96f};
inline constexpr Color kCardRim{0.25f, 0.42f, 0.8f, 1};
inline constexpr Color kInset{0.03f, 0.05f, 0.11f, 0.85f};
inline constexpr Color kGreen{0.16f, 0.7f, 0.3f, 1};
inline constexpr Color kOrange{0.97f, 0.55f, 0.08f, 1};
inline constexpr Color kRed{0.85f, 0.2f, 0.2f, 1};
inline constexpr Color kBlue{0.16f, 0.45f, 0.92f, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
inline constexpr Color kSoft{0.78f, 0.84f, 0.95f, 1};
inline constexpr Color kBarFill{0.2f, 0.62f, 1.0f, 1};

// A root canvas on 1280x720 that matches the screen's height.
engine::Canvas& screenCanvas(engine::World& world, std::string name, int sortOrder = 0);

engine::Text& label(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout, std::string text,
                    float size, Color color = Color::white(), bool bold = true,
                    engine::TextAlignment align = engine::TextAlignment::MiddleCenter);
// A picture that only decorates: touches pass through it.
engine::Image& picture(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout,
                       engine::SpriteRef sprite, Color color = Color::white(), bool keepAspect = true);
// A rounded panel that only decorates.
engine::Image& plate(engine::SceneObject& parent, std::string name, const engine::ui::Layout& layout, Color color,
                     float radius);

void background(engine::SceneObject& canvas);
engine::Button& backButton(engine::SceneObject& canvas);
engine::Text& title(engine::SceneObject& canvas, std::string text);
// Coins, score and stars in the upper-right corner, as upperlayerText0, 1, 2.
std::array<engine::Handle<engine::Text>, 3> totalsBar(engine::SceneObject& canvas);
// A pulsing call-out, hidden until the tutorial shows it.
engine::Image& tutorialHint(engine::SceneObject& parent, const engine::ui::Layout& layout, std::string text);
// A horizontal bar: a dark track with a "Fill" image (named fillName) filled from the left.
engine::Image& progressBar(engine::SceneObject& parent, std::string trackName, std::string fillName,
                           const engine::ui::Layout& layout, float startFill = 0);

// A 16:9 picture that covers the screen on every aspect up to 20:9: sized for the widest screen,
// it overhangs the top and bottom by kCoverOverhang (and the sides of narrower screens).
inline constexpr engine::Vec2 kCoverSize{1600, 900};
inline constexpr float kCoverOverhang = 90;
engine::ui::Layout coverLayout();

struct LoadingPicture {
  engine::Handle<engine::SceneObject> object;  // "loading": its own image is the picture
  engine::Handle<engine::Image> fill;          // "loadingfill"
};
// Full screen, over everything, hidden; it takes every touch while shown.
LoadingPicture loadingPicture(engine::World& world, engine::SpriteRef sprite, std::string caption);

}  // namespace scenes::navui
