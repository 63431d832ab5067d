/*
 * Marks the music object to be kept before asking for the main scene, so the mark is in place when
 * the load replaces this scene.
 */
#include "game/navigation/splaash.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/navigation/navigation_ads.h"
#include "game/navigation/scene_names.h"

namespace game {

engine::Handle<Splaash> Splaash::instance;

void Splaash::Start() {
  engine::World& w = world();
  instance = handle<Splaash>();
  if (engine::SceneObject* m = music.get()) w.keepAlive(*m);
  w.loadScene(nav::kMainScene);
  nav::showInterstitial(w, 0, "Splaash");
}

}  // namespace game
