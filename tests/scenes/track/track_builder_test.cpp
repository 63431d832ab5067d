// The track builder: pieces chain where they should, every level gets the objects the game
// reacts to (names, tags, order, placement), hurdles leave their lane free at any angle, and a
// world without a renderer still gets everything that collides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "game/profile/profile_keys.h"
#include "scenes/data/level_loader.h"
#include "scenes/free_mode/free_mode_map.h"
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
  // Names the case in failure messages, which is how a failed check tells which shape broke.
  const char* what;
  scenes::PieceSpec piece;
  // Where the piece's last sample must lie, in world space, for a piece that starts above the
  // origin at elevation 50 and heads along +z.
  Vec3 end;
  Vec3 forward;
};

// Builds a spec from the fields that most shapes share, with 0 for the rest. The gap width and the
// bank angle aren't parameters, so a case that needs them sets them on the returned value.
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
  // The kicker is an arc that climbs 2 while it tilts to 14 degrees: its radius is 2 / (1 - cos
  // 14°), about 67.3, and the ground it covers is radius * sin 14°, about 16.3. The gap case must
  // therefore end near z = 16.3 + 15 + 40 = 71.3.
  const float kickerRun = 2 / (1 - std::cos(14 * engine::kDegToRad)) * std::sin(14 * engine::kDegToRad);
  // A quarter turn of radius 100 moves the road 100 ahead and 100 sideways, +x for a positive
  // angle and -x for a negative one. Bank adds nothing to the end point, and the ramp ends 10
  // higher with its heading level again.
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
    // A dot product of unit vectors above 0.999 allows an error of about 2.5 degrees.
    EXPECT_GT(engine::dot(last.forward, c.forward), 0.999f) << c.what;
    EXPECT_GT(last.up.y, 0.999f) << c.what << ": every piece ends level";
    // The length summed over the samples must agree with the length computed from the spec alone,
    // within the same 0.05 as the end point.
    EXPECT_NEAR(layout.length, scenes::pieceLength(c.piece), 0.05f) << c.what;
    // Distances must strictly increase: two samples at one distance would leave a stretch of no
    // length between them.
    for (size_t i = 1; i < layout.samples.size(); ++i)
      ASSERT_GT(layout.samples[i].distance, layout.samples[i - 1].distance) << c.what;
  }
}

// ---- the built levels ----

struct LevelCase {
  LevelFamily family;
  int index;
};

// Test names may hold only letters, digits and underscores, and must differ within the suite. The
// number counts from one, so racing index 0 becomes "racing_1".
std::string caseName(const testing::TestParamInfo<LevelCase>& info) {
  return (info.param.family == LevelFamily::Racing ? "racing_" : "stunt_") + std::to_string(info.param.index + 1);
}

// Lists the racing levels first, then the stunt levels, each by zero-based index. It feeds both
// the parameterised suite and the body count at the end.
std::vector<LevelCase> allLevels() {
  std::vector<LevelCase> out;
  for (const LevelFamily f : {LevelFamily::Racing, LevelFamily::Stunt})
    for (int i = 0; i < game::profile::kLevelCount; ++i) out.push_back({f, i});
  return out;
}

// Collects every object whose name matches exactly, so a test can tell one from two or none, which
// a lookup that returns a single object can't.
std::vector<SceneObject*> named(const engine::World& w, std::string_view name) {
  std::vector<SceneObject*> out;
  for (SceneObject* o : w.objects())
    if (o->name() == name) out.push_back(o);
  return out;
}

