/*
 * Simulates a pool of particles and shows them through child mesh objects. emit() fills a slot,
 * Update() ages and moves the live ones, and LateUpdate() copies each slot to the child of the
 * same index, so particles_ and drawn_ are tied by position alone. The children are made on the
 * first LateUpdate(); emitting and simulating need no renderer.
 */
#include "engine/render/particle_pool.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace engine {

void ParticlePool::emit(const Kind& kind, Vec3 position, Vec3 velocity) {
  if (capacity <= 0) return;
  if (particles_.size() < static_cast<std::size_t>(capacity)) particles_.resize(static_cast<std::size_t>(capacity));
  // The next slot in turn: a free one, or else the oldest particle.
  Particle* slot = nullptr;
  // With four slots, next_ at 2 and slots 2 and 3 live, the third try wraps to slot 0, and next_
  // then becomes 1.
  for (std::size_t tries = 0; tries < particles_.size() && slot == nullptr; ++tries) {
    Particle& p = particles_[(next_ + tries) % particles_.size()];
    if (!p.live) slot = &p;
  }
  if (slot == nullptr) slot = &particles_[next_ % particles_.size()];
  next_ = (static_cast<std::size_t>(slot - particles_.data()) + 1) % particles_.size();
  *slot = Particle{kind, true, position, velocity, 0};
  // The count keeps a view of the name, not a copy, so the text must outlive the pool.
  const auto found = std::find_if(counts_.begin(), counts_.end(), [&](const Count& c) { return c.name == kind.name; });
  if (found != counts_.end()) {
    ++found->count;
  } else {
    counts_.push_back({kind.name, 1});
  }
}

int ParticlePool::liveCount() const {
  return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.live; }));
}

int ParticlePool::emitted(std::string_view name) const {
  for (const Count& c : counts_)
    if (c.name == name) return c.count;
  return 0;
}

void ParticlePool::Update() {
  const float dt = world().time().deltaTime;
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    if (!p.live) continue;
    p.age += dt;
    if (p.age >= p.kind.life) {
      p.live = false;
      continue;
    }
    // Dividing by 1 + drag * dt cannot reverse the velocity for a drag of 0 or more, however long
    // the frame: drag 1 and dt 0.1 keep about 0.91 of it.
    p.velocity = p.velocity * (1.0f / (1.0f + p.kind.drag * dt)) - Vec3::up() * (p.kind.gravity * dt);
    p.position = p.position + p.velocity * dt;
  }
}

void ParticlePool::makeDrawn() {
  // Set before the renderer is looked up, so a run without one does not repeat the lookup every
  // frame.
  drawnMade_ = true;
  Renderer* renderer = world().service<Renderer>();
  if (renderer == nullptr) return;
  // One small low blob shared by all: a handful of triangles each.
  const MeshHandle blob = renderer->createMesh(mesh::sphere(0.5f, 6, 4));
  for (int i = 0; i < capacity; ++i) {
    SceneObject& o = world().createObject("Particle" + std::to_string(i), &gameObject());
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = blob;
    r.castShadows = false;
    r.setEnabled(false);
    drawn_.push_back(r.handle<MeshRenderer>());
  }
}

void ParticlePool::LateUpdate() {
  if (!drawnMade_) makeDrawn();
  for (std::size_t i = 0; i < drawn_.size(); ++i) {
    MeshRenderer* r = drawn_[i].get();
    if (r == nullptr) continue;
    const bool live = i < particles_.size() && particles_[i].live;
    if (!live) {
      if (r->enabled()) r->setEnabled(false);
      continue;
    }
    const Particle& p = particles_[i];
    const float u = p.age / p.kind.life;
    const float size = lerpf(p.kind.startSize, p.kind.endSize, u);
    r->transform().setPosition(p.position);
    r->transform().setLocalScale({size, size, size});
    Rgba c = p.kind.color;
    // Slow at first, then fast: halfway through its life a particle keeps 75% of its alpha. c is a
    // copy, so the loss does not build up.
    c.a *= 1.0f - u * u;
    r->material.color = c;
    r->material.unlit = p.kind.glow;
    r->material.emission = p.kind.glow ? Rgba{c.r, c.g, c.b, 1} : Rgba::black();
    if (!r->enabled()) r->setEnabled(true);
  }
}

}  // namespace engine
