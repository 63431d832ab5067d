#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/navigation/splaash.h"
#include "game/navigation/splash_script.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/navigation/navigation_scenes.h"
#include "engine/ui/ui_builder.h"
#include "scenes/ui_kit/safe_area.h"
#include "scenes/ui_kit/screen_parts.h"
#include "scenes/ui_kit/widgets.h"
#include "scenes/navigation/run_objects.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using ui::Layout;

// The backdrop both splashes share: the racing picture under a shade.
engine::SceneObject& splashBackdrop(engine::World& w) {
  engine::SceneObject& c = kit::screenCanvas(w, "SplashCanvas").gameObject();
  kit::picture(c, "SplashPicture", kit::coverLayout(), art::loadingPicture(art::LoadingLook::Racing), Color::white(), false);
  kit::plate(c, "SplashShade", Layout::fill(), Color{0.02f, 0.03f, 0.1f, 0.42f}, 0);
  return c;
}

// The title and whatever goes under it, in a box that keeps clear of the splash's ads (the top
// banner and the rectangle in its corner) and shrinks to fit beside them on narrow screens.
constexpr engine::Vec2 kContentSize{760, 600};
engine::SceneObject& splashContent(engine::SceneObject& canvas, kit::AdSlots ads) {
  engine::SceneObject& area = kit::safeArea(canvas, std::move(ads), "SplashArea", kContentSize + engine::Vec2{40, 40});
  engine::SceneObject& box = ui::makeRect(area, "SplashContent", Layout::centered(kContentSize)).gameObject();
  kit::label(box, "SplashTitle", Layout::at({0.5f, 1}, {kContentSize.x, 150}, {0, -40}), "SKYRAMP", 140, kit::kGold);
  kit::label(box, "SplashSubtitle", Layout::at({0.5f, 1}, {kContentSize.x, 50}, {0, -190}), "CAR STUNTS  &  RACING",
             38, kit::kSoft);
  return box;
}

}  // namespace

void buildSplashScene(engine::World& w) {
  // The run-wide objects come first, so the ad facade starts before the splash asks it for ads.
  engine::SceneObject& music = addRunObjects(w);
  const engine::World::BuildScope scope(w);
  engine::SceneObject& backdrop = splashBackdrop(w);
  kit::plate(backdrop, "SplashBottomShade", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 190}}, Color{0, 0, 0, 0.55f}, 0);
  // The splash shows the top banner and the rectangle ad while it loads.
  engine::SceneObject& c = splashContent(backdrop, {kit::AdSlot::Banner, kit::AdSlot::Rectangle});
  kit::label(c, "LoadingCaption", Layout::at({0.5f, 0}, {520, 50}, {-60, 100}), "LOADING", 34, Color::white());
  engine::Image& bar = kit::progressBar(c, "sliderTrack", "slider", Layout::at({0.5f, 0}, {520, 34}, {-60, 52}));
  engine::Text& percent = kit::label(c, "ProgressText", Layout::at({1, 0}, {130, 50}, {-10, 44}), "0%", 34,
                                     kit::kGold, true, engine::TextAlignment::MiddleLeft);

  auto& splash = w.createObject("SplashScript").addComponent<game::SplashScript>();
  splash.slider = bar.handle<engine::Image>();
  splash.ProgressText = percent.handle<engine::Text>();
  splash.music = music.handle();
}

void buildImmediateSplashScene(engine::World& w) {
  engine::SceneObject& music = addRunObjects(w);
  const engine::World::BuildScope scope(w);
  splashContent(splashBackdrop(w), {});
  w.createObject("Splaash").addComponent<game::Splaash>().music = music.handle();
}

}  // namespace scenes
