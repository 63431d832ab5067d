#pragma once
// Turns a car design into its meshes: one per material slot for the body, and a tyre and a rim
// for each wheel.
#include <array>

#include "engine/render/mesh_data.h"
#include "platform/vehicle/vehicle_description.h"
#include "scenes/cars/car_design.h"
#include "scenes/cars/wheel_meshes.h"

namespace scenes {

struct CarMeshData {
  // In ground coordinates (see car_design.h); an empty mesh for a slot the car does not use.
  std::array<engine::MeshData, kCarSlotCount> slots{};
  // FL, FR, RL, RR, each around its own hub with the axle along X.
  std::array<WheelMeshes, platform::kWheelCount> wheels{};
  engine::Bounds bounds{};  // the whole car at rest, wheels included, in ground coordinates
};

CarMeshData buildCarMeshes(const CarDesign& design);

// Hub of each wheel with the car at rest, in ground coordinates (FL, FR, RL, RR).
std::array<engine::Vec3, platform::kWheelCount> restingHubs(const WheelSet& wheels);

}  // namespace scenes
