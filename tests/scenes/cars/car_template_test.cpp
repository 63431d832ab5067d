// The car templates as the game uses them: what a spawned car is made of, how the ten models
// differ, the showroom variant, bad indices and the mesh cache.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "car_test_world.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dynamics.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/cars/car_template.h"
#include "scenes/sounds/sound_bank.h"

namespace {

using cars_test::CarWorld;
using cars_test::child;
using engine::SceneObject;

// Cars are spawned from the driving and showroom templates into a test world, and their parts are
// then found by child name and compared with the catalogue and the model data. The checks mostly
// read the state straight after spawning, without running any frames, so a template has to deliver
// a finished car. Catalogue cars and models are looked up with the same number, which works
// because one test requires entry v to use model v. The order of these wheel names matters too,
// since it is matched by index against the controller's wheels.
constexpr std::array<const char*, 4> kWheels{"FL", "FR", "RL", "RR"};

// Takes null so that it can wrap a child lookup directly: a missing part then gives a null
// renderer and a failed check, not a crash.
engine::MeshRenderer* rendererOf(SceneObject* o) { return o ? o->getComponent<engine::MeshRenderer>() : nullptr; }

// A car without a body or mesh gives default bounds, so two such cars would count as the same size
// and fail the comparison of shapes.
engine::Bounds bodyBounds(const SceneObject& car) {
  const engine::MeshRenderer* body = rendererOf(child(car, "Body"));
  return body && body->mesh ? body->mesh->bounds() : engine::Bounds{};
}

TEST(CarTemplate, EveryModelIsAPlayerCarWithPaintedBodyWiredWheelsAndEngineSound) {
  CarWorld w;
  // The spawned cars must hold this same clip from the shared bank, not a copy of their own.
  const auto engineClip = scenes::SoundBank::shared().clip("engine");
  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    SCOPED_TRACE("vehicle " + std::to_string(v));
    const scenes::CarModelInfo& info = scenes::carModelInfo(v);
    // The cars stay in one world together, so they are set 5 m apart, more than twice the 2.3 m
    // width limit checked further down.
    SceneObject& car = w.world.instantiate(scenes::carTemplate(v), {static_cast<float>(v) * 5, 2, 0},
                                           engine::Quat::identity());
    EXPECT_TRUE(car.compareTag("Player"));
    auto* controller = car.getComponent<platform::VehicleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->description.chassisHalfExtents, info.chassisHalfExtents);
    EXPECT_TRUE(platform::describeProblem(controller->description).empty());
    // The driven car is this car's own tune, not only its model's build.
    const scenes::CarTune& tune = scenes::carCatalogue().vehicles[static_cast<std::size_t>(v)].tune;
    // These three tune values are optional and are dereferenced just below, so the test stops here
    // if a car leaves one out.
    ASSERT_TRUE(tune.mass && tune.drivePull && tune.steerRate);
    EXPECT_EQ(controller->description.mass, *tune.mass);
    EXPECT_EQ(controller->description.handling.forcePerTorque, *tune.drivePull);
    EXPECT_EQ(controller->description.handling.steerRate, *tune.steerRate);

    const engine::MeshRenderer* body = rendererOf(child(car, "Body"));
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->mesh);
    EXPECT_EQ(body->material.color, engine::Rgba::hex(scenes::carCatalogue().vehicles[static_cast<std::size_t>(v)].color));
    EXPECT_GT(body->material.specular, 0.3f);
    for (const char* part : {"Glass", "Trim"}) EXPECT_NE(rendererOf(child(car, part)), nullptr) << part;
    const bool lit = rendererOf(child(car, "Taillights")) != nullptr;
    EXPECT_TRUE(lit);

    for (std::size_t i = 0; i < kWheels.size(); ++i) {
      SceneObject* wheel = child(car, kWheels[i]);
      ASSERT_NE(wheel, nullptr) << kWheels[i];
      // Finding the child is not enough: the controller's slot i must refer to that very object,
      // or the wrong wheel would be moved.
      EXPECT_EQ(controller->wheels[i].get(), wheel) << kWheels[i];
      for (const char* part : {"Tyre", "Rim"}) {
        const engine::MeshRenderer* r = rendererOf(child(*wheel, part));
        ASSERT_NE(r, nullptr) << kWheels[i] << "/" << part;
        EXPECT_TRUE(r->mesh) << kWheels[i] << "/" << part;
      }
    }

    engine::AudioSource* sound = controller->engineSound.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->clip, engineClip);
    EXPECT_TRUE(sound->loop);
    EXPECT_TRUE(sound->isPlaying());
  }
}