// Builds one shipped level in a fresh world for each test, so a test may turn or move objects
// without disturbing the next one.
class BuiltLevelTest : public testing::TestWithParam<LevelCase> {
 protected:
  void SetUp() override {
    const LevelCase c = GetParam();
    const std::string path =
        std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + scenes::data::levelFileName(c.family, c.index);
    const scenes::data::Result<scenes::LaidOutLevel> r = scenes::data::loadLevel(path);
    // A fatal failure here ends SetUp, and gtest then skips the test body. The bodies rely on that
    // when they use root and track without a null check.
    ASSERT_TRUE(r) << r.error();
    // The load result is local to SetUp, so the level and its layout are copied into the fixture
    // for the tests to compare against.
    level = r->data;
    laidOut = r.value();
    root = &world().createObject("Level");
    // The root stays inactive while buildTrack fills it, so the level becomes active as a whole;
    // the single frame afterwards runs before any test looks at the world.
    root->setActive(false);
    track = &scenes::buildTrack(world(), *root, r.value());
    root->setActive(true);
    harness.frames(1);
  }
  engine::World& world() { return harness.world(); }

  engine::Harness harness{engine::SceneList{}};
  scenes::LevelData level;
  scenes::LaidOutLevel laidOut;
  // Points into the harness's world, as track does; neither pointer owns anything, and both stay
  // null until SetUp has loaded the level.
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
  // Fatal on purpose: the loop below indexes level.checkpoints by position in the found list, so
  // the two sizes must match first.
  ASSERT_EQ(checkpoints.size(), level.checkpoints.size());
  // Starting from the spawn distance also requires the first checkpoint to lie beyond the spawn.
  float last = track->spawn;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    // Looked up by its numbered name rather than taken from the tagged list, so checkpoint i is
    // compared with the level's entry i whatever order the tag search gives.
    SceneObject* cp = w.find("checkpoint" + std::to_string(i));
    ASSERT_NE(cp, nullptr);
    // The search runs only from the previous checkpoint to the end of the track, so an earlier
    // stretch of road that passes close by can't be taken for this one.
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
    // Compares the top face of the box, its centre plus half its height, with the lowest
    // centreline point. If the road dips to 50, the top must be below 40, so a car on the road
    // never touches the volume.
    EXPECT_LT(fall->transform().position().y + box->size.y * 0.5f, lowest - 10);
  } else {
    EXPECT_GT(gameover.size(), 1u) << "a racing level has water or pits beside its road";
  }
}

TEST_P(BuiltLevelTest, SpawnAndFinishCameraFaceTheRightWay) {
  const SceneObject& spawn = *world().find("SpawnPoint");
  const scenes::TrackSample s = track->at(level.spawn.distance);
  EXPECT_GT(engine::dot(spawn.transform().forward(), s.forward), 0.99f);
  // Height is measured along the road's own up direction, so the range of 0.6 to 1.5 means the
  // same on a slope or a bank as on the flat.
  const float above = engine::dot(spawn.transform().position() - s.position, s.up);
  EXPECT_GT(above, 0.6f);
  EXPECT_LT(above, 1.5f);

  const SceneObject& cam = *world().findWithTag("FinishCameraPos");
  const Vec3 line = track->at(level.finish.distance).position;
  const Vec3 toLine = engine::normalize(line - cam.transform().position());
  // 0.97 lets the camera look up to about 14 degrees away from the finish line's centre.
  EXPECT_GT(engine::dot(cam.transform().forward(), toLine), 0.97f);
  EXPECT_GT(engine::distance(line, cam.transform().position()), 8.0f);
}

// ---- nothing covers the road ----

// Something placed in the world: a box in its own upright frame.
struct Placed {
  // Label that starts a fault line; the rest of the line gives size and position, to tell apart
  // things that share a label.
  std::string what;
  // Takes the box's frame to the world. It must be invertible, since roadCovers brings road points
  // back into that frame.
  engine::Mat4 at;
  engine::Bounds local;
};

std::vector<Placed> placedScenery(const scenes::SceneryPlan& plan) {
  std::vector<Placed> out;
  for (const auto& p : plan.decor.placed()) out.push_back({"scenery", p.at, p.local});
  return out;
}

