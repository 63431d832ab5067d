#pragma once
// Side outlines swept straight across the car into solid blocks with flat end caps: the
// profile of a wing, a spoiler, a bumper or a scoop, as seen from the side.
#include <vector>

#include "engine/render/mesh_data.h"

namespace scenes {

// outline: (z, y) points in either winding, convex or star-shaped around their centroid. The
// block runs along X from xFrom to xTo. Empty with fewer than three points or no width.
engine::MeshData prismMesh(const std::vector<engine::Vec2>& outline, float xFrom, float xTo,
                           engine::Rgba color = engine::Rgba::white());

}  // namespace scenes
