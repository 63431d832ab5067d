#pragma once
// A wheel's two meshes: the rubber tyre and the rim, in the rim style of the car.
#include "engine/render/mesh_data.h"
#include "scenes/cars/car_design.h"

namespace scenes {

struct WheelMeshes {
  engine::MeshData tyre{};
  engine::MeshData rim{};  // vertex colours shade its recesses; the material gives the finish
};

// A wheel at the origin with its axle along X, for the right-hand side of the car: the rim's face
// looks to +X. Mirror it in X for the left-hand side.
WheelMeshes wheelMeshes(const WheelSet& wheels, float width);

}  // namespace scenes