TEST(CarTemplate, CalledDirectlyTheCarStillWakesWithItsOwnBuild) {
  CarWorld w;
  // The template is a function of the world and is called here without instantiate(). It must
  // therefore set the description itself before the controller wakes.
  SceneObject& car = scenes::carTemplate(8)(w.world);
  const auto* controller = car.getComponent<platform::VehicleController>();
  ASSERT_NE(controller->dynamics(), nullptr);
  // Read from the dynamics and not from the component's own field: a description filled in after
  // waking would look right on the component while the car drove with another build.
  EXPECT_EQ(controller->dynamics()->description().chassisHalfExtents, scenes::carModelInfo(8).chassisHalfExtents);
}

TEST(CarTemplate, EngineSoundStartsOnlyWhenTheCarIsShown) {
  CarWorld w;
  SceneObject& stand = w.world.createObject("Stand");
  // Switched off before the car is added, so the car is never active in between, not even for a
  // moment.
  stand.setActive(false);
  SceneObject& car = w.world.instantiate(scenes::carTemplate(3), &stand);
  auto* sound = car.getComponent<platform::VehicleController>()->engineSound.get();
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->isPlaying());
  // The play count catches a sound that was started and stopped again, which isPlaying() alone
  // would miss.
  EXPECT_EQ(w.audio->playCount("engine"), 0);
  stand.setActive(true);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(w.audio->playCount("engine"), 1);
}

TEST(CarTemplate, TheTenModelsDifferInNameColourShapeAndRiseInClass) {
  CarWorld w;
  // Sets drop duplicates, so a size of 10 at the end means ten different names, and likewise ten
  // different colours.
  std::set<std::string> names;
  std::set<std::uint32_t> colours;
  std::vector<engine::Vec3> sizes;
  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    const scenes::CarModelInfo& info = scenes::carModelInfo(v);
    const scenes::data::CatalogueVehicle& entry = scenes::carCatalogue().vehicles[static_cast<std::size_t>(v)];
    EXPECT_EQ(entry.model, v);
    names.insert(entry.name);
    colours.insert(entry.color);
    if (v > 0) {
      // Strictly rising, so no two models share a class. The fallback test relies on this when it
      // compares classes.
      EXPECT_GT(info.carClass, scenes::carModelInfo(v - 1).carClass) << v;
    }
    EXPECT_FALSE(info.className.empty());
    SceneObject& car = w.world.instantiate(scenes::carShowroomTemplate(v), {static_cast<float>(v) * 6, 0, 0},
                                           engine::Quat::identity());
    sizes.push_back(bodyBounds(car).size());
    // Believable car sizes, wheels included.
    EXPECT_GT(info.size.z, 3.5f) << v;
    EXPECT_LT(info.size.z, 5.6f) << v;
    EXPECT_GT(info.size.x, 1.6f) << v;
    EXPECT_LT(info.size.x, 2.3f) << v;
    EXPECT_GT(info.size.y, 0.9f) << v;
    EXPECT_LT(info.size.y, 2.2f) << v;
  }
  EXPECT_EQ(names.size(), 10u);
  EXPECT_EQ(colours.size(), 10u);
  for (std::size_t a = 0; a < sizes.size(); ++a) {
    for (std::size_t b = a + 1; b < sizes.size(); ++b) {
      const engine::Vec3 d = sizes[a] - sizes[b];
      // One clearly different dimension is enough. Bodies that differ by 0.04 m in length and
      // nowhere else fail, while 0.06 m in any single direction passes. Each pair is compared
      // once, which makes 45 pairs for ten cars.
      EXPECT_GT(std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}), 0.05f)
          << "vehicles " << a << " and " << b << " have bodies of the same size";
    }
  }
}