// Across the road at every centreline sample, nothing placed may reach into the space a car
// drives through, and the ground stays under the surface, banked edges included. Returns the
// first few faults found.
std::vector<std::string> roadCovers(const scenes::TrackPath& path, const std::vector<Placed>& placed, float groundTop) {
  constexpr float kClearAbove = 3.0f;  // a car's height and some
  std::vector<engine::Mat4> toLocal;
  // Inverted once per box up front, because every box is tested against five points at every road
  // sample.
  for (const Placed& p : placed) toLocal.push_back(p.at.inverse());
  std::vector<std::string> faults;
  for (const scenes::TrackSample& s : path.samples) {
    // Samples without road, such as the open part of a gap, have no surface to cover.
    if (!s.road) continue;
    // Fractions of the half width: on a road with half width 10, the outer points lie 9.5 from the
    // centre, just inside the edges.
    for (const float across : {-0.95f, -0.5f, 0.0f, 0.5f, 0.95f}) {
      // The offset follows the sample's right vector, which tilts with the bank, so the low edge
      // of a banked turn is tested at its real height.
      const Vec3 p = s.position + s.right * (across * s.halfWidth);
      const std::string where = " at " + std::to_string(s.distance) + " m, " + std::to_string(across);
      // Written as a negation so that a NaN height counts as a fault too. The ground must be more
      // than 0.04 below the point.
      if (!(groundTop < p.y - 0.04f)) faults.push_back("ground over the road" + where);
      for (size_t i = 0; i < placed.size(); ++i) {
        // Placed things stand upright, so heights compare in their own frame as in the world's.
        const engine::Bounds& b = placed[i].local;
        const Vec3 q = toLocal[i].transformPoint(p);
        // The footprint is tested in the box's own frame, so a box turned about the vertical is
        // judged by its true outline.
        if (q.x < b.min.x || q.x > b.max.x || q.z < b.min.z || q.z > b.max.z) continue;
        // With the road at height 0, a box whose top is at -0.1 or whose underside is at 3.5
        // passes, while one that starts at 2.5 is a fault.
        if (b.max.y < q.y - 0.05f || b.min.y > q.y + kClearAbove) continue;
        const Vec3 c = placed[i].at.transformPoint(b.center());
        faults.push_back(placed[i].what + " " + std::to_string(b.size().x) + "x" + std::to_string(b.size().y) + "x" +
                         std::to_string(b.size().z) + " at " + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                         std::to_string(c.z) + " covers the road" + where);
      }
      // Checked after all boxes at a point, so one crowded point can push the list past six.
      if (faults.size() > 5) return faults;
    }
  }
  return faults;
}

TEST_P(BuiltLevelTest, NoSceneryOrGroundRisesThroughTheRoad) {
  const scenes::BuildContext ctx{world(), *root, level, laidOut.layout, *track,
                                 scenes::levelStyle(level), nullptr};
  // Plans the scenery again from the same level instead of reading it back from the world, so the
  // check stands for the built level as long as planning gives the same result each time.
  const scenes::SceneryPlan plan = scenes::planScenery(ctx);
  // An empty plan would let the road check pass without testing anything.
  ASSERT_FALSE(plan.decor.placed().empty());
  for (const std::string& fault : roadCovers(*track, placedScenery(plan), plan.groundHeight)) ADD_FAILURE() << fault;
}

TEST_P(BuiltLevelTest, KeepsDrawItemsAndObjectsFew) {
  const std::vector<engine::MeshRenderer*> drawn = world().findComponents<engine::MeshRenderer>();
  // The lower bound catches a level that built next to nothing, which the upper limits alone would
  // accept.
  EXPECT_GT(drawn.size(), 20u);
  EXPECT_LT(drawn.size(), 400u);
  for (const engine::MeshRenderer* r : drawn) EXPECT_NE(r->mesh, nullptr) << r->gameObject().name();
  EXPECT_LT(world().objectCount(), 600u);
  EXPECT_GE(root->getComponent<scenes::IntroCameraPath>()->points.size(), 3u);
}

