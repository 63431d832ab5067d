/*
 * Matches the Camera on its own object to isCamera every frame and publishes the latest started
 * component as instance.
 */
#include "game/driving/back_camera_view.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace game {

engine::Handle<BackCameraView> BackCameraView::instance;

void BackCameraView::Start() {
  instance = handle<BackCameraView>();
  isCamera = false;
}

void BackCameraView::Update() {
  if (auto* camera = gameObject().getComponent<engine::Camera>()) camera->setEnabled(isCamera);
}

void BackCameraView::OnDestroy() {
  // A component started later may own the record by now.
  if (instance.get() == this) instance.reset();
}

}  // namespace game
