// Drawn frame time of a track scene (about 300 draw items) at quality presets 1, 3 and 5, in a
// 1280x720 window. Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"` to
// measure Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/environment_presets.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/road_builder.h"
#include "engine/render/window.h"

namespace {

using namespace engine;

struct TrackScene {
  FrameDesc frame;
  std::vector<PathFrame> cameraSpots;
};

// A closed-ish circuit of straights, turns, banked turns and slopes with props beside it.
TrackScene buildTrackScene(Renderer& r) {
  TrackScene s;
  applyEnvironment(s.frame, environment(SkyStyle::Day));
  Material surface, body, barrier, ground, prop, trunk, leaves;
  surface.texture = r.createTexture(textures::roadSurface(256, 2));
  body.texture = r.createTexture(textures::concrete(128));
  barrier.texture = r.createTexture(textures::stripes(32, 2));
  ground.texture = r.createTexture(textures::grass(256));
  ground.textureTiling = {80, 80};
  prop.texture = body.texture;
  trunk.color = Rgba::hex(0x6b4a2b);
  leaves.color = Rgba::hex(0x2f7a2a);
  const auto add = [&](const MeshHandle& mesh, const Mat4& model, const Material& m) {
    s.frame.items.push_back({mesh, model, m, true});
  };
  add(r.createMesh(mesh::plane({2000, 2000}, 16)), Mat4::trs({0, -0.7f, 0}, Quat::identity(), Vec3::one()), ground);

  const RoadStyle style;
  const std::vector<Path> pieces = {straightPath(60, 6), arcPath(50, 90, 12), straightPath(40, 4),
                                    slopePath(60, 6), arcPath(60, -60, 0), arcPath(45, 120, 18),
                                    straightPath(50, 5), slopePath(50, -6), arcPath(70, 90, 10)};
  Mat4 at = Mat4::identity();
  const MeshHandle box = r.createMesh(mesh::box({3, 3, 3}));
  const MeshHandle ramp = r.createMesh(mesh::wedge({6, 2, 8}));
  const MeshHandle pole = r.createMesh(mesh::cylinder(0.3f, 4, 10));
  const MeshHandle crown = r.createMesh(mesh::sphere(1.8f, 12, 8));
  int piece = 0;
  while (s.frame.items.size() < 290) {
    const Path path = transformPath(pieces[static_cast<std::size_t>(piece) % pieces.size()], at);
    const RoadMeshes road = buildRoad(style, path);
    add(r.createMesh(road.surface), Mat4::identity(), surface);
    add(r.createMesh(road.body), Mat4::identity(), body);
    add(r.createMesh(road.barriers), Mat4::identity(), barrier);
    for (std::size_t i = 0; i + 1 < path.size(); i += 3) {
      const PathFrame& f = path[i];
      const Vec3 side = f.right * (i % 2 == 0 ? 14.0f : -16.0f);
      add(pole, Mat4::trs(f.position + side + Vec3{0, 1.3f, 0}, Quat::identity(), Vec3::one()), trunk);
      add(crown, Mat4::trs(f.position + side + Vec3{0, 4.5f, 0}, Quat::identity(), Vec3::one()), leaves);
    }
    add(piece % 2 == 0 ? box : ramp, Mat4::trs(path[path.size() / 2].position + path[path.size() / 2].right * -24.0f,
                                             Quat::identity(), Vec3::one()), prop);
    s.cameraSpots.push_back(path.front());
    at = frameMatrix(path.back());
    ++piece;
  }
  return s;
}

struct Rig {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  TrackScene scene;
  std::string error;
};

Rig& rig() {
  static Rig r = [] {
    Rig made;
    made.window = Window::create(WindowConfig{.title = "render bench", .vsync = false}, made.error);
    if (made.window) made.renderer = createGlRenderer(*made.window, made.error);
    if (made.renderer) made.scene = buildTrackScene(*made.renderer);
    return made;
  }();
  return r;
}

void drawnFrame(benchmark::State& state) {
  Rig& r = rig();
  if (!r.renderer) {
    state.SkipWithError(("no window: " + r.error).c_str());
    return;
  }
  r.renderer->setQuality(static_cast<int>(state.range(0)));
  const WindowSize size = r.window->drawableSize();
  std::size_t spot = 0;
  const auto frame = [&] {
    // A chase view a little behind and above a point on the track.
    const PathFrame& f = r.scene.cameraSpots[spot++ % r.scene.cameraSpots.size()];
    r.scene.frame.camera.position = f.position - f.forward * 9.0f + Vec3{0, 3.5f, 0};
    r.scene.frame.camera.rotation = Quat::lookRotation(normalize(f.forward * 9.0f + Vec3{0, -2.5f, 0}));
    r.window->pollEvents();
    r.renderer->beginFrame(size.width, size.height);
    r.renderer->render3D(r.scene.frame);
    r.renderer->endFrame();
    r.window->swap();
  };
  // The first frames at a new preset build its buffers and let the driver compile shader variants.
  for (int i = 0; i < 3; ++i) frame();
  for (auto _ : state) frame();
  const RenderStats& st = r.renderer->stats();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["items"] = st.itemsSubmitted;
  state.counters["draws"] = st.drawCalls;
  state.counters["tris"] = static_cast<double>(st.triangles);
}

BENCHMARK(drawnFrame)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
