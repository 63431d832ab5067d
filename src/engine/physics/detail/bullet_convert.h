#pragma once
// Conversions between our math types and Bullet's; private to physics and vehicle sources.
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine::detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(const PhysicsPose& pose) {
  return btTransform(toBt(pose.rotation.normalized()), toBt(pose.position));
}
inline PhysicsPose fromBt(const btTransform& t) { return {fromBt(t.getOrigin()), fromBt(t.getRotation())}; }

}  // namespace engine::detail
