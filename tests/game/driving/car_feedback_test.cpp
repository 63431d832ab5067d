// The player car's feedback: each event plays its sound and throws its particles, on the real
// frame loop and physics; a quiet straight fires nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/null_audio_device.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/null_renderer.h"
#include "engine/render/particle_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/driving_inputs.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/level_scene/car_feedback_wiring.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Each case is checked against both whole lists, so a name added here must also stay silent in
// every case that does not expect or excuse it.
constexpr const char* kSounds[] = {"impact", "landing", "skid", "checkpoint", "finish"};
constexpr const char* kParticles[] = {"smoke", "spark", "dust"};

// A flat road along +Z with the car at its start, a gas button and a chase camera. Tests add
// obstacles with box(), set the car moving and step the frames with run().
struct FeedbackWorld {
  engine::World world;
  std::shared_ptr<engine::NullAudioDevice> audio = std::make_shared<engine::NullAudioDevice>();
  platform::VehicleController* car = nullptr;
  platform::ChaseCamera* chase = nullptr;
  engine::ParticlePool* pool = nullptr;
  engine::Button* gas = nullptr;

  explicit FeedbackWorld(engine::SurfaceMaterial road = {}) {
    engine::PhysicsSystem::install(world);
    world.setService<engine::Renderer>(std::make_shared<engine::NullRenderer>());
    world.setService<engine::AudioDevice>(audio);
    // Open until the constructor ends, because the road gets its mesh and surface only after its
    // collider has been added.
    engine::World::BuildScope scope(world);
    auto mesh = std::make_shared<engine::TriangleMesh>();
    // Ten seconds at 200 km/h is about 556 m, so even the longest case stays far from the end at
    // 3000.
    mesh->vertices = {{-30, 0, -50}, {30, 0, -50}, {30, 0, 3000}, {-30, 0, 3000}};
    // Both triangles are wound so that the cross product of their edges points up; keep that order
    // when changing the mesh.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    auto& ground = world.createObject("Road").addComponent<engine::MeshCollider>();
    ground.mesh = mesh;
    ground.surface = road;
    SceneObject& c = world.createObject("car");
    c.setTag("Player");
    c.transform().setPosition({0, 0.9f, 0});
    car = &c.addComponent<platform::VehicleController>();
    // Leaves room above the 150 km/h that QuietStraight has to reach.
    car->maxSpeed = 200;
    scenes::addCarFeedback(world, c);
    pool = scenes::addCarEffects(world).getComponent<engine::ParticlePool>();
    SceneObject& cam = world.createObject("drivekitCamera");
    cam.addComponent<engine::Camera>();
    chase = &cam.addComponent<platform::ChaseCamera>();
    auto& canvas = engine::ui::makeCanvas(world, "DrivekitCanvas");
    gas = &engine::ui::makeButton(canvas.gameObject(), "Gas", engine::ui::Layout::at({1, 0}, {150, 150}), "GAS");
    // Pressing this button is how QuietStraight drives off; the other cases set the velocity or
    // position directly.
    canvas.gameObject().addComponent<platform::DrivingInputs>().gas = gas->handle<engine::Button>();
  }

  // Rounds to whole frames, so 2.5 seconds are 150. The callback runs after each frame and can
  // catch states that last only a few of them.
  void run(double seconds, const std::function<void()>& each = [] {}) {
    for (long i = 0; i < std::lround(seconds * 60); ++i) {
      world.frame(1.0 / 60);
      each();
    }
  }
  // Sets the car going straight along +Z at a speed, from where it is.
  void launch(float kmh, Vec3 sideways = {}) { car->setVelocity(Vec3::forward() * (kmh / 3.6f) + sideways); }
  // Returns the object so that the caller can tag it; the yaw is in degrees about the up axis,
  // around the box's centre.
  SceneObject& box(const char* name, Vec3 at, Vec3 size, engine::SurfaceMaterial surface = {}, bool trigger = false,
                   float yaw = 0) {
    engine::World::BuildScope scope(world);  // the body is made with these settings
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(engine::Quat::axisAngle(Vec3::up(), yaw));
    auto& b = o.addComponent<engine::BoxCollider>();
    b.size = size;
    b.surface = surface;
    b.isTrigger = trigger;
    return o;
  }
};

const engine::SurfaceMaterial kBarrier{1.0f, 0.0f, 1.5f};
const engine::SurfaceMaterial kGrass{0.55f, 1.0f, 0.0f};

// A null sound or particle means that none of the list may fire. mayAlso is searched as plain
// text, so "skid smoke" excuses both names without demanding either.
struct EventCase {
  const char* name;
  engine::SurfaceMaterial road;
  std::function<void(FeedbackWorld&)> stage;  // after the car settled on its wheels
  double seconds;
  const char* sound;     // the one sound of the table that must play; the others must not
  const char* particle;  // the one sort of particle that must show (or none)
  std::string mayAlso = "";  // names that may fire too (a car slewed off a barrier slides)
  float reachesKmh = 0;      // and the car got this fast
};

class CarFeedbackEvent : public testing::TestWithParam<EventCase> {};

