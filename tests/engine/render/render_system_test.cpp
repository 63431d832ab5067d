/*
 * Runs a small world frame by frame and counts how often the render system really presents a
 * picture. The world drives the system, which calls back into the fixture to swap, to hash the
 * overlay's content and to draw the overlay. The tests change one thing at a time and look at the
 * counters.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null_renderer.h"

namespace engine {
namespace {

// A world with one box in view and a render system that counts its swaps; the overlay stands
// for the UI, whose content the test sets.
class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() {
    auto system = std::make_unique<RenderSystem>(renderer, nullptr, [this] { ++swaps; });
    // The plain pointer is taken before the system is moved into the world, which owns it from
    // then on.
    render = system.get();
    render->addOverlay({[this](World&, int, int, RunningHash& h) { h.add(uiContent); }, [this](int, int) { ++uiDraws; }});
    world.addSystem(std::move(system));
    box = &world.createObject("box").addComponent<MeshRenderer>();
    box->mesh = renderer.createMesh(mesh::box({1, 1, 1}));
  }

  int framesSwapped(int frames) {
    const int before = swaps;
    for (int i = 0; i < frames; ++i) world.frame(1.0 / 60);
    return swaps - before;
  }

  // Declared before the world, so it is destroyed after the world and the render system that was
  // built with it.
  NullRenderer renderer;
  World world{1};
  RenderSystem* render = nullptr;
  MeshRenderer* box = nullptr;
  int uiContent = 0;
  int swaps = 0;
  int uiDraws = 0;
};

TEST_F(RenderSystemTest, AFrameThatShowsTheSameAsTheLastIsNeitherDrawnNorSwapped) {
  EXPECT_EQ(framesSwapped(5), 1);
  EXPECT_EQ(uiDraws, 1);
  EXPECT_EQ(render->presentedFrames(), 1u);

  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the box moves", [this] { box->transform().setLocalPosition({0, 1, 0}); }},
      {"its colour changes", [this] { box->material.color = Rgba::black(); }},
      {"its texture scrolls", [this] { box->material.textureOffset = {0.5f, 0}; }},
      {"it is hidden", [this] { box->setEnabled(false); }},
      {"the UI changes", [this] { uiContent = 1; }},
      {"the quality changes", [this] { renderer.setQuality(4); }},
      {"a detail is overridden",
       [this] {
         DetailOverrides d;
         d.shadows = false;
         renderer.setDetailOverrides(d);
       }},
      {"the screen lost its picture", [this] { render->redrawNextFrame(); }},
  };
  // The changes pile up, as none is undone. Of the three frames after a change the first is
  // presented and the other two match it and are skipped.
  for (const auto& c : changes) {
    c.change();
    EXPECT_EQ(framesSwapped(3), 1) << c.what;
  }
}

TEST_F(RenderSystemTest, DrawsEveryFrameWhenToldAndNoneWhileNotShown) {
  render->setSkipUnchanged(false);
  EXPECT_EQ(framesSwapped(4), 4);
  bool shown = false;
  // The flag is captured by reference, so setting it later is enough to show the picture again.
  render->setShownSource([&shown] { return shown; });
  box->transform().setLocalPosition({0, 2, 0});
  EXPECT_EQ(framesSwapped(4), 0);
  shown = true;
  EXPECT_EQ(framesSwapped(1), 1);
}

}  // namespace
}  // namespace engine
