/*
 * Builds a root object with two unlit lamp boxes and a light pool under it, then moves that root
 * to the player's car in each late update. The meshes keep fixed local offsets, so placing the
 * root carries them all along. The car is looked up at run time, so the lights can be built before
 * it exists.
 */
#include "scenes/level_scene/headlights.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "platform/vehicle/player_tag.h"

namespace scenes {
namespace {

using engine::Rgba;
using engine::Vec3;

void addPart(engine::World& world, engine::Renderer& renderer, engine::SceneObject& parent, const char* name,
             const engine::MeshData& mesh, Vec3 at, Rgba color) {
  engine::SceneObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<engine::MeshRenderer>();
  r.mesh = renderer.createMesh(mesh);
  r.material.color = color;
  r.material.emission = Rgba{color.r, color.g, color.b, 1};
  r.material.unlit = true;
  r.castShadows = false;
}

}  // namespace

void Headlights::LateUpdate() {
  engine::SceneObject* car = platform::playerCar(world(), car_);
  // Until a car is found the root stays where it is.
  if (car == nullptr) return;
  const engine::Transform& t = car->transform();
  // The offsets follow the car's own axes, so the lamps stay on the nose when it pitches or rolls.
  transform().setPosition(t.position() + t.forward() * noseOffset + t.up() * height);
  transform().setRotation(t.rotation());
}

engine::SceneObject& addHeadlights(engine::World& world, engine::SceneObject& parent) {
  engine::SceneObject& root = world.createObject("Headlights", &parent);
  root.addComponent<Headlights>();
  engine::Renderer* renderer = world.service<engine::Renderer>();
  if (renderer == nullptr) return root;
  const Rgba lamp = Rgba::hex(0xfff6d8);
  for (const float side : {-0.62f, 0.62f})
    addPart(world, *renderer, root, "HeadLamp", engine::mesh::box({0.34f, 0.16f, 0.08f}), {side, 0.15f, 0}, lamp);
  // See-through warm light lying just above the road, widening ahead of the car.
  engine::MeshData pool = engine::mesh::plane({7, 22});
  // With the root 2.05 ahead, the pool's origin lies 14.05 ahead of the car's position.
  addPart(world, *renderer, root, "HeadlightPool", pool, {0, -0.42f, 12}, Rgba{1.0f, 0.9f, 0.6f, 0.13f});
  return root;
}

}  // namespace scenes