TEST_P(CarFeedbackEvent, FiresItsSoundAndEffectAndNothingElse) {
  const EventCase& c = GetParam();
  FeedbackWorld w(c.road);
  // The car starts above the road and drops onto its wheels in this second. Sounds from that are
  // cleared, while particle counts only grow, so they are noted and subtracted later.
  w.run(1);
  w.audio->clearEvents();
  int before[std::size(kParticles)];
  for (std::size_t i = 0; i < std::size(kParticles); ++i) before[i] = w.pool->emitted(kParticles[i]);
  c.stage(w);
  bool kicked = false;
  // Sampled every frame, since a kick may be over by the time the run ends.
  w.run(c.seconds, [&] { kicked = kicked || w.chase->kicking(); });
  for (const char* sound : kSounds) {
    SCOPED_TRACE(sound);
    // The null check must come first: a std::string cannot be made from a null pointer.
    const bool wanted = c.sound != nullptr && std::string(c.sound) == sound;
    if (wanted) {
      EXPECT_GE(w.audio->playCount(sound), 1);
    } else if (c.mayAlso.find(sound) == std::string::npos) {
      EXPECT_EQ(w.audio->playCount(sound), 0);
    }
  }
  for (std::size_t i = 0; i < std::size(kParticles); ++i) {
    SCOPED_TRACE(kParticles[i]);
    const int thrown = w.pool->emitted(kParticles[i]) - before[i];
    if (c.particle != nullptr && std::string(c.particle) == kParticles[i]) {
      EXPECT_GT(thrown, 0);
    } else if (c.mayAlso.find(kParticles[i]) == std::string::npos) {
      EXPECT_EQ(thrown, 0);
    }
  }
  // Tied to the case's name, so renaming HardLanding also means changing this line.
  EXPECT_EQ(kicked, std::string(c.name) == "HardLanding");
  if (c.reachesKmh > 0) {
    // Compares the speed at the end of the run, not the highest one reached.
    EXPECT_GE(w.car->currentSpeed(), c.reachesKmh);
  }
}

const EventCase kCases[] = {
    {"QuietStraight", {}, [](FeedbackWorld& w) { w.gas->press(7); }, 10, nullptr, nullptr, "", 150},
    {"HeadOnIntoABarrier", {},
     [](FeedbackWorld& w) {
       // The near face stands at z = 19.5. At 60 km/h, about 16.7 m/s, the car is there in under
       // 1.2 of the 2 seconds.
       w.box("Wall", {0, 1, 20}, {20, 2, 1}, kBarrier);
       w.launch(60);
     },
     2, "impact", "spark"},
    {"GlancingBarrier", {},
     [](FeedbackWorld& w) {
       // A barrier whose face closes in on the car's line by 2 degrees, reaching it 40 m ahead.
       const float closing = std::tan(2 * engine::kDegToRad);
       // The box turns about its centre at z = 300. With closing about 0.035, the centre goes to x
       // = 1.4 - 9.08 = -7.68; back at z = 40 its middle line is at 1.4 and its face, half a metre
       // nearer, at 0.9. At 25 m/s the car gets there after 1.6 seconds.
       w.box("Barrier", {0.9f + 0.5f - closing * (300 - 40), 0.6f, 300}, {1, 1.2f, 600}, kBarrier, false, -2);
       w.launch(90);
     },
     2.5, "impact", "spark", "skid smoke"},
    {"HardLanding", {},
     [](FeedbackWorld& w) { w.car->moveTo({0, 8, 0}, engine::Quat::identity()); }, 2.5, "landing", "dust"},
    {"SlideAt100", {},
     [](FeedbackWorld& w) {
       // Only the nose turns by 25 degrees. launch() still pushes along the world's +Z, so the car
       // travels partly sideways.
       w.car->moveTo(w.car->transform().position(), engine::Quat::axisAngle(Vec3::up(), 25));
       w.launch(100);
     },
     0.5, "skid", "smoke"},
    {"OnGrass", kGrass, [](FeedbackWorld& w) { w.launch(60); }, 1, nullptr, "dust"},
    {"Checkpoint", {},
     [](FeedbackWorld& w) {
       // A trigger does not block the car, so an impact sound would fail the case. The box starts
       // at z = 14, reached after about 0.84 seconds.
       w.box("checkpoint0", {0, 1, 15}, {20, 4, 2}, {}, true).setTag("checkpoint");
       w.launch(60);
     },
     1.5, "checkpoint", nullptr},
    {"Finish", {},
     [](FeedbackWorld& w) {
       // Same place and size as the checkpoint box but tagged Finish, and here the checkpoint
       // sound must stay silent.
       w.box("FinishLine", {0, 1, 15}, {20, 4, 2}, {}, true).setTag("Finish");
       w.launch(60);
     },
     1.5, "finish", nullptr},
};

// The case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Events, CarFeedbackEvent, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CarFeedback, HarderHitsSoundLouder) {
  float soft = 0, hard = 0;
  for (const float kmh : {30.0f, 120.0f}) {
    // A new world for each speed, so neither the wall nor the events of the first hit reach the
    // second.
    FeedbackWorld h;
    h.run(1);
    h.box("Wall", {0, 1, 10}, {20, 2, 1}, kBarrier);
    h.launch(kmh);
    h.run(2.5);
    // Keeps the loudest impact of each run, as one crash may play the clip more than once.
    for (const engine::AudioEvent& e : h.audio->events())
      if (e.action == "play" && e.clip == "impact") (kmh < 100 ? soft : hard) = std::max(kmh < 100 ? soft : hard, e.volume);
  }
  EXPECT_GT(soft, 0.0f);
  // Asks for a clear step in volume, so a tiny difference between the two hits is not enough.
  EXPECT_GT(hard, soft + 0.2f);
}

TEST(CarFeedback, TheLandingKickSwitchKeepsTheCameraSteady) {
  FeedbackWorld w;
  w.chase->landingKick = false;
  w.run(1);
  // The same drop as in HardLanding, where the kick is required, so the switch alone makes the
  // difference.
  w.car->moveTo({0, 8, 0}, engine::Quat::identity());
  bool kicked = false;
  w.run(2.5, [&] { kicked = kicked || w.chase->kicking(); });
  EXPECT_FALSE(kicked);
  EXPECT_GE(w.audio->playCount("landing"), 1);  // the rest of the landing still shows
}

}  // namespace
