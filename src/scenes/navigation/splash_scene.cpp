#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/navigation/splaash.h"
#include "game/navigation/splash_script.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/navigation/navigation_scenes.h"
#include "scenes/ui_kit/screen_parts.h"
#include "scenes/ui_kit/widgets.h"
#include "scenes/navigation/run_objects.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using ui::Layout;

// The backdrop both splashes share: the racing picture under a shade, the title over it.
engine::SceneObject& splashBackdrop(engine::World& w) {
  engine::SceneObject& c = kit::screenCanvas(w, "SplashCanvas").gameObject();
  kit::picture(c, "SplashPicture", kit::coverLayout(), art::loadingPicture(art::LoadingLook::Racing), Color::white(), false);
  kit::plate(c, "SplashShade", Layout::fill(), Color{0.02f, 0.03f, 0.1f, 0.42f}, 0);
  kit::label(c, "SplashTitle", Layout::at({0.5f, 1}, {1000, 150}, {0, -110}), "SKYRAMP", 140, kit::kGold);
  kit::label(c, "SplashSubtitle", Layout::at({0.5f, 1}, {1000, 50}, {0, -250}), "CAR STUNTS  &  RACING", 38,
               kit::kSoft);
  return c;
}

}  // namespace

void buildSplashScene(engine::World& w) {
  // The run-wide objects come first, so the ad facade starts before the splash asks it for ads.
  engine::SceneObject& music = addRunObjects(w);
  const engine::World::BuildScope scope(w);
  engine::SceneObject& c = splashBackdrop(w);
  kit::plate(c, "SplashBottomShade", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 190}}, Color{0, 0, 0, 0.55f}, 0);
  // Right of the rectangle ad the splash asks for (600 canvas units wide in the top-left corner).
  kit::label(c, "LoadingCaption", Layout::at({1, 0}, {520, 50}, {-150, 118}), "LOADING", 34, Color::white());
  engine::Image& bar = kit::progressBar(c, "sliderTrack", "slider", Layout::at({1, 0}, {520, 34}, {-150, 70}));
  engine::Text& percent = kit::label(c, "ProgressText", Layout::at({1, 0}, {130, 50}, {-10, 62}), "0%", 34,
                                       kit::kGold, true, engine::TextAlignment::MiddleLeft);

  auto& splash = w.createObject("SplashScript").addComponent<game::SplashScript>();
  splash.slider = bar.handle<engine::Image>();
  splash.ProgressText = percent.handle<engine::Text>();
  splash.music = music.handle();
}

void buildImmediateSplashScene(engine::World& w) {
  engine::SceneObject& music = addRunObjects(w);
  const engine::World::BuildScope scope(w);
  splashBackdrop(w);
  w.createObject("Splaash").addComponent<game::Splaash>().music = music.handle();
}

}  // namespace scenes
