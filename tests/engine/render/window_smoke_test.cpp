// Opens a real window with a GL context and checks the picture it draws. Without a display the
// test runs itself again under xvfb-run (Mesa's software GL), so plain `ctest` covers it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/environment_presets.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/png_io.h"
#include "engine/render/procedural_textures.h"
#include "engine/window/window.h"
#include "support/gl_display.h"

namespace engine {
namespace {

// Members are destroyed in reverse order, so the renderer goes while the window and its GL context
// still exist.
struct GlRig {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

// On failure the renderer is null and error holds the reason. Callers need to test the renderer
// alone, since it is not created without a window.
GlRig openGl(WindowConfig config, std::string& error) {
  GlRig rig;
  rig.window = Window::create(config, error);
  if (rig.window) rig.renderer = createGlRenderer(*rig.window, error);
  return rig;
}

// Keeps handles to the meshes and textures beside the frame, so they last as long as the scene
// even if the frame's items change.
struct Scene {
  FrameDesc frame;
  std::vector<MeshHandle> meshes;
  std::vector<TextureHandle> textures;
};

// Red 208 with green and blue at 24 leaves room for light and shade before a pixel drops out of
// the red test in measure, which wants red above 120 and the others below 80.
Rgba kCarRed = Rgba::hex(0xd01818);

// A straight road with barriers over grass, a red box for a car, a ramp and a few blocks.
Scene buildScene(Renderer& r) {
  Scene s;
  applyEnvironment(s.frame, environment(SkyStyle::Day));
  s.frame.camera.position = {0, 3.2f, -9};
  s.frame.camera.rotation = Quat::euler(9, 0, 0);
  const auto add = [&](const MeshData& data, Mat4 model, Material m) {
    s.meshes.push_back(r.createMesh(data));
    s.frame.items.push_back({s.meshes.back(), model, std::move(m), true});
  };
  const TextureHandle road = r.createTexture(textures::roadSurface(256, 2));
  const TextureHandle grass = r.createTexture(textures::grass(256));
  const TextureHandle concrete = r.createTexture(textures::concrete(128));
  const TextureHandle stripes = r.createTexture(textures::stripes(32, 2));
  s.textures = {road, grass, concrete, stripes};

  Material ground;
  ground.texture = grass;
  ground.textureTiling = {60, 60};
  // The grass lies 0.65 below the road's height of 0, so the two surfaces do not compete for the
  // same depth.
  add(mesh::plane({1200, 1200}, 8), Mat4::trs({0, -0.65f, 300}, Quat::identity(), Vec3::one()), ground);

  // The road: a textured strip with a striped kerb on each side.
  Material surface;
  surface.texture = road;
  surface.textureTiling = {1, 40};
  add(mesh::plane({10, 400}), Mat4::trs({0, 0, 180}, Quat::identity(), Vec3::one()), surface);
  Material barrier;
  barrier.texture = stripes;
  for (const float side : {-5.2f, 5.2f})
    add(mesh::box({0.4f, 0.9f, 400}), Mat4::trs({side, 0.45f, 180}, Quat::identity(), Vec3::one()), barrier);

  Material car;
  car.color = kCarRed;
  car.specular = 0.6f;
  add(mesh::box({2, 1.1f, 4.2f}), Mat4::trs({0, 0.75f, 4}, Quat::identity(), Vec3::one()), car);

  Material block;
  block.texture = concrete;
  add(mesh::wedge({6, 2, 10}), Mat4::trs({0, 1, 40}, Quat::identity(), Vec3::one()), block);
  // Even blocks stand on the left and odd ones on the right, 35 apart, from z 20 to z 195.
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -14.0f : 14.0f;
    add(mesh::box({4, 6, 4}), Mat4::trs({side, 2.4f, 20.0f + 35.0f * static_cast<float>(i)}, Quat::euler(0, 20, 0), Vec3::one()), block);
  }
  return s;
}

struct Measure {
  float skyBlueness = 0;   // blue minus red over the top rows
  int carPixels = 0;       // strongly red pixels
  int roadPixels = 0;      // mid-dark grey pixels in the lower middle
  float spread = 0;        // brightness standard deviation
};

// Gathers all the figures in one pass, with row 0 at the top. The picture must be at least 10 rows
// high, because the sky average divides by the pixels in the top tenth. At 1280x720 that is the
// top 72 rows.
Measure measure(const Bitmap& b) {
  Measure m;
  double sum = 0, sumSq = 0, blue = 0;
  int topCount = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const Pixel p = b.at(x, y);
      const float lum = (p.r + p.g + p.b) / 3.0f;
      sum += lum;
      sumSq += lum * lum;
      if (y < b.height() / 10) {
        blue += p.b - p.r;
        ++topCount;
      }
      if (p.r > 120 && p.g < 80 && p.b < 80) ++m.carPixels;
      // At 1280x720 this covers rows 541 to 719 and columns 427 to 852, or 76254 pixels, so the
      // 20000 road pixels asked for below are about a quarter of it.
      const bool lowerMiddle = y > b.height() * 3 / 4 && x > b.width() / 3 && x < b.width() * 2 / 3;
      // Grey means that neighbouring channels are close together; the brightness limits leave out
      // near-black and bright pixels.
      if (lowerMiddle && lum > 25 && lum < 140 && std::abs(p.r - p.g) < 18 && std::abs(p.g - p.b) < 24) ++m.roadPixels;
    }
  }
  const double n = static_cast<double>(b.width()) * b.height();
  m.skyBlueness = static_cast<float>(blue / topCount);
  // The variance is the mean of the squares minus the square of the mean. A picture of one flat
  // colour gives about 0, and one half black and half white gives 127.5.
  m.spread = static_cast<float>(std::sqrt(sumSq / n - (sum / n) * (sum / n)));
  return m;
}

