/*
 * Casts a wheel's ray for Bullet through the engine's physics world, keeps the surface it met in
 * the next wheel's slot and returns point, normal and distance fraction.
 */
#include "platform/vehicle/detail/wheel_raycaster.h"

namespace platform::detail {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  if (world_ == nullptr) return nullptr;
  const engine::Vec3 a{from.x(), from.y(), from.z()};
  const engine::Vec3 b{to.x(), to.y(), to.z()};
  engine::RaycastOptions options;
  options.ignore = &chassis_;
  const auto hit = world_->raycast(a, b, options);
  // A miss uses up a slot too, so the wheels after it keep their own index.
  if (nextWheel_ < kWheels) surfaces_[static_cast<std::size_t>(nextWheel_++)] = hit ? hit->surface : engine::SurfaceMaterial{};
  if (!hit) return nullptr;
  result.m_hitPointInWorld.setValue(hit->point.x, hit->point.y, hit->point.z);
  result.m_hitNormalInWorld.setValue(hit->normal.x, hit->normal.y, hit->normal.z);
  result.m_distFraction = hit->distance / engine::distance(a, b);
  // Bullet only tests the result for null: it treats every ground as fixed.
  return this;
}

}  // namespace platform::detail
