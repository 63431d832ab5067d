/*
 * Turns a catalogue index into a template, a callable that builds one car in a world. Each
 * template function checks the index and looks up the model and paint once; its callable then runs
 * the drivable, showroom or ghost builder. These share one routine that creates the part and wheel
 * objects under the root, and differ in the height they give it and in what they add around it.
 * Each builder holds a build scope until it returns.
 */
#include "scenes/cars/car_template.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_materials.h"
#include "scenes/cars/car_mesh_library.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/cars/car_physics.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr std::array<const char*, platform::kWheelCount> kWheelNames{"FL", "FR", "RL", "RR"};
constexpr float kEngineVolume = 0.8f;

void addRenderer(SceneObject& object, engine::MeshHandle mesh, engine::Material material) {
  auto& r = object.addComponent<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::move(material);
}

using WheelObjects = std::array<engine::Handle<SceneObject>, platform::kWheelCount>;

// What a car is built from: its model and its paint.
struct CarLook {
  int model = 0;
  std::uint32_t color = 0;
};

// v: a vehicle the catalogue lists.
CarLook lookOf(int v, std::string_view context) {
  const data::CatalogueVehicle& car = carCatalogue().vehicles[static_cast<std::size_t>(v)];
  // A model number outside 0..9 in the entry becomes model 0, so the later lookups by model stay
  // in range.
  return {checkedModel(car.model, context), car.color};
}

// The model's parts under root, lifted by `lift` (the road's height in the root's frame).
WheelObjects buildModel(engine::World& world, SceneObject& root, const CarLook& look, float lift) {
  const CarDesign& design = carDesign(look.model);
  const CarMeshData& data = carMeshData(look.model);
  engine::Renderer* renderer = world.service<engine::Renderer>();
  // Without a renderer the handles stay empty, but the objects and their renderer components are
  // still created, so the hierarchy is the same.
  const CarMeshSet meshes = renderer != nullptr ? carMeshSet(look.model, *renderer) : CarMeshSet{};

  for (int s = 0; s < kCarSlotCount; ++s) {
    const auto slot = static_cast<CarSlot>(s);
    const auto i = static_cast<std::size_t>(s);
    // Emptiness is judged by the mesh data, not the handles, so the answer is the same without a
    // renderer. Paint is exempt: its object exists for every model.
    if (slot != CarSlot::Paint && data.slots[i].empty()) continue;
    SceneObject& part = world.createObject(std::string(slotObjectName(slot)), &root);
    part.transform().setLocalPosition({0, lift, 0});
    addRenderer(part, meshes.slots[i], slotMaterial(slot, design, look.color));
  }

  WheelObjects wheels;
  const auto hubs = restingHubs(design.wheels);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    SceneObject& wheel = world.createObject(kWheelNames[i], &root);
    // Wheel i takes name i, hub i and meshes i, and is returned at i, so these arrays must keep
    // one order.
    wheel.transform().setLocalPosition(hubs[i] + Vec3{0, lift, 0});
    addRenderer(world.createObject("Tyre", &wheel), meshes.tyres[i], tyreMaterial());
    addRenderer(world.createObject("Rim", &wheel), meshes.rims[i], rimMaterial(design));
    wheels[i] = wheel.handle();
  }
  return wheels;
}

std::string rootName(int vehicle) { return "Car" + std::to_string(vehicle); }

SceneObject& buildDrivableCar(engine::World& world, int vehicle, const CarLook& look) {
  // Components wake once the whole car is wired, even when the template is called directly.
  const engine::World::BuildScope scope(world);
  SceneObject& root = world.createObject(rootName(vehicle));
  root.setTag(kPlayerTag);
  // The tune comes from the vehicle's entry and the design from its model, so two vehicles with
  // one model can differ in mass or grip.
  const CarRig rig = carRig(carDesign(look.model), carCatalogue().vehicles[static_cast<std::size_t>(vehicle)].tune);
  auto& controller = root.addComponent<platform::VehicleController>();
  controller.description = rig.description;
  // The road lies below the box centre: a chassis box from 0.2 to 1.0 rests at 0.6, so the parts
  // are shifted by -0.6.
  controller.wheels = buildModel(world, root, look, -rig.restingHeight);

  auto& engineSound = root.addComponent<engine::AudioSource>();
  engineSound.clip = SoundBank::shared().clip("engine");
  engineSound.loop = true;
  engineSound.playOnAwake = true;
  engineSound.volume = kEngineVolume;
  controller.engineSound = engineSound.handle<engine::AudioSource>();
  return root;
}

SceneObject& buildShowroomCar(engine::World& world, int vehicle, const CarLook& look) {
  const engine::World::BuildScope scope(world);
  SceneObject& root = world.createObject(rootName(vehicle));
  buildModel(world, root, look, 0);
  return root;
}

constexpr float kGhostAlpha = 0.35f;

void makeSeeThrough(SceneObject& o) {
  if (auto* r = o.getComponent<engine::MeshRenderer>()) {
    // Scales the alpha instead of setting it, so parts keep their relative transparency: 1 becomes
    // 0.35 and 0.5 becomes 0.175.
    r->material.color.a *= kGhostAlpha;
    r->castShadows = false;
  }
  // The walk must go deeper than the root's children, because tyres and rims hang below the wheel
  // objects.
  for (std::size_t i = 0; i < o.transform().childCount(); ++i)
    if (SceneObject* child = o.transform().child(i)) makeSeeThrough(*child);
}

SceneObject& buildGhostCar(engine::World& world, int vehicle, const CarLook& look) {
  const engine::World::BuildScope scope(world);
  SceneObject& root = world.createObject("Ghost" + rootName(vehicle));
  // The default tune is enough here, as the resting height comes from the chassis box alone.
  buildModel(world, root, look, -carRig(carDesign(look.model)).restingHeight);
  makeSeeThrough(root);
  return root;
}

}  // namespace

engine::Template carGhostTemplate(int vehicle) {
  const int v = checkedVehicle(vehicle, "ghost car template");
  const CarLook look = lookOf(v, "ghost car template");
  return [v, look](engine::World& world) -> SceneObject& { return buildGhostCar(world, v, look); };
}

engine::Template carTemplate(int vehicle) {
  const int v = checkedVehicle(vehicle, "car template");
  const CarLook look = lookOf(v, "car template");
  return [v, look](engine::World& world) -> SceneObject& { return buildDrivableCar(world, v, look); };
}

engine::Template carShowroomTemplate(int vehicle) {
  const int v = checkedVehicle(vehicle, "showroom car template");
  const CarLook look = lookOf(v, "showroom car template");
  return [v, look](engine::World& world) -> SceneObject& { return buildShowroomCar(world, v, look); };
}

}  // namespace scenes
