/*
 * Builds a hidden root with two pipe objects and keeps it at the rear of the player's car while it
 * is active. The pipes exist even when there is no renderer, so the per-frame update runs the same
 * way without meshes. That update places the root from the car, then moves and scales each pipe
 * around its own origin.
 */
#include "scenes/level_scene/nitro_flame.h"

#include <cmath>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/scene_refs/object_names.h"
#include "platform/vehicle/player_tag.h"

namespace scenes {
namespace {

using engine::Vec3;

void addFlameMesh(engine::World& world, engine::SceneObject& flame) {
  engine::Renderer* renderer = world.service<engine::Renderer>();
  if (renderer == nullptr) return;
  struct Layer {
    const char* name;
    float radius;
    engine::Rgba color;
    engine::Rgba glow;
  };
  // A white-hot core inside a blue sheath, both see-through.
  const Layer layers[] = {{"FlameSheath", 0.24f, engine::Rgba{0.3f, 0.6f, 1.0f, 0.5f}, engine::Rgba{0.25f, 0.5f, 1.0f, 1}},
                          {"FlameCore", 0.13f, engine::Rgba{1.0f, 0.8f, 0.5f, 0.9f}, engine::Rgba{1.0f, 0.65f, 0.3f, 1}}};
  for (const Layer& l : layers) {
    engine::SceneObject& o = world.createObject(l.name, &flame);
    o.transform().setLocalScale({1, 1, 6.0f});
    // The stretched sphere is moved back by its own half length, so its front end stays on the
    // pipe's origin. The sheath reaches from 0 to -2.88 (2 * 0.24 * 6), and scaling the pipe moves
    // only the tail.
    o.transform().setLocalPosition({0, 0, -l.radius * 6.0f});
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.mesh = renderer->createMesh(engine::mesh::sphere(l.radius, 12, 8));
    r.material.color = l.color;
    r.material.emission = l.glow;
    r.material.unlit = true;
    r.castShadows = false;
  }
}

}  // namespace

void NitroFlame::LateUpdate() {
  engine::SceneObject* car = platform::playerCar(world(), car_);
  // Without a car the root keeps its last pose.
  if (car == nullptr) return;
  const engine::Transform& t = car->transform();
  transform().setPosition(t.position() - t.forward() * rearOffset + t.up() * height);
  transform().setRotation(t.rotation());
  // Each pipe flickers on its own; from the clock, so the game's random numbers stay untouched.
  const float now = static_cast<float>(world().time().unscaledTime);
  for (size_t i = 0; i < transform().childCount(); ++i) {
    engine::SceneObject* pipe = transform().child(i);
    const float phase = static_cast<float>(i) * 1.7f;
    // The sine product stays within -1..1, so width runs from 0.70 to 1.00; length below runs from
    // 0.55 to 1.25.
    const float flicker = 0.85f + 0.15f * std::sin(now * 37 + phase) * std::sin(now * 23 + phase * 2);
    const float length = 0.9f + 0.35f * std::sin(now * 29 + phase * 3);
    pipe->transform().setLocalPosition({i == 0 ? -spread : spread, 0, 0});
    pipe->transform().setLocalScale({flicker, flicker, length});
  }
}

engine::SceneObject& makeNitroFlame(engine::World& world) {
  engine::World::BuildScope scope(world);
  engine::SceneObject& root = world.createObject(std::string(game::names::kNitroFlame));
  for (int i = 0; i < 2; ++i) addFlameMesh(world, world.createObject("NosPipe" + std::to_string(i), &root));
  root.addComponent<NitroFlame>();
  // Hidden last, once the pipes and the component are in place.
  root.setActive(false);
  return root;
}

}  // namespace scenes
