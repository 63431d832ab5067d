/*
 * Provides the pieces that screens have in common: canvas, background, back button, title, totals,
 * tutorial hint, progress bar and loading picture. Each function builds its widgets under the
 * object it is given and returns what the caller will update later. The loading picture is
 * assembled from the canvas and progress bar helpers, and both it and the tutorial hint start
 * hidden until the caller activates them.
 */
#include "scenes/ui_kit/screen_parts.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes::kit {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using ui::Layout;

engine::Canvas& screenCanvas(engine::World& world, std::string name, int sortOrder) {
  engine::Canvas& canvas = ui::makeCanvas(world, std::move(name), sortOrder);
  canvas.setMatchWidthOrHeight(1);
  return canvas;
}

void background(engine::SceneObject& canvas, engine::SpriteRef sprite) {
  picture(canvas, "Background", Layout::fill(), std::move(sprite), Color::white(), false);
}

engine::Button& backButton(engine::SceneObject& canvas) {
  // The radius of 44 is half the 88 size, so the button is a disc; its caption is empty because
  // the arrow is a child picture.
  engine::Button& back = ui::makeButton(canvas, "Back", Layout::at({0, 1}, {88, 88}, {24, -20}), "",
                                        buttonStyle(kBlue.withAlpha(0.9f), 44));
  picture(back.gameObject(), "BackIcon", Layout::centered({50, 50}), sprites::arrowLeft());
  return back;
}

engine::Text& title(engine::SceneObject& canvas, std::string text) {
  return label(canvas, "Title", Layout::at({0.5f, 1}, {900, 70}, {0, -118}), std::move(text), 56, Color::white());
}

std::array<engine::Handle<engine::Text>, 3> totalsBar(engine::SceneObject& canvas) {
  struct Pill {
    engine::SpriteRef (*icon)();
    Color color;
  };
  const Pill pills[] = {{sprites::coin, kGold}, {sprites::trophy, Color::white()}, {sprites::star, kGold}};
  std::array<engine::Handle<engine::Text>, 3> out;
  float x = -24;
  // Pills are placed from the right edge inwards, so the loop counts down to keep coin, trophy,
  // star in reading order. The offsets are -24 for index 2, -250 for 1 and -476 for 0; at 214
  // wide, a step of 226 leaves gaps of 12. The returned array still follows the index in the
  // names.
  for (int i = 2; i >= 0; --i) {
    const std::string name = "upperlayerText" + std::to_string(i);
    engine::Image& back = plate(canvas, name + "Pill", Layout::at({1, 1}, {214, 58}, {x, -34}), kInset, 29);
    picture(back.gameObject(), name + "Icon", Layout::at({0, 0.5f}, {52, 52}, {4, 0}), pills[i].icon());
    // The inset of 60 keeps the number clear of the icon, which takes up 4 to 56.
    out[static_cast<size_t>(i)] = label(back.gameObject(), name, Layout::fill(60, 0, 18, 0), "0", 32, pills[i].color,
                                        true, engine::TextAlignment::MiddleRight)
                                      .handle<engine::Text>();
    x -= 226;
  }
  return out;
}

engine::Image& tutorialHint(engine::SceneObject& parent, const Layout& layout, std::string text) {
  engine::Image& hint = plate(parent, "Tutstates", layout, Color{1, 0.93f, 0.45f, 0.97f}, 22);
  label(hint.gameObject(), "TutstatesText", Layout::fill(8), std::move(text), 26, Color{0.15f, 0.1f, 0.02f, 1});
  hint.gameObject().addComponent<engine::Animator>().setPulse(true);
  hint.gameObject().setActive(false);
  return hint;
}

// Returns the fill, not the track, since the fill amount is what changes. Both corner radii come
// from layout.size.y, so the layout must carry the bar's real height, more than 8: a height of 30
// gives radii of 15 for the track and 11 for the fill, which is inset by 4.
engine::Image& progressBar(engine::SceneObject& parent, std::string trackName, std::string fillName,
                           const Layout& layout, float startFill) {
  engine::Image& track = plate(parent, std::move(trackName), layout, Color{0.02f, 0.03f, 0.08f, 0.9f}, layout.size.y * 0.5f);
  engine::Image& fill = plate(track.gameObject(), std::move(fillName), Layout::fill(4), kBarFill, layout.size.y * 0.5f - 4);
  fill.setImageType(engine::ImageType::Filled);
  fill.setFillMethod(engine::FillMethod::Horizontal);
  fill.setFillAmount(startFill);
  return fill;
}

Layout coverLayout() { return Layout::centered(kCoverSize); }

LoadingPicture loadingPicture(engine::World& world, engine::SpriteRef sprite, std::string caption) {
  engine::Canvas& canvas = screenCanvas(world, "LoadingCanvas", 50);
  engine::Image& shot = ui::makeImage(canvas.gameObject(), "loading", coverLayout(), std::move(sprite));
  // Shade, caption and bar are children of the picture, so one setActive on it shows or hides them
  // together while the canvas itself stays active.
  engine::SceneObject& l = shot.gameObject();
  // The picture overhangs the screen by kCoverOverhang at the top and bottom.
  plate(l, "loadingShade", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, kCoverOverhang}, {0, 190}}, Color{0, 0, 0, 0.6f}, 0);
  // Adding the overhang turns an offset from the picture's bottom edge into one from the screen's.
  // The caption at 92 and the bar at 46 both lie within the shade, which is 190 high.
  label(l, "loadingCaption", Layout::at({0.5f, 0}, {800, 60}, {0, kCoverOverhang + 92}), std::move(caption), 44);
  engine::Image& fill =
      progressBar(l, "loadingBar", "loadingfill", Layout::at({0.5f, 0}, {620, 30}, {0, kCoverOverhang + 46}));
  l.setActive(false);
  return {l.handle(), fill.handle<engine::Image>()};
}

}  // namespace scenes::kit
