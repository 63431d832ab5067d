#pragma once
// The pieces of the boot and navigation screens: the screen canvas, the backdrop, the back button
// ("Back"), the title, the totals bar ("upperlayerText0..2"), the tutorial hint ("Tutstates"),
// progress bars and the full-screen loading picture ("loading" with its bar "loadingfill").
// Canvases keep the reference height of 720 and grow in width on wide phone screens.
#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_builder.h"
#include "scenes/ui_kit/palette.h"

namespace engine {
class Button;
class Canvas;
class Image;
class SceneObject;
class Text;
class World;
}  // namespace engine

namespace scenes::kit {

// The room the selection screens are laid out for, canvas units.
inline constexpr engine::Vec2 kSelectionDesign{1240, 720};

// A root canvas on 1280x720 that matches the screen's height.
engine::Canvas& screenCanvas(engine::World& world, std::string name, int sortOrder = 0);

// A picture stretched over the whole canvas ("Background").
void background(engine::SceneObject& canvas, engine::SpriteRef sprite);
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

}  // namespace scenes::kit
