/*
 * Runs the intro as routines on one object: a countdown to the hand-over, and two pulses that take
 * turns fading the overlay through the shared isFade flag. Start hides the driving canvas and
 * switches the chase camera off before launching them. handOver reverses both and destroys the
 * object, so it is the intro's last step.
 */
#include "game/driving/scene_camera_rotator.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/scene_refs/object_toggles.h"

namespace game {

namespace {
constexpr const char* kCanvasTag = "DrivekitCanvas";

engine::Graphic* overlayOf(const engine::Handle<engine::SceneObject>& sprite) {
  engine::SceneObject* o = sprite.get();
  return o ? o->getComponent<engine::Graphic>() : nullptr;
}
}  // namespace

void SceneCameraRotator::Start() {
  if (engine::SceneObject* c = world().findWithTag(kCanvasTag)) canvas = c->handle();
  // NaN fails both of the countdown's tests and infinity equals its own floor, so without the
  // finite check either would count for ever.
  if (!std::isfinite(timer) || timer < 0) {
    engine::log::error("SceneCameraRotator: timer " + std::to_string(timer) + " is not a count of seconds; the intro hands over at once");
    timer = 0;
  } else if (timer != std::floor(timer)) {
    engine::log::error("SceneCameraRotator: timer " + std::to_string(timer) +
                       " is not a whole number of seconds; rounded up");
    // A timer of 2.3 becomes 3, which steps 3, 2, 1, 0 and hands over after three seconds.
    timer = std::ceil(timer);
  }
  // Hiding comes before the countdown: at timer 0 the hand-over runs inside startRoutine, and
  // hiding afterwards would undo it.
  setCameraEnabled(false);
  setShown(canvas, false);
  startRoutine(countdown());
  if (gameObject().isDestroyed()) return;  // a timer of 0 handed over at once
  startRoutine(fadeInPulse());
  startRoutine(fadeOutPulse());
}

void SceneCameraRotator::Update() {
  if (!canvas)
    if (engine::SceneObject* c = world().findWithTag(kCanvasTag)) canvas = c->handle();
}

void SceneCameraRotator::setCameraEnabled(bool on) {
  if (engine::SceneObject* o = drivekit_camera.get())
    if (auto* camera = o->getComponent<engine::Camera>()) camera->setEnabled(on);
}

void SceneCameraRotator::handOver() {
  // The canvas was hidden, so it is looked up among the hidden objects too.
  if (!canvas)
    for (engine::SceneObject* o : world().objects())
      if (o->compareTag(kCanvasTag)) canvas = o->handle();
  setShown(canvas, true);
  setCameraEnabled(true);
  world().destroy(gameObject());
}

engine::Routine SceneCameraRotator::countdown() {
  for (;;) {
    // After a hand-over the timer drops to -1, so a further pass would end here.
    if (timer < 0) co_return;
    if (timer == 0) handOver();
    timer -= 1;
    co_await engine::WaitSeconds{1};
  }
}

engine::Routine SceneCameraRotator::FadeTo(float aValue, float aTime) {
  engine::Graphic* first = overlayOf(_sprite);
  // Starts from the present alpha to avoid a jump: from 0.4 towards 1, t = 0.5 gives 0.7.
  const float a0 = first ? first->color().a : 1.0f;
  float t = 0;
  for (;;) {
    if (engine::Graphic* overlay = overlayOf(_sprite))
      overlay->setColor(engine::Color::white().withAlpha(a0 + (aValue - a0) * t));
    co_await engine::NextFrame{};
    t += aTime > 0 ? world().time().deltaTime / aTime : 1.0f;
    if (t >= 1) co_return;
  }
}

engine::Routine SceneCameraRotator::fadeInPulse() {
  for (;;) {
    if (!isFade) {
      startRoutine(FadeTo(1, 1));
      co_await engine::WaitSeconds{1.5f};
      // The 1.5 seconds outlast the one-second fade, so it is over before fadeOutPulse may start
      // the opposite one.
      isFade = true;
      co_await engine::WaitSeconds{1};
    } else {
      co_await engine::WaitSeconds{1};
    }
  }
}

engine::Routine SceneCameraRotator::fadeOutPulse() {
  for (;;) {
    if (isFade) {
      startRoutine(FadeTo(0, 1));
      co_await engine::WaitSeconds{3};
      isFade = false;
      co_await engine::WaitSeconds{1};
    } else {
      co_await engine::WaitSeconds{1};
    }
  }
}

}  // namespace game