// Mean difference per colour channel, on the scale of the channels themselves. Both pictures must
// have the same size, as the first one's pixel count indexes both. If one pixel in ten differs by
// 30 in one channel, the result is 30 / (3 * 10) = 1.
float meanDifference(const Bitmap& a, const Bitmap& b) {
  double d = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const Pixel &p = a.pixels()[i], &q = b.pixels()[i];
    d += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
  }
  return static_cast<float>(d / (3.0 * static_cast<double>(a.pixels().size())));
}

TEST(RenderSmoke, DrawsSkyRoadAndCarAtEachQuality) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  std::string error;
  GlRig gl = openGl(WindowConfig{.title = "render smoke", .vsync = false}, error);
  ASSERT_TRUE(gl.renderer) << error;
  auto& window = gl.window;
  auto& renderer = gl.renderer;
  Scene scene = buildScene(*renderer);
  window->pollEvents();

  std::vector<Bitmap> shots;
  // The same scene is drawn at all three levels, so a difference between the shots comes from the
  // preset.
  for (const int quality : {1, 3, 5}) {
    renderer->setQuality(quality);
    const WindowSize size = window->drawableSize();
    ASSERT_EQ(size, (WindowSize{1280, 720}));
    renderer->beginFrame(size.width, size.height);
    renderer->render3D(scene.frame);
    renderer->endFrame();
    const std::string path = test_support::screenshotDir() + "render_smoke_q" + std::to_string(quality) + ".png";
    // The picture is saved before the swap, since GL leaves the back buffer undefined after one.
    ASSERT_TRUE(renderer->writePng(path));
    window->swap();
    const auto shot = readPng(path, error);
    ASSERT_TRUE(shot) << error;
    const Measure m = measure(*shot);
    EXPECT_GT(m.spread, 15) << "quality " << quality << ": the picture is nearly blank";
    EXPECT_GT(m.skyBlueness, 40) << "quality " << quality << ": no blue sky at the top";
    EXPECT_GT(m.carPixels, 2000) << "quality " << quality << ": the red car is missing";
    EXPECT_GT(m.roadPixels, 20000) << "quality " << quality << ": no grey road below the car";
    EXPECT_EQ(renderer->stats().refused, 0);
    // The scene has 12 items: ground, road, two barriers, car, ramp and six blocks. The limit
    // leaves room for a few that are not drawn.
    EXPECT_GT(renderer->stats().drawCalls, 8);
    shots.push_back(*shot);
  }
  EXPECT_GT(meanDifference(shots[0], shots[1]), 0.5f) << "quality 1 and 3 look the same";
  EXPECT_GT(meanDifference(shots[1], shots[2]), 0.2f) << "quality 3 and 5 look the same";
}

