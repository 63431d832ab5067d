#pragma once
// Surfaces of revolution about the X axis (a wheel's axle): tyres, rim barrels, lips and dishes.
#include <vector>

#include "engine/render/mesh_data.h"

namespace scenes {

struct LathePoint {
  float x = 0;       // along the axle
  float radius = 0;  // from the axle
};

// Turns the profile about X. Each step of the profile is its own band with a hard edge to the
// next; around the axle the band is smooth. A band faces to the left of the walk drawn with x to
// the right and radius up: walk from the inboard side over the tread to the outboard side and
// every band faces out.
engine::MeshData latheMesh(const std::vector<LathePoint>& profile, int segments = 32,
                           engine::Rgba color = engine::Rgba::white());

}  // namespace scenes
