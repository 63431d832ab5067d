#pragma once
// A world to spawn cars in: physics, a headless renderer that keeps meshes on the CPU, a null
// audio device, and a long flat road along +Z with its surface at y = 0.
#include <memory>

#include "engine/audio/null_audio_device.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/null_renderer.h"

namespace cars_test {

struct CarWorld {
  engine::World world;
  std::shared_ptr<engine::NullRenderer> renderer = std::make_shared<engine::NullRenderer>();
  std::shared_ptr<engine::NullAudioDevice> audio = std::make_shared<engine::NullAudioDevice>();

  CarWorld() {
    engine::PhysicsSystem::install(world);
    world.setService<engine::Renderer>(renderer);
    world.setService<engine::AudioDevice>(audio);
    const engine::World::BuildScope scope(world);
    auto mesh = std::make_shared<engine::TriangleMesh>();
    mesh->vertices = {{-15, 0, -50}, {15, 0, -50}, {15, 0, 1000}, {-15, 0, 1000}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    world.createObject("Road").addComponent<engine::MeshCollider>().mesh = mesh;
  }

  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.frame(1.0 / 60);
  }
};

// The named direct child of an object, or null.
inline engine::SceneObject* child(const engine::SceneObject& parent, std::string_view name) {
  for (engine::SceneObject* c : parent.transform().children())
    if (c->name() == name) return c;
  return nullptr;
}

}  // namespace cars_test
