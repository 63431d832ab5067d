// The track builder: pieces chain where they should, every level gets the objects the game
// reacts to (names, tags, order, placement), hurdles leave their lane free at any angle, and a
// world without a renderer still gets everything that collides.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "game/profile/profile_keys.h"
#include "scenes/data/level_loader.h"
#include "scenes/track/hurdle_spec.h"
#include "scenes/track/intro_camera_path.h"
#include "scenes/track/scenery_objects.h"
#include "scenes/track/setting_style.h"
#include "scenes/track/track_builder.h"
#include "scenes/track/track_layout.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using scenes::LevelFamily;

// ---- piece geometry ----

struct PieceEnd {
  const char* what;
  scenes::PieceSpec piece;
  Vec3 end;
  Vec3 forward;
};

scenes::PieceSpec piece(scenes::PieceType t, float length, float radius = 0, float angle = 0, float rise = 0) {
  scenes::PieceSpec p;
  p.type = t;
  p.length = length;
  p.radius = radius;
  p.angle = angle;
  p.rise = rise;
  return p;
}

TEST(TrackLayoutTest, EachPieceEndsWhereItsShapeSays) {
  using T = scenes::PieceType;
  scenes::PieceSpec gap = piece(T::Gap, 40, 0, 14, 2);
  gap.gap = 15;
  scenes::PieceSpec banked = piece(T::Banked, 0, 60, 90);
  banked.bank = 15;
  const float kickerRun = 2 / (1 - std::cos(14 * engine::kDegToRad)) * std::sin(14 * engine::kDegToRad);
  const PieceEnd cases[] = {
      {"straight", piece(T::Straight, 120), {0, 50, 120}, {0, 0, 1}},
      {"right turn", piece(T::Curve, 0, 100, 90), {100, 50, 100}, {1, 0, 0}},
      {"left turn", piece(T::Curve, 0, 100, -90), {-100, 50, 100}, {-1, 0, 0}},
      {"banked turn", banked, {60, 50, 60}, {1, 0, 0}},
      {"ramp", piece(T::Ramp, 100, 0, 0, 10), {0, 60, 100}, {0, 0, 1}},
      {"gap", gap, {0, 50, kickerRun + 15 + 40}, {0, 0, 1}},
  };
  for (const PieceEnd& c : cases) {
    scenes::LevelData level;
    level.elevation = 50;
    level.pieces = {c.piece};
    const scenes::TrackLayout layout = scenes::layOutTrack(level);
    const scenes::TrackSample& last = layout.samples.back();
    EXPECT_LT(engine::distance(last.position, c.end), 0.05f) << c.what << " ends at " << last.position.x << ", "
                                                             << last.position.y << ", " << last.position.z;
    EXPECT_GT(engine::dot(last.forward, c.forward), 0.999f) << c.what;
    EXPECT_GT(last.up.y, 0.999f) << c.what << ": every piece ends level";
    EXPECT_NEAR(layout.length, scenes::pieceLength(c.piece), 0.05f) << c.what;
    for (size_t i = 1; i < layout.samples.size(); ++i)
      ASSERT_GT(layout.samples[i].distance, layout.samples[i - 1].distance) << c.what;
  }
}

// ---- the built levels ----

struct LevelCase {
  LevelFamily family;
  int index;
};

std::string caseName(const testing::TestParamInfo<LevelCase>& info) {
  return (info.param.family == LevelFamily::Racing ? "racing_" : "stunt_") + std::to_string(info.param.index + 1);
}

std::vector<LevelCase> allLevels() {
  std::vector<LevelCase> out;
  for (const LevelFamily f : {LevelFamily::Racing, LevelFamily::Stunt})
    for (int i = 0; i < game::profile::kLevelCount; ++i) out.push_back({f, i});
  return out;
}

std::vector<SceneObject*> named(const engine::World& w, std::string_view name) {
  std::vector<SceneObject*> out;
  for (SceneObject* o : w.objects())
    if (o->name() == name) out.push_back(o);
  return out;
}