TEST_P(BuiltLevelTest, HurdlesSpinClearOfTheMiddleLane) {
  // A level without hurdles passes here with nothing to check.
  for (scenes::HurdleSpec* h : world().findComponents<scenes::HurdleSpec>()) {
    SceneObject& pivot = h->gameObject();
    const SceneObject* arm = pivot.transform().find("HurdleArm");
    ASSERT_NE(arm, nullptr);
    const auto* box = arm->getComponent<engine::BoxCollider>();
    ASSERT_TRUE(box->movable);
    const float d = track->project(pivot.transform().position(), 0, track->length());
    const scenes::TrackSample s = track->at(d);
    // Thirty-six steps of 10 degrees cover a full turn and leave the pivot where it began. No
    // frame runs in between, so the test alone decides the angle.
    for (int step = 0; step < 36; ++step) {
      pivot.transform().rotate({0, 10, 0});
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the sign on x, y and z: corner 5 is +x, -y,
        // +z.
        const Vec3 local{(corner & 1 ? 0.5f : -0.5f) * box->size.x, (corner & 2 ? 0.5f : -0.5f) * box->size.y,
                         (corner & 4 ? 0.5f : -0.5f) * box->size.z};
        // Signed distance from the centreline along the road's right. Its absolute value must
        // exceed 1.85, which keeps a lane 3.7 wide free on either side of the centre.
        const float lateral = engine::dot(arm->transform().transformPoint(local) - s.position, s.right);
        ASSERT_GT(std::fabs(lateral), 1.85f) << "hurdle at " << d << " m reaches into the lane";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, BuiltLevelTest, testing::ValuesIn(allLevels()), caseName);

TEST(TrackBuilderTest, WithoutARendererOnlyWhatCollidesIsBuilt) {
  engine::World world;
  // Physics is the only system this test installs, in place of the harness the other tests use, so
  // the builder finds no renderer.
  engine::PhysicsSystem::install(world);
  const scenes::data::Result<scenes::LaidOutLevel> r = scenes::data::loadLevel(
      std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" + scenes::data::levelFileName(LevelFamily::Stunt, 0));
  ASSERT_TRUE(r) << r.error();
  SceneObject& root = world.createObject("Level");
  scenes::buildTrack(world, root, r.value());
  world.frame(1.0 / 60);
  EXPECT_TRUE(world.findComponents<engine::MeshRenderer>().empty());
  EXPECT_FALSE(world.findComponents<engine::MeshCollider>().empty());
  EXPECT_NE(world.findWithTag("Finish"), nullptr);
  EXPECT_NE(world.find("SpawnPoint"), nullptr);
}

// The road's static bodies grow with its triangles, not its pieces: 20,000 short straights (the
// most a level may have) make a few hundred bodies, where one or two per piece made the
// broadphase take a minute, and the shipped levels make a handful each.
TEST(TrackBuilderTest, ALevelOfManyShortPiecesMakesFewStaticBodies) {
  // Each level gets a world of its own, so the count holds that level's mesh colliders alone.
  const auto bodiesOf = [](const scenes::LaidOutLevel& level) {
    engine::World world;
    engine::PhysicsSystem::install(world);
    SceneObject& root = world.createObject("Level");
    scenes::buildTrack(world, root, level);
    world.frame(1.0 / 60);
    return world.findComponents<engine::MeshCollider>().size();
  };
  std::string text = R"({"name": "Long Straight", "family": "racing", "setting": "city", "pieces": [)";
  constexpr int kPieces = 20'000;
  // The first piece goes in without a leading comma, to keep the array valid JSON. The pieces add
  // up to 40,000 m, with the finish on piece 19900, near the end.
  for (int i = 0; i < kPieces; ++i) text += i == 0 ? R"({"type": "straight", "length": 2})" : R"(,{"type": "straight", "length": 2})";
  text += R"(], "spawn": {"at": 8}, "finish": {"piece": 19900}})";
  const scenes::data::Result<scenes::LaidOutLevel> many = scenes::data::parseLevel(text, "long.json");
  ASSERT_TRUE(many) << many.error();
  EXPECT_LT(bodiesOf(many.value()), 400u);
  for (const LevelCase& c : allLevels()) {
    const auto real = scenes::data::loadLevel(std::string(SKYRAMP_SOURCE_DIR) + "/assets/levels/" +
                                              scenes::data::levelFileName(c.family, c.index));
    ASSERT_TRUE(real) << real.error();
    // Scales with the level: one of 30 pieces may make at most 60 bodies.
    EXPECT_LE(bodiesOf(real.value()), 2 * real->data.pieces.size());
  }
}

// Free drive: the loop's scenery as on a level, and the map's own props (the stunt park, signs,
// beacons, arrow strips) and its open ground stay off the loop road too.
TEST(FreeDriveMapTest, NothingCoversTheLoopRoad) {
  engine::Harness harness{engine::SceneList{}};
  engine::World& w = harness.world();
  const scenes::FreeModeMap map = scenes::buildFreeModeMap(w);
  harness.frames(1);
  const auto* path = w.findComponent<scenes::TrackPath>();
  ASSERT_NE(path, nullptr);
  // The loop is laid out again from its source data because the planner needs the level data and
  // layout, while the path comes from the world the map built.
  const scenes::LaidOutLevel loop = scenes::layOutLevel(scenes::freeModeLoop());
  SceneObject& root = *map.root.get();
  const scenes::BuildContext ctx{w, root, loop.data, loop.layout, *path, scenes::levelStyle(loop.data), nullptr};
  const scenes::SceneryPlan plan = scenes::planScenery(ctx);
  std::vector<Placed> placed = placedScenery(plan);
  ASSERT_FALSE(placed.empty());

  // The map's own things, each as the box around what it draws, in the world. The loop's road
  // parts, its scenery chunks and the ground are what the check is about, not part of it.
  float groundTop = plan.groundHeight;
  for (SceneObject* top : root.transform().children()) {
    const std::string& name = top->name();
    if (name == "OpenGround") {
      const auto* box = top->getComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr);
      // Keeps the higher of the planned ground and the open ground, so a single height stands for
      // both in the road check.
      groundTop = std::max(groundTop, top->transform().position().y + box->size.y * 0.5f);
    }
    static const char* const kLoopParts[] = {"Road", "Plank", "Platform", "Kicker", "Landing", "BarrierWall",
                                             "Scenery", "Ground", "Sea"};
    // Matches on the start of the name, so numbered parts count as well. "OpenGround" doesn't
    // begin with "Ground", so what it draws is still tested below.
    const bool loopPart = std::any_of(std::begin(kLoopParts), std::end(kLoopParts),
                                      [&](const char* p) { return name.rfind(p, 0) == 0; });
    // Pickups and volumes are there to be driven through.
    const auto* trigger = top->getComponent<engine::Collider>();
    // Only a collider on the top object itself is looked at; a trigger further down doesn't exempt
    // its parent.
    if (loopPart || (trigger != nullptr && trigger->isTrigger)) continue;
    for (const engine::MeshRenderer* r : top->getComponentsInChildren<engine::MeshRenderer>(true)) {
      if (r->mesh == nullptr) continue;
      const engine::Bounds local = r->mesh->bounds();
      // Starts inside out, so the first corner sets both min and max.
      engine::Bounds world{Vec3{1e9f, 1e9f, 1e9f}, Vec3{-1e9f, -1e9f, -1e9f}};
      // Takes all eight corners through the transform, since a turned mesh can have its world
      // extremes at any of them. The upright box around them can be larger than the mesh, which
      // makes the check stricter.
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 c{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z};
        const Vec3 p = r->gameObject().transform().transformPoint(c);
        world.min = {std::min(world.min.x, p.x), std::min(world.min.y, p.y), std::min(world.min.z, p.z)};
        world.max = {std::max(world.max.x, p.x), std::max(world.max.y, p.y), std::max(world.max.z, p.z)};
      }
      // The box is already in world axes, so its frame is the identity.
      placed.push_back({r->gameObject().name(), engine::Mat4::identity(), world});
    }
  }
  // Without this, a renamed or missing set of props would leave only the planned scenery, and the
  // test would pass without looking at the map's own things.
  ASSERT_GT(placed.size(), plan.decor.placed().size()) << "the map's props were found";
  for (const std::string& fault : roadCovers(*path, placed, groundTop)) ADD_FAILURE() << fault;
}

}  // namespace
