/*
 * Gathers each model's class and sizes from its design, the physics box from the rig and the
 * overall size from the mesh bounds. The first carModelInfo call fills the whole table, which also
 * builds and caches the mesh data of every model; no renderer is needed.
 */
#include "scenes/cars/car_model_info.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "scenes/cars/car_design.h"
#include "scenes/cars/car_mesh_library.h"
#include "scenes/cars/car_physics.h"

namespace scenes {
namespace {

// Indexed by the value of CarClass, so the order must follow the enum: OffRoad is 2 and gives
// "Off-Road".
constexpr std::array<std::string_view, kCarModelCount> kClassNames{
    "Compact", "Sedan", "Off-Road", "Muscle", "Rally", "Roadster", "Sports", "Supercar", "Formula", "Hyper"};

std::array<CarModelInfo, kCarModelCount> buildInfos() {
  std::array<CarModelInfo, kCarModelCount> out;
  for (int v = 0; v < kCarModelCount; ++v) {
    const CarDesign& d = carDesign(v);
    const engine::Vec3 extent = carMeshData(v).bounds.size();
    // The box is stored as half extents but the overall size in full, so the two cannot be
    // compared directly.
    out[static_cast<std::size_t>(v)] = {d.carClass, carClassName(d.carClass), carRig(d).description.chassisHalfExtents,
                                        extent};
  }
  return out;
}

}  // namespace

std::string_view carClassName(CarClass carClass) { return kClassNames[static_cast<std::size_t>(carClass)]; }

int checkedModel(int model, std::string_view context) {
  if (model >= 0 && model < kCarModelCount) return model;
  engine::log::error(
      fmt::format("cars: {}: no car model {} (models are 0..{}); using model 0", context, model, kCarModelCount - 1));
  return 0;
}

const CarModelInfo& carModelInfo(int model) {
  static const std::array<CarModelInfo, kCarModelCount> infos = buildInfos();
  return infos[static_cast<std::size_t>(checkedModel(model, "car model info"))];
}

}  // namespace scenes