class BuiltLevelTest : public testing::TestWithParam<LevelCase> {
 protected:
  void SetUp() override {
    const LevelCase c = GetParam();
    const std::string path =
        std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + scenes::data::levelFileName(c.family, c.index);
    const scenes::data::Result<scenes::LaidOutLevel> r = scenes::data::loadLevel(path);
    ASSERT_TRUE(r) << r.error();
    level = r->data;
    laidOut = r.value();
    root = &world().createObject("Level");
    root->setActive(false);
    track = &scenes::buildTrack(world(), *root, r.value());
    root->setActive(true);
    harness.frames(1);
  }
  engine::World& world() { return harness.world(); }

  engine::Harness harness{engine::SceneList{}};
  scenes::LevelData level;
  scenes::LaidOutLevel laidOut;
  SceneObject* root = nullptr;
  scenes::TrackPath* track = nullptr;
};

TEST_P(BuiltLevelTest, HasTheVolumesAndMarkersTheGameLooksFor) {
  engine::World& w = world();
  ASSERT_EQ(named(w, "SpawnPoint").size(), 1u);
  ASSERT_EQ(w.findAllWithTag("Finish").size(), 1u);
  ASSERT_EQ(w.findAllWithTag("FinishCameraPos").size(), 1u);
  EXPECT_EQ(w.findAllWithTag("NOS").size(), level.nitro.size());
  for (SceneObject* n : w.findAllWithTag("NOS")) EXPECT_EQ(n->name(), "NosPickup");
  EXPECT_TRUE(named(w, "NOS").empty()) << "that name belongs to the nitro button";
  EXPECT_EQ(w.findAllWithTag("Enabler").size(), level.enablers.size());
  EXPECT_EQ(named(w, "TriggerEnter").size(), level.speedZones.size());
  EXPECT_EQ(named(w, "TriggerExit").size(), level.speedZones.size());

  // Checkpoints come in track order, each across the road where the level put it.
  const std::vector<SceneObject*> checkpoints = w.findAllWithTag("checkpoint");
  ASSERT_EQ(checkpoints.size(), level.checkpoints.size());
  float last = track->spawn;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    SceneObject* cp = w.find("checkpoint" + std::to_string(i));
    ASSERT_NE(cp, nullptr);
    const float d = track->project(cp->transform().position(), last, track->length());
    EXPECT_NEAR(d, level.checkpoints[i].distance, 1.0f);
    EXPECT_GT(d, last);
    last = d;
    EXPECT_TRUE(cp->getComponent<engine::BoxCollider>()->isTrigger);
  }
  EXPECT_LT(last, track->finish);

  // Game-over volumes: under a stunt track, beside the open edges of a racing road.
  const std::vector<SceneObject*> gameover = w.findAllWithTag("gameover");
  ASSERT_FALSE(gameover.empty());
  if (level.family == LevelFamily::Stunt) {
    SceneObject* fall = w.find("FallVolume");
    ASSERT_NE(fall, nullptr);
    const auto* box = fall->getComponent<engine::BoxCollider>();
    float lowest = 1e9f;
    for (const scenes::TrackSample& s : track->samples) lowest = std::min(lowest, s.position.y);
    EXPECT_LT(fall->transform().position().y + box->size.y * 0.5f, lowest - 10);
  } else {
    EXPECT_GT(gameover.size(), 1u) << "a racing level has water or pits beside its road";
  }
}

TEST_P(BuiltLevelTest, SpawnAndFinishCameraFaceTheRightWay) {
  const SceneObject& spawn = *world().find("SpawnPoint");
  const scenes::TrackSample s = track->at(level.spawn.distance);
  EXPECT_GT(engine::dot(spawn.transform().forward(), s.forward), 0.99f);
  const float above = engine::dot(spawn.transform().position() - s.position, s.up);
  EXPECT_GT(above, 0.6f);
  EXPECT_LT(above, 1.5f);

  const SceneObject& cam = *world().findWithTag("FinishCameraPos");
  const Vec3 line = track->at(level.finish.distance).position;
  const Vec3 toLine = engine::normalize(line - cam.transform().position());
  EXPECT_GT(engine::dot(cam.transform().forward(), toLine), 0.97f);
  EXPECT_GT(engine::distance(line, cam.transform().position()), 8.0f);
}

