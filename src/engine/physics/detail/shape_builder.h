#pragma once
// Builds the Bullet shape for a body shape, or explains why the shape is unusable.
#include <memory>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_types.h"

namespace engine::detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::string error;  // set when shape is null
};

// The shape with its origin moved to the given point of its own frame (the body's centre of mass).
// Offset shapes are built as single convex shapes, not compounds, because Bullet skips swept
// collision and face contacts for compounds.
BuiltShape buildShape(const BodyShape& shape, Vec3 origin = {});

bool finite(Vec3 v);

}  // namespace engine::detail
