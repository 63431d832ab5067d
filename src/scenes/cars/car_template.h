#pragma once
// The catalogue's cars as templates, by vehicle index: each is its entry's model in its colour.
//
// A drivable car: the root object, tagged "Player", carries the VehicleController (its chassis,
// wheels and mass sized to the model) and the looped engine sound, which starts when the car is
// shown. Its children show the model: "Body" (the painted shell; the paint code recolours this
// material), "Glass", "Trim", "Chrome", "Stripes", "Headlights", "Taillights" where the model has
// them, and the wheels "FL", "FR", "RL", "RR" (each a "Tyre" and a "Rim"), which the controller
// places every frame. The root is the centre of the chassis box.
//
// The showroom car is the same model without physics or sound, standing with its wheels on the
// root's plane (y = 0), for the garage turntable.
//
// An index the catalogue does not list logs an error line and builds vehicle 0. Meshes come from the World's
// renderer and are made once per model (see car_mesh_library.h); without a renderer the car is
// built without meshes.
#include "engine/core/world.h"
#include "platform/vehicle/player_tag.h"

namespace scenes {

using platform::kPlayerTag;  // the drivable car's tag

engine::Template carTemplate(int vehicle);
engine::Template carShowroomTemplate(int vehicle);
// The drivable car's model, placed as on the drivable car's root, with every material see-through
// and nothing else: no physics, collider, trigger or sound. The ghost of a recorded run.
engine::Template carGhostTemplate(int vehicle);

}  // namespace scenes