// Across the road at every centreline sample, nothing the scenery places may reach into the
// space a car drives through, and the ground stays under the surface, banked edges included.
TEST_P(BuiltLevelTest, NoSceneryOrGroundRisesThroughTheRoad) {
  const scenes::BuildContext ctx{world(), *root, level, laidOut.layout, *track,
                                 scenes::levelStyle(level), nullptr};
  const scenes::SceneryPlan plan = scenes::planScenery(ctx);
  ASSERT_FALSE(plan.decor.placed().empty());
  std::vector<engine::Mat4> toLocal;
  for (const auto& placed : plan.decor.placed()) toLocal.push_back(placed.at.inverse());
  constexpr float kClearAbove = 3.0f;  // a car's height and some
  int reported = 0;
  for (const scenes::TrackSample& s : track->samples) {
    if (!s.road) continue;
    for (const float across : {-0.95f, -0.5f, 0.0f, 0.5f, 0.95f}) {
      const Vec3 p = s.position + s.right * (across * s.halfWidth);
      EXPECT_LT(plan.groundHeight, p.y - 0.05f) << "ground over the road at " << s.distance << " m, " << across;
      for (size_t i = 0; i < toLocal.size(); ++i) {
        // Scenery stands upright, so heights compare in its own frame as in the world's.
        const engine::Bounds& b = plan.decor.placed()[i].local;
        const Vec3 q = toLocal[i].transformPoint(p);
        if (q.x < b.min.x || q.x > b.max.x || q.z < b.min.z || q.z > b.max.z) continue;
        if (b.max.y < q.y - 0.05f || b.min.y > q.y + kClearAbove) continue;
        const Vec3 at = plan.decor.placed()[i].at.transformPoint(b.center());
        ADD_FAILURE() << "scenery " << b.size().x << "x" << b.size().y << "x" << b.size().z << " at " << at.x << ","
                      << at.y << "," << at.z << " covers the road at " << s.distance << " m, " << across;
        if (++reported > 5) return;
      }
    }
  }
}

TEST_P(BuiltLevelTest, KeepsDrawItemsAndObjectsFew) {
  const std::vector<engine::MeshRenderer*> drawn = world().findComponents<engine::MeshRenderer>();
  EXPECT_GT(drawn.size(), 20u);
  EXPECT_LT(drawn.size(), 400u);
  for (const engine::MeshRenderer* r : drawn) EXPECT_NE(r->mesh, nullptr) << r->gameObject().name();
  EXPECT_LT(world().objectCount(), 600u);
  EXPECT_GE(root->getComponent<scenes::IntroCameraPath>()->points.size(), 3u);
}

TEST_P(BuiltLevelTest, HurdlesSpinClearOfTheMiddleLane) {
  for (scenes::HurdleSpec* h : world().findComponents<scenes::HurdleSpec>()) {
    SceneObject& pivot = h->gameObject();
    const SceneObject* arm = pivot.transform().find("HurdleArm");
    ASSERT_NE(arm, nullptr);
    const auto* box = arm->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(box->movable);
    const float d = track->project(pivot.transform().position(), 0, track->length());
    const scenes::TrackSample s = track->at(d);
    for (int step = 0; step < 36; ++step) {
      pivot.transform().rotate({0, 10, 0});
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{(corner & 1 ? 0.5f : -0.5f) * box->size.x, (corner & 2 ? 0.5f : -0.5f) * box->size.y,
                         (corner & 4 ? 0.5f : -0.5f) * box->size.z};
        const float lateral = engine::dot(arm->transform().transformPoint(local) - s.position, s.right);
        ASSERT_GT(std::fabs(lateral), 1.85f) << "hurdle at " << d << " m reaches into the lane";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BuiltLevelTest, testing::ValuesIn(allLevels()), caseName);

TEST(TrackBuilderTest, WithoutARendererOnlyWhatCollidesIsBuilt) {
  engine::World world;
  engine::PhysicsSystem::install(world);
  const scenes::data::Result<scenes::LaidOutLevel> r = scenes::data::loadLevel(
      std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + scenes::data::levelFileName(LevelFamily::Stunt, 0));
  ASSERT_TRUE(r) << r.error();
  SceneObject& root = world.createObject("Level");
  scenes::buildTrack(world, root, r.value());
  world.frame(1.0 / 60);
  EXPECT_TRUE(world.findComponents<engine::MeshRenderer>().empty());
  EXPECT_GE(world.findComponents<engine::MeshCollider>().size(), r->data.pieces.size());
  EXPECT_NE(world.findWithTag("Finish"), nullptr);
  EXPECT_NE(world.find("SpawnPoint"), nullptr);
}

}  // namespace
