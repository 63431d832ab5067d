#pragma once
// The chase camera of the driving scenes, set up with the player's choices (the landing kick
// can be switched off on the Options screen).
namespace engine {
class SceneObject;
}
namespace platform {
class ChaseCamera;
}

namespace scenes {

platform::ChaseCamera& addChaseCamera(engine::SceneObject& camera);

}  // namespace scenes