TEST(RenderSmoke, EachSkyHasItsOwnLook) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  std::string error;
  GlRig gl = openGl(WindowConfig{.title = "skies", .vsync = false}, error);
  ASSERT_TRUE(gl.renderer) << error;
  auto& window = gl.window;
  auto& renderer = gl.renderer;
  renderer->setQuality(1);
  Scene scene = buildScene(*renderer);
  struct SkyLook {
    SkyStyle style;
    // Some ranges overlap, such as Day and Overcast, so brightness alone cannot tell the skies
    // apart; the comparison with earlier top pixels does that.
    float minTop, maxTop;  // brightness of the top rows
  };
  const SkyLook looks[] = {{SkyStyle::Day, 120, 230}, {SkyStyle::Sunset, 50, 200},
                           {SkyStyle::Night, 0, 45}, {SkyStyle::Overcast, 100, 200}};
  std::vector<Pixel> tops;
  for (const SkyLook& look : looks) {
    applyEnvironment(scene.frame, environment(look.style));
    // Face the sun so its disc and glow are in view.
    const Vec3 toSun = normalize(-scene.frame.sun.direction);
    // Takes just the compass heading from the sun and a fixed slight upward tilt, so the horizon
    // stays in a similar place however high the sun stands.
    scene.frame.camera.rotation = Quat::lookRotation(normalize(Vec3{toSun.x, 0.12f, toSun.z}));
    const WindowSize size = window->drawableSize();
    renderer->beginFrame(size.width, size.height);
    renderer->render3D(scene.frame);
    renderer->endFrame();
    const std::string name = std::string(skyStyleName(look.style));
    ASSERT_TRUE(renderer->writePng(test_support::screenshotDir() + "render_sky_" + name + ".png"));
    const Bitmap shot = renderer->readPixels();
    window->swap();
    // Sampled a quarter of the way across, to the side of the middle column that faces the sun.
    const Pixel top = shot.at(shot.width() / 4, 4);
    const float lum = (top.r + top.g + top.b) / 3.0f;
    EXPECT_GE(lum, look.minTop) << name;
    EXPECT_LE(lum, look.maxTop) << name;
    for (const Pixel& other : tops) EXPECT_NE(other, top) << name << " looks like an earlier sky";
    tops.push_back(top);
  }
}

TEST(RenderSmoke, AnUnchangedSceneIsCopiedBackAsItWasDrawnAndAChangedOneIsDrawnAgain) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  std::string error;
  GlRig gl = openGl(WindowConfig{.vsync = false, .hidden = true}, error);
  ASSERT_TRUE(gl.renderer) << error;
  Renderer& renderer = *gl.renderer;
  Scene scene = buildScene(renderer);
  renderer.setQuality(3);
  const WindowSize size = gl.window->drawableSize();
  // Draws one whole frame and returns its pixels, read before endFrame and the swap. The scene is
  // captured by reference, so a change to the camera shows in the next call.
  const auto frame = [&] {
    renderer.beginFrame(size.width, size.height);
    renderer.render3D(scene.frame);
    Bitmap shot = renderer.readPixels();
    renderer.endFrame();
    gl.window->swap();
    return shot;
  };
  const Bitmap drawn = frame();
  EXPECT_FALSE(renderer.stats().viewReused);
  frame();  // the same scene a second time: kept aside
  EXPECT_FALSE(renderer.stats().viewReused);
  // The third frame is the first that may come from the kept copy, and it must match the drawn one
  // exactly, hence a difference of 0.
  const Bitmap reused = frame();
  EXPECT_TRUE(renderer.stats().viewReused);
  EXPECT_EQ(meanDifference(drawn, reused), 0.0f);

  scene.frame.camera.position.x += 0.5f;
  const Bitmap moved = frame();
  EXPECT_FALSE(renderer.stats().viewReused);
  EXPECT_GT(meanDifference(drawn, moved), 0.5f);
  renderer.setQuality(1);
  frame();
  EXPECT_FALSE(renderer.stats().viewReused) << "a new preset draws anew";
}

TEST(RenderSmoke, MeshesOutliveTheirWindowSafely) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  std::string error;
  GlRig gl = openGl(WindowConfig{.vsync = false, .hidden = true}, error);
  ASSERT_TRUE(gl.renderer) << error;
  auto& window = gl.window;
  auto& renderer = gl.renderer;
  // These handles are held outside the rig so that they can outlive it. The window is then
  // released before the renderer, the reverse of the order in which GlRig would destroy them.
  MeshHandle mesh = renderer->createMesh(mesh::box({1, 1, 1}));
  TextureHandle texture = renderer->createTexture(textures::checker());
  window.reset();  // the context goes first; later GL deletes are skipped
  renderer.reset();
  mesh.reset();
  texture.reset();
  // Getting this far without a crash is the whole check.
  SUCCEED();
}

TEST(WindowCreation, FailsWithAClearErrorWithoutADisplay) {
  struct SavedEnv {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<SavedEnv> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(name);
    // The value is copied, as the changes below may invalidate what getenv returned. An unset
    // variable is stored as nullopt so that it can be unset again.
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  // Covers two ways to have no display: the variable is missing, or it names a server that is not
  // expected to be running.
  for (const char* display : {static_cast<const char*>(nullptr), ":4747"}) {
    // With these left set, SDL could use Wayland or a named driver that needs no X display, and
    // creating the window might succeed.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    if (display) setenv("DISPLAY", display, 1);
    else unsetenv("DISPLAY");
    std::string error;
    EXPECT_FALSE(Window::create({}, error));
    EXPECT_NE(error.find("display"), std::string::npos) << error;
  }
  // Later tests in the same process may need the real display. The checks above are EXPECT, not
  // ASSERT, so a failed one still reaches this loop.
  for (const SavedEnv& e : saved) {
    if (e.value) setenv(e.name, e.value->c_str(), 1);
    else unsetenv(e.name);
  }
}

}  // namespace
}  // namespace engine
