#pragma once
// The process's car meshes. Each model's mesh data is built on first use and kept; the meshes
// made from it are kept for the renderer in use, so spawning a car again uploads nothing.
// Indices are models 0..9, checked by the caller.
#include <array>

#include "engine/render/frame_desc.h"
#include "scenes/cars/car_mesh_builder.h"

namespace engine {
class Renderer;
}

namespace scenes {

const CarMeshData& carMeshData(int vehicle);

struct CarMeshSet {
  std::array<engine::MeshHandle, kCarSlotCount> slots{};  // empty where the car has no such part
  std::array<engine::MeshHandle, platform::kWheelCount> tyres{};
  std::array<engine::MeshHandle, platform::kWheelCount> rims{};
};

// Made once per model for this renderer. Meshes made for an earlier renderer are let go when
// another one asks (the game has one at a time; tests make a fresh one per world).
CarMeshSet carMeshSet(int vehicle, engine::Renderer& renderer);

}  // namespace scenes
