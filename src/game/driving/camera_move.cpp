/*
 * Turns drag input into a yaw for the target object. The start routine seeds the angles from this
 * object's own rotation, waits, picks the target and publishes the instance last. Update does not
 * wait for that routine: it runs as soon as canDrag is set, the target is live and a Camera sits
 * on the same object. It gathers input into x, y and distance, then writes the rotation from x
 * alone.
 */
#include "game/driving/camera_move.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "platform/vehicle/player_tag.h"

namespace game {

engine::Handle<CameraMove> CameraMove::instance;

namespace {
constexpr float kStartDelay = 0.3f;
constexpr float kDragFactor = 0.02f;      // one-finger drag, per pixel
constexpr float kTwoFingerFactor = 0.005f;  // two-finger drag, per unit of the mouse axes
constexpr float kPinchDivisor = 10;

bool moved(const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; }
}  // namespace

// One wrap only: 370 becomes 10, but 800 becomes 440 and is then clamped to max.
float CameraMove::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return engine::clampf(angle, min, max);
}

void CameraMove::Start() { startRoutine(StartRoutine()); }

engine::Routine CameraMove::StartRoutine() {
  const engine::Vec3 angles = transform().eulerAngles();
  x = angles.y;
  y = angles.x;
  if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setAngularLock(engine::AxisLock::all());
  co_await engine::WaitSeconds{kStartDelay};
  if (!isGarage) {
    engine::SceneObject* player = world().findWithTag(platform::kPlayerTag);
    target = player != nullptr ? player->handle() : engine::Handle<engine::SceneObject>{};
  }
  // Replaces the yaw read above and any drag made during the wait; the default -15 starts the
  // target at yaw 15.
  x = newXValue;
  instance = handle<CameraMove>();
}

void CameraMove::Update() {
  engine::SceneObject* spun = target.get();
  if (!canDrag || spun == nullptr || gameObject().getComponent<engine::Camera>() == nullptr) return;
  const engine::InputSystem* input = world().service<engine::InputSystem>();
  if (input == nullptr) return;
  const engine::InputState& in = input->state();
  const int touches = in.touchCount();

  // The scroll step scales with the distance itself: at 1.0 an axis value of 0.1 gives 1.1. The
  // pinch below adds after this clamp, so its result is limited on the next pass.
  distance = engine::clampf(distance + in.axis("Mouse ScrollWheel") * distance, minDistance, maxDistance);

  if (touches == 1 && moved(in.touches[0])) {
    touch = in.touches[0];
    // At the default xSpeed a 10 pixel drag adds 10 * 175 * 0.02 = 35 degrees.
    x += touch.deltaPosition.x * xSpeed * kDragFactor;
    y -= touch.deltaPosition.y * ySpeed * kDragFactor;
  }

  if (touches >= 2 && (moved(in.touches[0]) || moved(in.touches[1]))) {
    const engine::Touch& a = in.touches[0];
    const engine::Touch& b = in.touches[1];
    curDist = std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
    const engine::Vec2 apart = a.deltaPosition - b.deltaPosition;
    const float d = std::hypot(apart.x, apart.y);
    // The change in finger spacing gives only the sign; the size comes from how far the fingers
    // moved relative to each other.
    distance += curDist > lastDist ? d * pinchSpeed / kPinchDivisor : d * pinchSpeed / -kPinchDivisor;
    lastDist = curDist;
  }

  if (touches == 2) {
    x += in.axis("Mouse X") * xSpeed * kTwoFingerFactor;
    y -= in.axis("Mouse Y") * ySpeed * kTwoFingerFactor;
  }

  y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  spun->transform().setRotation(engine::Quat::euler(0, -x, 0));
}

void CameraMove::OnDestroy() {
  // Cleared only while it still points here, so another camera that has since registered keeps its
  // place.
  if (instance.get() == this) instance.reset();
}

}  // namespace game
