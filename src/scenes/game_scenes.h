#pragma once
// The game's scene list, in build-number order.
#include "engine/core/scene_list.h"

namespace scenes {

engine::SceneList gameScenes();

}  // namespace scenes
