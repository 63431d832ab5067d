/*
 * Sets a light's intensity from a curve sampled by the time since the cycle began, which OnEnable
 * and each finished cycle reset.
 */
#include "game/driving/light_behavior_auto.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/light.h"

namespace game {

float LightBehaviorAuto::now() const { return static_cast<float>(world().time().time); }

void LightBehaviorAuto::OnEnable() { startTime = now(); }

void LightBehaviorAuto::Start() {
  if (auto* light = gameObject().getComponent<engine::Light>()) lightSource = light->handle<engine::Light>();
}

void LightBehaviorAuto::Update() {
  const float e = now() - startTime;
  // The frame that ends a cycle still shows its own point, just past 1.
  if (e > GraphScaleX) startTime = now();
  engine::Light* light = lightSource.get();
  // Keeps both divisions valid; the light then holds its last intensity.
  if (light == nullptr || GraphScaleX <= 0 || GraphScaleY == 0) return;
  // With scales 2 and 4, 0.5 s into the cycle gives LightCurve(0.25) / 4.
  light->intensity = LightCurve.Evaluate(e / GraphScaleX) / GraphScaleY;
}

}  // namespace game
