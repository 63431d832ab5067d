/*
 * Each frame, takes the gift and the car from the current controller, works out the gift's bearing
 * from the car's heading, and sets the marker and distance text to match.
 */
#include "scenes/free_mode/gift_finder.h"

#include <cmath>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/free_mode/free_mode_controller.h"

namespace scenes {
namespace {

// Calls setActive only on a real change, as this runs every frame.
void show(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get(); p != nullptr && p->activeSelf() != on) p->setActive(on);
}

}  // namespace

void GiftFinder::LateUpdate() {
  const game::freeModeController* controller = game::freeModeController::instance.get();
  const engine::SceneObject* gift = controller ? controller->gift.get() : nullptr;
  const engine::SceneObject* car = controller ? controller->playercars.get() : nullptr;
  const bool standing = gift != nullptr && !gift->isDestroyed() && car != nullptr;
  show(panel, standing);
  if (!standing) return;
  const engine::Vec3 to = gift->transform().position() - car->transform().position();
  const engine::Vec3 forward = car->transform().forward();
  const engine::Vec3 rightAxis = car->transform().right();
  // Height is left out: only x and z count, so a gift up on a ramp keeps its ground direction.
  const float along = to.x * forward.x + to.z * forward.z;
  const float across = to.x * rightAxis.x + to.z * rightAxis.z;
  // Zero is straight ahead and positive is to the right. A gift 10 ahead and 10 to the right gives
  // atan2(10, 10), or 45 degrees, which shows the right arrow.
  const float bearing = std::atan2(across, along) * 180.0f / 3.14159265f;
  show(ahead, std::fabs(bearing) <= kAheadDegrees);
  show(left, bearing < -kAheadDegrees);
  show(right, bearing > kAheadDegrees);
  if (engine::Text* t = distance.get())
    t->setText("GIFT " + std::to_string(static_cast<int>(std::lround(std::hypot(to.x, to.z)))) + " m");
}

}  // namespace scenes
