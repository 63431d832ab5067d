#include "scenes/main_scene/showroom.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/driving/back_camera_view.h"
#include "game/driving/camera_move.h"

namespace scenes {
namespace {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec3;

// The camera looks at the stand from this yaw, so that a car standing at yaw 15 (the
// turntable's start) shows its front three-quarters with the nose to the right.
constexpr float kCameraYaw = 235;
// The studio is turned so that its local z axis (the stand offset's axis) points at the camera.
constexpr float kStudioYaw = kCameraYaw - 180;
constexpr float kCameraDistance = 9.2f;
constexpr float kCameraHeight = 2.5f;
constexpr Vec3 kLookAt{0, 0.35f, 0};
// A new car appears above the top of the view and drops onto the stand; it is out of sight
// while the turntable settles at the scene start.
constexpr float kDropHeight = 6.5f;

constexpr float kStandRadius = 2.7f;
constexpr float kStandHeight = 0.16f;
constexpr float kStudioRadius = 17;
constexpr float kWallHeight = 9;
constexpr float kBandHeight = 0.8f;

void addMesh(SceneObject& object, const engine::MeshData& data, const engine::Material& material, bool shadows = true) {
  engine::Renderer* renderer = object.world().service<engine::Renderer>();
  if (renderer == nullptr) return;  // nothing is drawn, nothing to build
  auto& r = object.addComponent<engine::MeshRenderer>();
  r.mesh = renderer->createMesh(data);
  r.material = material;
  r.castShadows = shadows;
}

// An open tube around the y axis, centred on the origin: the sides of a cylinder without its caps,
// facing inwards (the studio is seen from inside).
engine::MeshData tube(float radius, float height, int segments) {
  engine::MeshData m;
  for (int i = 0; i <= segments; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * engine::kPi;
    const Vec3 out{std::sin(a), 0, std::cos(a)};
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    m.vertices.push_back({out * radius + Vec3{0, -height * 0.5f, 0}, -out, {u, 0}, Rgba::white()});
    m.vertices.push_back({out * radius + Vec3{0, height * 0.5f, 0}, -out, {u, 1}, Rgba::white()});
  }
  for (int i = 0; i < segments; ++i) {
    const auto b = static_cast<std::uint32_t>(i * 2);
    m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
  }
  return m;
}

engine::Material paint(Rgba color, float specular = 0, Rgba emission = Rgba::black()) {
  engine::Material m;
  m.color = color;
  m.specular = specular;
  m.emission = emission;
  return m;
}

// A studio light: soft blue ambient, a warm key light from above the camera, no fog.
std::shared_ptr<const engine::SkyMaterial> studioSky() {
  engine::Environment env = engine::environment(engine::SkyStyle::Night);
  env.sky.zenith = Rgba::hex(0x070b1a);
  env.sky.horizon = Rgba::hex(0x18264a);
  env.sky.ground = Rgba::hex(0x0b0f1c);
  env.sky.sunDisc = false;
  env.ambient = Rgba::hex(0x56627f);
  env.fog.enabled = false;
  return std::make_shared<const engine::SkyMaterial>(engine::SkyMaterial{"Showroom", env});
}

void buildStudio(engine::World& world, SceneObject& root) {
  SceneObject& floor = world.createObject("ShowroomFloor", &root);
  floor.transform().setLocalPosition({0, -kStandHeight, 0});
  addMesh(floor, engine::mesh::cylinder(kStudioRadius, 0.05f, 64), paint(Rgba::hex(0x151b2b), 0.25f), false);

  SceneObject& wall = world.createObject("ShowroomWall", &root);
  wall.transform().setLocalPosition({0, kWallHeight * 0.5f - kStandHeight, 0});
  engine::Material wallPaint = paint(Rgba::hex(0x1b2647));
  wallPaint.doubleSided = true;
  addMesh(wall, tube(kStudioRadius + 0.2f, kWallHeight, 96), wallPaint, false);

  // A neon band along the backdrop, at the height of the cars' roofs seen far behind them.
  SceneObject& band = world.createObject("NeonBand", &root);
  band.transform().setLocalPosition({0, kBandHeight, 0});
  const Rgba cyan = Rgba::hex(0x3fc8ff);
  engine::Material glow = paint(cyan * 0.3f, 0, cyan * 0.8f);
  glow.doubleSided = true;
  addMesh(band, tube(kStudioRadius - 0.1f, 0.12f, 96), glow, false);
}

void buildStand(engine::World& world, SceneObject& stand) {
  SceneObject& top = world.createObject("StandTop", &stand);
  top.transform().setLocalPosition({0, -kStandHeight * 0.5f, 0});
  addMesh(top, engine::mesh::cylinder(kStandRadius, kStandHeight, 64), paint(Rgba::hex(0x2b3242), 0.6f));
  SceneObject& rim = world.createObject("StandRim", &stand);
  rim.transform().setLocalPosition({0, -kStandHeight * 0.75f, 0});
  const Rgba glow = Rgba::hex(0x3fc8ff);
  addMesh(rim, engine::mesh::cylinder(kStandRadius + 0.12f, kStandHeight * 0.5f, 64), paint(glow * 0.2f, 0, glow), false);
}

// A camera at world yaw `yaw`, looking at the stand.
SceneObject& buildCamera(engine::World& world, SceneObject& root, const std::string& name, float yaw, int depth) {
  SceneObject& cam = world.createObject(name, &root);
  const engine::Quat turn = engine::Quat::euler(0, yaw, 0);
  const Vec3 eye = root.transform().position() + turn * Vec3{0, 0, -kCameraDistance} + Vec3{0, kCameraHeight, 0};
  cam.transform().setPosition(eye);
  cam.transform().setRotation(engine::Quat::lookRotation(normalize(kLookAt - eye)));
  auto& camera = cam.addComponent<engine::Camera>();
  camera.fieldOfView = 38;
  camera.nearClip = 0.1f;
  camera.farClip = 120;
  camera.depth = depth;
  return cam;
}

}  // namespace

Showroom buildShowroom(engine::World& world) {
  const engine::World::BuildScope scope(world);
  Showroom out;
  if (auto* settings = world.service<engine::RenderSettings>()) settings->skybox = studioSky();

  SceneObject& root = world.createObject("Showroom");
  root.transform().setRotation(engine::Quat::euler(0, kStudioYaw, 0));
  out.root = root.handle();
  buildStudio(world, root);

  SceneObject& stand = world.createObject("CarParent", &root);
  out.CarParent = stand.handle();
  buildStand(world, stand);
  SceneObject& point = world.createObject("CarPoint", &root);
  point.transform().setLocalPosition({0, kDropHeight, 0});
  out.CarPoint = point.handle();

  SceneObject& sun = world.createObject("ShowroomLight", &root);
  sun.transform().setRotation(engine::Quat::lookRotation(normalize(Vec3{-0.35f, -1.0f, 0.45f})));
  auto& light = sun.addComponent<engine::Light>();
  light.color = Rgba::hex(0xfff1dc);
  light.intensity = 1.15f;

  SceneObject& cam = buildCamera(world, root, "ShowroomCamera", kCameraYaw, 0);
  auto& turntable = cam.addComponent<game::CameraMove>();
  turntable.isGarage = true;
  turntable.canDrag = true;
  // Until a car is browsed the stand itself turns, with the car on it.
  turntable.target = stand.handle();
  out.camera = cam.handle();

  // Seen from behind the car; nothing switches it on.
  SceneObject& back = buildCamera(world, root, "BackCamera", kCameraYaw + 180, 1);
  back.getComponent<engine::Camera>()->setEnabled(false);
  back.addComponent<game::BackCameraView>();
  return out;
}

}  // namespace scenes
