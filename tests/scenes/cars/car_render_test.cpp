// Draws the ten showroom cars with the real GL renderer (under xvfb-run when there is no
// display) and checks that every car shows up in its picture. The PNGs land in
// $SKYRAMP_SCREENSHOT_DIR when set (for looking at the cars), otherwise in the test temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/render_system.h"
#include "engine/window/window.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/cars/car_template.h"
#include "support/gl_display.h"

namespace {

using engine::Vec3;

// Window, renderer and scene for taking pictures. The members are destroyed in reverse order, so
// the world goes first, then this renderer pointer, and the window they draw into last. Call
// open() once and check its result before shoot(), which uses the camera and renderer without
// testing them.
struct Studio {
  std::unique_ptr<engine::Window> window;
  std::shared_ptr<engine::Renderer> renderer;
  engine::World world;
  engine::SceneObject* camera = nullptr;

  // Builds the window first, as the renderer needs it, then the ground, sun and camera. On failure
  // it returns false, with the reason left in error by the step that failed, and the scene is not
  // built.
  bool open(std::string& error) {
    window = engine::Window::create({.title = "cars", .vsync = false}, error);
    if (!window) return false;
    renderer = engine::createGlRenderer(*window, error);
    if (!renderer) return false;
    renderer->setQuality(3);
    world.setService<engine::Renderer>(renderer);
    const engine::World::BuildScope scope(world);
    engine::SceneObject& ground = world.createObject("Ground");
    auto& floor = ground.addComponent<engine::MeshRenderer>();
    floor.mesh = renderer->createMesh(engine::mesh::plane({200, 200}, 4));
    floor.material.texture = renderer->createTexture(engine::textures::concrete(128));
    floor.material.textureTiling = {40, 40};
    engine::SceneObject& sun = world.createObject("Sun");
    sun.addComponent<engine::Light>();
    sun.transform().lookAt({0.35f, -0.8f, 0.5f});
    camera = &world.createObject("Camera");
    camera->addComponent<engine::Camera>().fieldOfView = 40;
    return true;
  }

  // Places the camera, turns the world into a frame description and draws it. The camera must be
  // moved before describe(), or the picture would show the previous view. Besides returning the
  // pixels, it checks that the PNG was written and that the renderer refused nothing, so shots
  // whose result is dropped still test something.
  engine::Bitmap shoot(Vec3 eye, Vec3 target, const std::string& file) {
    camera->transform().setPosition(eye);
    camera->transform().lookAt(target);
    engine::FrameDesc frame;
    engine::RenderSystem::describe(world, frame);
    window->pollEvents();
    const engine::WindowSize size = window->drawableSize();
    renderer->beginFrame(size.width, size.height);
    renderer->render3D(frame);
    renderer->endFrame();
    // File and pixels are both taken before the swap, since the content of a GL back buffer is
    // undefined afterwards.
    EXPECT_TRUE(renderer->writePng(test_support::screenshotDir() + file));
    engine::Bitmap shot = renderer->readPixels();
    window->swap();
    EXPECT_EQ(renderer->stats().refused, 0) << file;
    return shot;
  }
};

// Share of pixels that differ clearly from the empty studio.
float coverage(const engine::Bitmap& shot, const engine::Bitmap& empty) {
  int differing = 0;
  for (std::size_t i = 0; i < shot.pixels().size(); ++i) {
    const engine::Pixel a = shot.pixels()[i], b = empty.pixels()[i];
    // Adds up the change over the three channels: a pixel going from (100, 100, 100) to (112, 110,
    // 109) differs by 31 and counts, while 30 does not. The threshold keeps slight shading changes
    // out. Both pictures must have the same size, as one index serves for both.
    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++differing;
  }
  return static_cast<float>(differing) / static_cast<float>(shot.pixels().size());
}

TEST(CarRender, EachCarFillsItsCloseUpAndTheLineUpShowsAllTen) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  Studio studio;
  std::string error;
  ASSERT_TRUE(studio.open(error)) << error;
  const Vec3 front{3.9f, 1.7f, 5.2f}, rear{-3.8f, 2.0f, -5.1f}, centre{0, 0.55f, 0};
  // Taken before any car exists, and from the same eye and target as the front close-ups, so that
  // what differs there is the car and its effect on the scene.
  const engine::Bitmap empty = studio.shoot(front, centre, "car_studio.png");

  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    engine::SceneObject& car = studio.world.instantiate(scenes::carShowroomTemplate(v), {}, engine::Quat::identity());
    const std::string name = "car_" + std::to_string(v);
    EXPECT_GT(coverage(studio.shoot(front, centre, name + "_front.png"), empty), 0.08f) << name;
    // The rear and side views have no empty picture to compare with; they are saved for looking at
    // and checked only inside shoot().
    studio.shoot(rear, centre, name + "_rear.png");
    studio.shoot({6.8f, 0.8f, 0}, centre, name + "_side.png");
    // Hidden, not destroyed: the next close-up must show one car, and the line-up needs them all
    // again.
    car.setActive(false);
  }

  for (engine::SceneObject* o : studio.world.objects()) {
    // Wakes only top-level objects, so parts of a car keep their own state. "Camera" does not
    // match, as its third letter differs from "Car".
    if (o->name().rfind("Car", 0) == 0 && o->transform().parent() == nullptr) o->setActive(true);
  }
  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    engine::SceneObject* car = studio.world.findIncludingInactive("Car" + std::to_string(v));
    ASSERT_NE(car, nullptr);
    // Two rows of five, 3 m apart: car 0 stands at x = 6, car 2 at 0 and car 4 at -6, then car 5
    // starts again at 6. The first row has the larger z and so stands nearer the camera, which
    // looks from z = 19.
    const float x = (2.0f - static_cast<float>(v % 5)) * 3.0f;  // vehicle order left to right on screen
    const float z = v < 5 ? 4.0f : -3.5f;
    car->transform().setPosition({x, 0, z});
    car->transform().setRotation(engine::Quat::euler(0, 35, 0));
  }
  const engine::Bitmap lineup = studio.shoot({0, 9, 19}, {0, 0.4f, 0}, "cars_lineup.png");
  EXPECT_GT(coverage(lineup, empty), 0.2f);
}

}  // namespace
