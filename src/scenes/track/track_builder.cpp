/*
 * Turns a laid-out level into objects under its root. The centreline is filled first, then bundled
 * with the style, the layout and the level into one context that is passed to each build step in
 * turn. The intro camera comes last and reads its points off the same centreline, which is also
 * what the caller gets back.
 */
#include "scenes/track/track_builder.h"

#include "scenes/track/build_context.h"
#include "scenes/track/hazard_objects.h"
#include "scenes/track/hurdle_objects.h"
#include "scenes/track/intro_camera_path.h"
#include "scenes/track/road_objects.h"
#include "scenes/track/scenery_objects.h"
#include "scenes/track/trigger_objects.h"

namespace scenes {
namespace {

using engine::Vec3;

// The road's right vector is flattened before use, so on a banked turn the sideways offset doesn't
// also lift or sink the camera. Height is added straight up from the centreline.
IntroCameraPoint cameraPoint(const TrackPath& path, const CameraPoint& c) {
  const TrackSample s = path.at(c.where.distance);
  const Vec3 flatRight = engine::normalize(Vec3{s.right.x, 0, s.right.z});
  return {s.position + flatRight * c.where.side + Vec3::up() * c.height, path.at(c.lookAt).position};
}

void buildIntroPath(engine::SceneObject& root, const TrackPath& path, const LevelData& level) {
  auto& intro = root.addComponent<IntroCameraPath>();
  if (!level.camera.empty()) {
    for (const CameraPoint& c : level.camera) intro.points.push_back(cameraPoint(path, c));
    return;
  }
  // Without points of its own a level is shown from alternating sides, start to finish.
  const float length = path.length();
  // On a 300 m track the cameras stand at 0, 100, 200 and 300 m, looking at 40, 140, 240 and 300
  // m; the min keeps the last target on the track.
  for (int i = 0; i < 4; ++i) {
    const float d = length * static_cast<float>(i) / 3.0f;
    CameraPoint c{{d, (i % 2 == 0 ? -1.0f : 1.0f) * 45}, 28, std::min(length, d + 40)};
    intro.points.push_back(cameraPoint(path, c));
  }
}

void fillPath(TrackPath& path, const TrackLayout& layout, const LevelData& level) {
  path.samples = layout.samples;
  path.jumps = layout.jumps;
  path.spawn = level.spawn.distance;
  path.finish = level.finish.distance;
  // The other fields are assigned whole, but the checkpoints are appended one by one.
  path.checkpoints.clear();
  for (const Placement& c : level.checkpoints) path.checkpoints.push_back(c.distance);
}

}  // namespace

TrackPath& buildTrack(engine::World& world, engine::SceneObject& levelRoot, const LaidOutLevel& laidOut) {
  // A named local, so the scope lasts until the function returns and spans every step below.
  const engine::World::BuildScope scope(world);
  const LevelData& level = laidOut.data;
  const TrackLayout& layout = laidOut.layout;
  TrackPath& path = levelRoot.addComponent<TrackPath>();
  fillPath(path, layout, level);
  const SettingStyle style = levelStyle(level);
  const BuildContext ctx{world, levelRoot, level, layout, path, style, TrackTextures::of(world)};
  buildRoads(ctx);
  buildSpawnPoint(ctx);
  buildCheckpoints(ctx);
  buildNitroPickups(ctx);
  buildFinish(ctx);
  buildSpeedZones(ctx);
  buildEnablers(ctx);
  buildFallVolume(ctx);
  buildHazards(ctx);
  buildHurdles(ctx);
  buildScenery(ctx);
  buildIntroPath(levelRoot, path, level);
  return path;
}

}  // namespace scenes
