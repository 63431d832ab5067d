#include "scenes/game_scenes.h"

#include "engine/core/world.h"

namespace scenes {

engine::SceneList gameScenes() {
  engine::SceneList list;
  // Stand-in until the boot scenes exist: an empty first scene.
  list.add("Splash", [](engine::World& w) { w.createObject("SplashRoot"); });
  return list;
}

}  // namespace scenes
