#include "scenes/free_mode/free_mode_map.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/draw_gizmos_script.h"
#include "game/driving/light_behavior_auto.h"
#include "game/driving/rotator.h"
#include "game/driving/scroll_texture.h"
#include "game/scene_refs/object_names.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/kept_files.h"
#include "scenes/data/level_loader.h"
#include "scenes/free_mode/lamp_glow.h"
#include "scenes/track/build_context.h"
#include "scenes/track/mesh_objects.h"
#include "scenes/track/road_objects.h"
#include "scenes/track/scenery_objects.h"
#include "scenes/track/setting_style.h"
#include "scenes/track/track_builder.h"
#include "scenes/track/track_layout.h"
#include "scenes/track/track_textures.h"

namespace scenes {
namespace {

using engine::Quat;
using engine::Rgba;
using engine::SceneObject;
using engine::Vec3;

constexpr float kRadius = 45;
constexpr float kGroundSize = 1400;

PieceSpec piece(PieceType type) {
  PieceSpec p;
  p.type = type;
  return p;
}
PieceSpec straight(float length) {
  PieceSpec p = piece(PieceType::Straight);
  p.length = length;
  return p;
}
PieceSpec curve(float radius, float angle) {
  PieceSpec p = piece(PieceType::Curve);
  p.radius = radius;
  p.angle = angle;
  return p;
}
PieceSpec ramp(float length, float rise) {
  PieceSpec p = piece(PieceType::Ramp);
  p.length = length;
  p.rise = rise;
  return p;
}

PropSpec prop(PropKind kind, float at, RoadEdge edge, float length = 0, float away = 0) {
  PropSpec p;
  p.kind = kind;
  p.where = {at, 0};
  p.edge = edge;
  p.length = length;
  p.away = away;
  return p;
}

SceneObject& holder(engine::World& w, SceneObject& root, const std::string& name, Vec3 at, Quat rotation = {}) {
  SceneObject& o = w.createObject(name, &root);
  o.transform().setLocalPosition(at);
  o.transform().setLocalRotation(rotation);
  return o;
}

// Solid ground everywhere, so the car can leave the road and roam. Its top stays under the drawn
// ground, which stays under the road: a wheel ray tests a box with a few centimetres of margin, so
// a box level with the road would reach through it and drag the wheels as grass.
void buildOpenGround(engine::World& w, SceneObject& root, const LevelData& level, const TrackPath& path) {
  constexpr float kUnderDrawnGround = 0.1f;
  const float top = groundHeight(path) - kUnderDrawnGround;
  SceneObject& ground = holder(w, root, "OpenGround", {0, top - 0.5f, 0});
  auto& collider = ground.addComponent<engine::BoxCollider>();
  collider.size = {kGroundSize, 1, kGroundSize};
  collider.surface = surfaceMaterial(groundSurface(level.surfaces, settingStyle(level.setting).ground));
}

// Ramps, a kicker pair with a gap and a quarter pipe of wedges, around `centre`.
void buildStuntPark(const BuildContext& ctx, Vec3 centre) {
  struct Wedge {
    const char* name;
    Vec3 offset;
    float yaw;
    Vec3 size;
    Rgba color;
  };
  // ParkKicker ends at z -10 + 5 = -5 and ParkLanding begins at 22 - 8 = 14, which leaves a gap of
  // 19 to jump.
  const Wedge wedges[] = {
      {"ParkRampA", {-30, 0, -25}, 0, {10, 2.5f, 14}, Rgba::hex(0xe0a030)},
      {"ParkRampB", {30, 0, -25}, 0, {10, 4, 18}, Rgba::hex(0xd05040)},
      {"ParkKicker", {0, 0, -10}, 0, {12, 3, 10}, Rgba::hex(0x4080d0)},
      {"ParkLanding", {0, 0, 22}, 180, {12, 3, 16}, Rgba::hex(0x4080d0)},
      {"ParkSideRamp", {-35, 0, 25}, 90, {10, 2, 12}, Rgba::hex(0x60b050)},
      {"ParkBigRamp", {35, 0, 25}, 270, {12, 6, 26}, Rgba::hex(0xa050c0)},
  };
  for (const Wedge& wd : wedges) {
    // Half the height lifts the wedge onto the ground: ParkBigRamp, 6 high, gets its centre at 3.
    SceneObject& h = holder(ctx.world, ctx.root, wd.name, centre + wd.offset + Vec3{0, wd.size.y * 0.5f, 0},
                            Quat::euler(0, wd.yaw, 0));
    addMeshObject(ctx, h, std::string(wd.name) + "Mesh", engine::mesh::wedge(wd.size, wd.color), plainMaterial(Rgba::white()),
                  true);
  }
  // A landing deck behind the kicker, level with its lip.
  SceneObject& deck = holder(ctx.world, ctx.root, "ParkDeck", centre + Vec3{0, 1.5f, 40});
  addMeshObject(ctx, deck, "ParkDeckMesh", engine::mesh::box({12, 3, 20}, Rgba::hex(0x3a4a60), 0.25f),
                ctx.textures ? texturedMaterial(ctx.textures->concrete) : plainMaterial(Rgba::white()), true);
}

// Arrow strips whose texture slides towards the ramps they point at.
void buildArrowStrips(const BuildContext& ctx, Vec3 centre) {
  // Each x belongs to a wedge of buildStuntPark: -30 to ParkRampA, 30 to ParkRampB, 0 to
  // ParkKicker; keep them together when one moves. The 0.03 lifts a strip just off height 0, so
  // that it does not share a plane with the ground.
  const Vec3 spots[] = {{-30, 0.03f, -45}, {30, 0.03f, -45}, {0, 0.03f, -30}};
  int i = 0;
  for (const Vec3 s : spots) {
    SceneObject& strip = holder(ctx.world, ctx.root, "ArrowStrip" + std::to_string(i++), centre + s);
    SceneObject* drawn = addMeshObject(ctx, strip, "ArrowStripMesh", engine::mesh::plane({4, 14}),
                                       ctx.textures ? texturedMaterial(ctx.textures->hazard, Rgba::white(), {1, 4})
                                                    : plainMaterial(Rgba::hex(0xf0c020)),
                                       false, false);
    if (drawn != nullptr) drawn->addComponent<game::ScrollTexture>().m_YValue = 0.6f;
  }
}

// Tall signs with a spinning board: one at each corner of the loop.
void buildSpinningSigns(const BuildContext& ctx) {
  // Fractions of the loop's length, a quarter apart, so they stay on the path when its pieces
  // change.
  const float corners[] = {0.125f, 0.375f, 0.625f, 0.875f};
  int i = 0;
  for (const float f : corners) {
    const TrackSample s = ctx.path.at(ctx.path.length() * f);
    // On a road 14 wide this is 7 + 14 = 21 to the left of the centre line.
    const Vec3 at = s.position - s.right * (s.halfWidth + 14);
    SceneObject& pole = holder(ctx.world, ctx.root, "SignPole" + std::to_string(i), at);
    addMeshObject(ctx, pole, "SignPoleMesh", engine::mesh::cylinder(0.3f, 9, 12, Rgba::hex(0x808890)),
                  plainMaterial(Rgba::white()), true);
    SceneObject& board = holder(ctx.world, pole, "SignBoard" + std::to_string(i), {0, 10, 0});
    addMeshObject(ctx, board, "SignBoardMesh", engine::mesh::box({6, 2.4f, 0.3f}, Rgba::hex(0xffd030)),
                  glowingMaterial(Rgba::hex(0xffd030), Rgba::hex(0x403000)), false);
    // Rotator sits on the board, a child of the pole, so the pole itself stands still.
    auto& spin = board.addComponent<game::Rotator>();
    spin.direction = {0, 1, 0};
    spin.speed = 1.5f;
    ++i;
  }
}

// Beacons whose glow pulses; the lamp's light is switched off so it never stands in for the sun.
void buildBeacons(const BuildContext& ctx, Vec3 centre) {
  const Vec3 spots[] = {{-45, 0, -45}, {45, 0, -45}, {-45, 0, 45}, {45, 0, 45}};
  int i = 0;
  for (const Vec3 s : spots) {
    SceneObject& post = holder(ctx.world, ctx.root, "BeaconPost" + std::to_string(i), centre + s);
    addMeshObject(ctx, post, "BeaconPostMesh", engine::mesh::cylinder(0.25f, 5, 10, Rgba::hex(0x505860)),
                  plainMaterial(Rgba::white()), true);
    SceneObject& lamp = holder(ctx.world, post, "Beacon" + std::to_string(i), {0, 5.6f, 0});
    addMeshObject(ctx, lamp, "BeaconLamp", engine::mesh::sphere(0.7f, 16, 10), glowingMaterial(Rgba::hex(0xff4020), Rgba::black()),
                  false, false);
    auto& light = lamp.addComponent<engine::Light>();
    light.color = Rgba::hex(0xff4020);
    light.setEnabled(false);
    auto& pulse = lamp.addComponent<game::LightBehaviorAuto>();
    pulse.LightCurve = game::AnimationCurve::pulse(1);
    // Gives 1.2, 1.4, 1.6 and 1.8, so no two beacons share the same curve scale.
    pulse.GraphScaleX = 1.2f + 0.2f * static_cast<float>(i);
    pulse.GraphScaleY = 1;
    lamp.addComponent<LampGlow>();
    ++i;
  }
}

// Six spots: two on the town street, one on a corner, three in the park; each faces a
// different way so a gift stands at one and may look towards another.
std::vector<engine::Handle<SceneObject>> buildGiftSpots(const BuildContext& ctx, Vec3 centre) {
  std::vector<engine::Handle<SceneObject>> spots;
  // Numbers each spot by how many exist already, giftPos0 to giftPos5, and lifts it 1.2 above the
  // given point.
  auto add = [&](Vec3 at, float yaw) {
    SceneObject& o = holder(ctx.world, ctx.root, "giftPos" + std::to_string(spots.size()), at + Vec3{0, 1.2f, 0},
                            Quat::euler(0, yaw, 0));
    o.addComponent<game::DrawGizmosScript>();
    spots.push_back(o.handle());
  };
  const float onRoad[] = {0.1f, 0.2f, 0.45f};
  for (const float f : onRoad) {
    const TrackSample s = ctx.path.at(ctx.path.length() * f);
    // size() is read before add stores the spot, so the yaws are 0, 60 and 120; the park spots
    // below use 180, 90 and 270, and no two spots face the same way.
    add(s.position + s.right * 2.5f, static_cast<float>(spots.size()) * 60);
  }
  add(centre + Vec3{0, 3, 40}, 180);   // on the landing deck
  add(centre + Vec3{-30, 0, 5}, 90);
  add(centre + Vec3{30, 0, 50}, 270);
  return spots;
}

// The mean of the path's samples, with height set to 0 so that the ramps do not lift the park. An
// empty path divides by 1 and gives the origin.
Vec3 loopCentre(const TrackPath& path) {
  Vec3 sum{};
  for (const TrackSample& s : path.samples) sum = sum + s.position;
  const float n = path.samples.empty() ? 1.0f : static_cast<float>(path.samples.size());
  return {sum.x / n, 0, sum.z / n};
}

// The loop has no finish: free drive never ends.
void removeFinish(engine::World& w, SceneObject& root) {
  // Looks only at direct children of root, by tag, so it has to follow buildTrack.
  for (SceneObject* child : root.transform().children())
    if (child->compareTag("Finish") || child->compareTag("FinishCameraPos")) w.destroy(*child);
}

}  // namespace

// Describes the loop so that it closes on itself: four corners of 90 degrees and one radius make a
// full turn, one pair of sides is 140 each, the other is 30 + 40 + 20 + 40 = 130 against 130, and
// the ramps rise 5 and fall 5. Changing one piece means changing its counterpart.
LevelData freeModeLoop() {
  LevelData d;
  d.file = "free drive loop";
  d.name = "Free drive";
  d.setting = LevelSetting::City;
  d.width = 14;
  d.barriers = false;  // the road is open to the field around it
  // Flat corners: a banked one dips its inner edge below the field, which the car may leave the
  // road for, so the field's solid ground would cover half the corner.
  d.pieces = {straight(140), curve(kRadius, 90), straight(30),       ramp(40, 5),   straight(20), ramp(40, -5),
              curve(kRadius, 90), straight(140), curve(kRadius, 90), straight(130), curve(kRadius, 90)};
  d.spawn = {10, 0};
  d.finish = {0, 0};
  for (const float at : {20.0f, 60.0f, 100.0f}) {
    d.props.push_back(prop(PropKind::Building, at, RoadEdge::Left, 30, 4));
    d.props.push_back(prop(PropKind::Building, at + 10, RoadEdge::Right, 24, 4));
  }
  d.props.push_back(prop(PropKind::Light, 40, RoadEdge::Both));
  d.props.push_back(prop(PropKind::Light, 90, RoadEdge::Both));
  // The loop is about 823 long, 540 of straights and ramps plus four corners of 70.7, so the last
  // distance, 520, still falls on it.
  d.nitro = {{70, -3}, {300, 3}, {520, 0}};
  d.decor.density = 0.8f;
  d.decor.seed = 4;
  return d;
}

FreeModeMap buildFreeModeMap(engine::World& world) {
  const engine::World::BuildScope scope(world);
  FreeModeMap map;
  SceneObject& root = world.createObject("FreeModeMap");
  map.root = root.handle();
  LevelData loopData = freeModeLoop();
  // Kept from the start-up check; a problem here only keeps the defaults.
  const data::Result<SurfaceTable> surfaces = data::freeDriveSurfaces(world);
  if (surfaces) {
    loopData.surfaces = surfaces.value();
  } else {
    engine::log::error(surfaces.error());
  }
  const LaidOutLevel loop = layOutLevel(std::move(loopData));
  const TrackPath& path = buildTrack(world, root, loop);
  removeFinish(world, root);
  buildOpenGround(world, root, loop.data, path);
  const BuildContext ctx{world, root, loop.data, loop.layout, path, settingStyle(loop.data.setting),
                         TrackTextures::of(world)};
  const Vec3 centre = loopCentre(path);
  buildStuntPark(ctx, centre);
  buildArrowStrips(ctx, centre);
  buildSpinningSigns(ctx);
  buildBeacons(ctx, centre);
  map.giftPos = buildGiftSpots(ctx, centre);
  if (SceneObject* spawn = world.findIncludingInactive(game::names::kSpawnPoint)) map.spawn = spawn->handle();
  return map;
}

}  // namespace scenes
