#pragma once
// The free-drive map under one root "FreeModeMap": a closed loop road (town street with
// buildings, wide corners, a hill jump) around an open field with a stunt park of ramps and
// kickers, gift spots "giftPos0".."giftPos5" spread over all of it, and the animated props
// (spinning signs, scrolling arrow strips, pulsing beacons, a debug marker). The loop carries a
// TrackPath so the autopilot can drive it; "SpawnPoint" stands on it.
#include <vector>

#include "engine/core/handle.h"
#include "scenes/track/level_data.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

struct FreeModeMap {
  engine::Handle<engine::SceneObject> root;
  engine::Handle<engine::SceneObject> spawn;
  std::vector<engine::Handle<engine::SceneObject>> giftPos;
};

// The loop road as level data: ends where it starts.
LevelData freeModeLoop();

FreeModeMap buildFreeModeMap(engine::World& world);

}  // namespace scenes
