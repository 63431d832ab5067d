#pragma once
// The game's scene list, in build-number order.
#include <vector>

#include "engine/core/scene_list.h"
#include "engine/ui/sprite.h"

namespace scenes {

engine::SceneList gameScenes();

// The pictures the first scene (build number 0) shows in its first frame: a windowed start may
// paint them on a worker while the window opens.
std::vector<engine::SpriteRef> firstScenePictures();

}  // namespace scenes
