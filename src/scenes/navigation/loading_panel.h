#pragma once
// The level scenes' loading panel "LoadingPanel" with its LoadingScript: four full-screen
// sub-panels "LoadingPanels0..3" (navigation, finish, pause, game over), each with a frame for
// the rectangle ad, a title, a bar "slider0..3" and a percentage "ProgressText0..3". Built
// hidden; the level controller shows it through its `loading` field.
namespace engine {
class SceneObject;
}

namespace scenes {

// canvas: the level scene's panels canvas (the panel fills it). Returns the panel object.
engine::SceneObject& buildLoadingPanel(engine::SceneObject& canvas);

}  // namespace scenes
