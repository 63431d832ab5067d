/*
 * Places the camera behind and above the car by its level heading. LateUpdate() eases the position
 * but aims at once, while snap() skips the easing and works even with follow off.
 */
#include "platform/vehicle/chase_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "platform/vehicle/player_tag.h"

namespace platform {

engine::SceneObject* ChaseCamera::findTarget() { return playerCar(world(), target); }

void ChaseCamera::snap() {
  engine::SceneObject* t = findTarget();
  if (t == nullptr) return;
  engine::Vec3 flatForward = t->transform().forward();
  flatForward.y = 0;
  flatForward = engine::normalize(flatForward);
  // A target pointing straight up or down has no heading, so a fixed one stands in; LateUpdate()
  // leaves the camera alone instead.
  if (engine::length(flatForward) < 1e-3f) flatForward = engine::Vec3::forward();
  const engine::Vec3 carPos = t->transform().position();
  transform().setPosition(carPos - flatForward * distance + engine::Vec3::up() * height);
  transform().lookAt(carPos + flatForward * lookAhead);
}

void ChaseCamera::LateUpdate() {
  if (!follow) return;
  engine::SceneObject* t = findTarget();
  if (t == nullptr) return;
  // Heading only: the camera stays level when the car pitches over a ramp or rolls in a bank.
  engine::Vec3 flatForward = t->transform().forward();
  flatForward.y = 0;
  if (engine::length(flatForward) < 1e-3f) return;
  flatForward = engine::normalize(flatForward);
  const engine::Vec3 carPos = t->transform().position();
  const engine::Vec3 wanted = carPos - flatForward * distance + engine::Vec3::up() * height;
  const float dt = world().time().unscaledDeltaTime;
  // Makes the easing independent of frame rate: at stiffness 6, one 0.1 s frame closes 45% of the
  // gap, as do six frames of 1/60 s.
  const float k = 1.0f - std::exp(-stiffness * dt);
  const engine::Vec3 pos = engine::lerp(transform().position(), wanted, k);
  transform().setPosition(pos);
  transform().lookAt(carPos + flatForward * lookAhead + engine::Vec3::up() * 0.8f);
}

}  // namespace platform
