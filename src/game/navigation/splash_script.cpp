/*
 * Start does the one-off work and leaves a routine waiting to load the main scene, while Update
 * only draws the bar and never triggers the load. The two run on different clocks, so a pause
 * stops the bar but not the wait.
 */
#include "game/navigation/splash_script.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/navigation/fill_bar.h"
#include "game/navigation/navigation_ads.h"
#include "game/navigation/scene_names.h"

namespace game {

engine::Handle<SplashScript> SplashScript::instance;

namespace {
constexpr float kFillPerSecond = 0.1f;
constexpr float kSplashRealSeconds = 6.0f;
}  // namespace

void SplashScript::Start() {
  engine::World& w = world();
  instance = handle<SplashScript>();
  nav::showLoadingAds(w);
  // Has to happen before the main scene replaces this one, or the music would end with the splash.
  if (engine::SceneObject* m = music.get()) w.keepAlive(*m);
  startRoutine(LoadMainAfterWait());
  if (engine::Renderer* renderer = w.service<engine::Renderer>()) renderer->setScreenSleepAllowed(false);
}

void SplashScript::Update() {
  const float fill = nav::growFill(slider, kFillPerSecond, world().time().deltaTime);
  nav::setText(ProgressText, nav::progressText(fill));
}

engine::Routine SplashScript::LoadMainAfterWait() {
  co_await engine::WaitRealSeconds{kSplashRealSeconds};
  // The splash stays up until the new scene is ready; nothing waits on the load here.
  world().loadSceneAsync(nav::kMainScene);
}

}  // namespace game