TEST(CarTemplate, ShowroomCarStandsOnItsWheelsWithoutPhysicsOrSound) {
  CarWorld w;
  for (int v = 0; v < scenes::kCarModelCount; ++v) {
    SCOPED_TRACE("vehicle " + std::to_string(v));
    SceneObject& car = w.world.instantiate(scenes::carShowroomTemplate(v), {0, 0, static_cast<float>(v) * 8},
                                           engine::Quat::identity());
    EXPECT_FALSE(car.compareTag("Player"));
    EXPECT_EQ(car.getComponent<engine::RigidBody>(), nullptr);
    // The search includes children, so a sound source on any part of the car would be found.
    EXPECT_EQ(car.getComponentInChildren<engine::AudioSource>(), nullptr);
    ASSERT_NE(rendererOf(child(car, "Body")), nullptr);
    for (const char* name : kWheels) {
      SceneObject* wheel = child(car, name);
      ASSERT_NE(wheel, nullptr);
      const engine::MeshRenderer* tyre = rendererOf(child(*wheel, "Tyre"));
      ASSERT_TRUE(tyre && tyre->mesh);
      // The tyre's lowest point touches the stand's floor.
      EXPECT_NEAR(wheel->transform().localPosition().y + tyre->mesh->bounds().min.y, 0, 0.01f) << name;
    }
  }
}

TEST(CarTemplate, UnknownCarOrModelLogsAnErrorAndFallsBackToTheStarterCar) {
  scenes::carCatalogue();  // read before the capture: its own lines are not the test's
  // One below the first index, one just past the last, and one far outside.
  for (const int bad : {-1, 10, 250}) {
    SCOPED_TRACE("index " + std::to_string(bad));
    CarWorld w;
    // Opened after the world is built and before the bad lookups, so the error count below covers
    // only those lookups.
    engine::log::CaptureSink log;
    SceneObject& car = w.world.instantiate(scenes::carTemplate(bad));
    SceneObject& shown = w.world.instantiate(scenes::carShowroomTemplate(bad));
    const scenes::CarModelInfo& info = scenes::carModelInfo(bad);
    // Three bad lookups give three errors: the driving template, the showroom template and the
    // model info. The fallback must not report the same mistake a second time.
    EXPECT_EQ(log.errorCount(), 3);
    EXPECT_TRUE(log.contains("no car " + std::to_string(bad)));
    // Needs its own check, because "no car model 10" does not contain "no car 10".
    EXPECT_TRUE(log.contains("no car model " + std::to_string(bad)));
    EXPECT_EQ(car.name(), "Car0");
    EXPECT_EQ(shown.name(), "Car0");
    // Classes differ between models, so an equal class identifies the starter model.
    EXPECT_EQ(info.carClass, scenes::carModelInfo(0).carClass);
    EXPECT_EQ(rendererOf(child(car, "Body"))->material.color, engine::Rgba::hex(scenes::carCatalogue().vehicles[0].color));
  }
}

TEST(CarTemplate, MeshesAreMadeOncePerModelForARenderer) {
  CarWorld w;
  w.world.instantiate(scenes::carTemplate(5));
  // The count after one car is the baseline. A second driving car and a showroom car of the same
  // model must leave it unchanged, so the two variants share their meshes.
  const int first = w.renderer->meshesCreated();
  EXPECT_GT(first, 8);
  w.world.instantiate(scenes::carTemplate(5));
  w.world.instantiate(scenes::carShowroomTemplate(5));
  EXPECT_EQ(w.renderer->meshesCreated(), first);

  // A new renderer gets its own meshes, and shares them between its cars in the same way.
  CarWorld other;
  SceneObject& a = other.world.instantiate(scenes::carTemplate(5));
  SceneObject& b = other.world.instantiate(scenes::carTemplate(5));
  // Equal to the first world's count, which rules out two mistakes: a cache shared across
  // renderers would give fewer, and no sharing between these two cars would give more.
  EXPECT_EQ(other.renderer->meshesCreated(), first);
  EXPECT_EQ(rendererOf(child(a, "Body"))->mesh, rendererOf(child(b, "Body"))->mesh);
  // The first world is still alive here, so a mesh wrongly taken from its renderer would show up
  // by its id.
  EXPECT_EQ(rendererOf(child(a, "Body"))->mesh->rendererId(), other.renderer->id());
}

}  // namespace
