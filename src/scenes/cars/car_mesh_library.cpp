/*
 * Caches in two stages behind one mutex: mesh data, built from a design on first request and kept,
 * and the handles uploaded from it, kept for one renderer id. A change of renderer therefore costs
 * new uploads but no rebuilding.
 */
#include "scenes/cars/car_mesh_library.h"

#include <memory>
#include <mutex>
#include <optional>

#include "engine/render/renderer.h"

namespace scenes {
namespace {

struct Library {
  std::mutex mutex;
  std::array<std::unique_ptr<const CarMeshData>, kCarModelCount> data;
  std::uint64_t rendererId = 0;
  std::array<std::optional<CarMeshSet>, kCarModelCount> sets;
};

Library& library() {
  static Library lib;
  return lib;
}

// Call with lib.mutex held. carMeshSet uses this and not carMeshData, which would lock the same
// std::mutex twice on one thread.
const CarMeshData& dataLocked(Library& lib, int vehicle) {
  auto& slot = lib.data[static_cast<std::size_t>(vehicle)];
  if (!slot) slot = std::make_unique<const CarMeshData>(buildCarMeshes(carDesign(vehicle)));
  // The reference stays good after the lock is released, because a filled entry is never replaced.
  return *slot;
}

engine::MeshHandle upload(engine::Renderer& renderer, const engine::MeshData& data) {
  return data.empty() ? nullptr : renderer.createMesh(data);
}

}  // namespace

const CarMeshData& carMeshData(int vehicle) {
  Library& lib = library();
  const std::lock_guard lock(lib.mutex);
  return dataLocked(lib, vehicle);
}

CarMeshSet carMeshSet(int vehicle, engine::Renderer& renderer) {
  Library& lib = library();
  const std::lock_guard lock(lib.mutex);
  if (lib.rendererId != renderer.id()) {
    // Clears the sets of all models, not just the one asked for, so no handle from the earlier
    // renderer can be returned under the new id.
    lib.sets = {};
    lib.rendererId = renderer.id();
  }
  auto& cached = lib.sets[static_cast<std::size_t>(vehicle)];
  if (!cached) {
    const CarMeshData& data = dataLocked(lib, vehicle);
    CarMeshSet set;
    for (std::size_t i = 0; i < set.slots.size(); ++i) set.slots[i] = upload(renderer, data.slots[i]);
    for (std::size_t i = 0; i < set.tyres.size(); ++i) {
      set.tyres[i] = upload(renderer, data.wheels[i].tyre);
      set.rims[i] = upload(renderer, data.wheels[i].rim);
    }
    cached = std::move(set);
  }
  return *cached;
}

}  // namespace scenes
