#pragma once
// The materials a car wears: one per slot, plus tyres and rims. The paint slot carries the car's
// default body colour (0xRRGGBB, the catalogue's); the garage's paint code recolours that material
// only.
#include <cstdint>
#include <string_view>

#include "engine/render/frame_desc.h"
#include "scenes/cars/car_design.h"

namespace scenes {

engine::Material slotMaterial(CarSlot slot, const CarDesign& design, std::uint32_t bodyColor);
engine::Material tyreMaterial();
engine::Material rimMaterial(const CarDesign& design);

// The name of the child object that shows the slot: "Body" for the paint, then "Glass", "Trim",
// "Chrome", "Stripes", "Headlights", "Taillights".
std::string_view slotObjectName(CarSlot slot);

}  // namespace scenes
