// The particle pool: particles live out their life and go, a full pool reuses its oldest slot,
// and with a renderer each live particle is one drawn item, none once they are gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/particle_pool.h"

namespace {

using engine::ParticlePool;

const ParticlePool::Kind kPuff{"puff", engine::Rgba::white(), 0.5f, 0.2f, 1.0f, 0.0f, 1.0f, false};

int drawn(const engine::World& world) {
  int n = 0;
  for (const engine::MeshRenderer* r : world.findComponents<engine::MeshRenderer>()) n += r->enabled() ? 1 : 0;
  return n;
}

TEST(ParticlePool, ParticlesLiveTheirLifeAndAFullPoolReusesItsOldest) {
  engine::World world;
  world.setService<engine::Renderer>(std::make_shared<engine::NullRenderer>());
  auto& pool = world.createObject("Effects").addComponent<ParticlePool>();
  pool.capacity = 3;
  for (int i = 0; i < 5; ++i) pool.emit(kPuff, {0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(pool.liveCount(), 3);
  EXPECT_EQ(pool.emitted("puff"), 5);
  EXPECT_EQ(pool.emitted("spark"), 0);
  world.frame(1.0 / 60);
  EXPECT_EQ(drawn(world), 3);
  for (int i = 0; i < 40; ++i) world.frame(1.0 / 60);
  EXPECT_EQ(pool.liveCount(), 0);
  EXPECT_EQ(drawn(world), 0);
}

TEST(ParticlePool, StandsStillWhileGameTimeDoes) {
  engine::World world;
  auto& pool = world.createObject("Effects").addComponent<ParticlePool>();
  pool.emit(kPuff, {0, 1, 0}, {0, 0, 1});
  world.setTimeScale(0);
  for (int i = 0; i < 60; ++i) world.frame(1.0 / 60);
  EXPECT_EQ(pool.liveCount(), 1);  // a paused game keeps its smoke where it hangs
}

}  // namespace
