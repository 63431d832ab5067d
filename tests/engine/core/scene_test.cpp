#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using engine::Component;
using engine::Handle;
using engine::SceneObject;
using engine::World;

// A singleton in the game's style: records itself, and a second copy destroys its own object.
class Manager : public Component {
 public:
  static Handle<Manager> Instance;
  int loads = 0;

 protected:
  void Awake() override {
    if (Instance && Instance.get() != this) {
      world().destroy(gameObject());
      return;
    }
    Instance = handle<Manager>();
    world().keepAlive(gameObject());
  }
};
Handle<Manager> Manager::Instance;

engine::SceneList testScenes() {
  engine::SceneList list;
  list.add("Splash", [](World& w) {
    w.createObject("AdManager").addComponent<Manager>();
    w.createObject("splashOnly");
  });
  list.add("Main", [](World& w) {
    w.createObject("AdManager").addComponent<Manager>();  // the copy placed in every scene
    w.createObject("mainOnly").setTag("Player");
  });
  return list;
}

TEST(SceneTest, LoadKeepsOnlyKeptAliveObjectsAndDuplicateSingletonGoes) {
  World world;
  world.setSceneList(testScenes());
  ASSERT_TRUE(world.loadScene("Splash"));
  world.flushSceneLoad();
  EXPECT_EQ(world.activeSceneName(), "Splash");
  Manager* first = Manager::Instance.get();
  ASSERT_NE(first, nullptr);

  world.loadScene(1);
  world.frame(1.0 / 60);  // the load completes at the end of the frame
  EXPECT_EQ(world.activeSceneName(), "Main");
  EXPECT_EQ(world.activeSceneBuildIndex(), 1);
  EXPECT_EQ(world.find("splashOnly"), nullptr);
  EXPECT_NE(world.findWithTag("Player"), nullptr);
  world.frame(1.0 / 60);
  EXPECT_EQ(Manager::Instance.get(), first);
  EXPECT_EQ(world.findComponents<Manager>().size(), 1u);
}

TEST(SceneTest, AsyncLoadCompletesAFewFramesLaterAndReloadRebuilds) {
  World world;
  world.setSceneList(testScenes());
  world.loadScene("Splash");
  world.flushSceneLoad();
  auto op = world.loadSceneAsync("Main");
  world.frame(1.0 / 60);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.activeSceneName(), "Splash");
  world.frame(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(world.activeSceneName(), "Main");

  SceneObject* before = world.find("mainOnly");
  Handle<SceneObject> old = before->handle();
  world.reloadActiveScene();
  world.frame(1.0 / 60);
  EXPECT_FALSE(old);
  EXPECT_NE(world.find("mainOnly"), nullptr);
}

TEST(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
  World world;
  world.setSceneList(testScenes());
  engine::log::CaptureSink sink;
  EXPECT_FALSE(world.loadScene("Nowhere"));
  EXPECT_FALSE(world.loadScene(9));
  EXPECT_EQ(sink.errorCount(), 2);
  EXPECT_FALSE(world.sceneLoadPending());
}

TEST(SceneTest, TemplatesInstantiateAtPlaceWithFieldsSetBeforeAwake) {
  struct Car : Component {
    float speed = 0;
    float seenInAwake = -1;
    void Awake() override { seenInAwake = speed; }
  };
  World world;
  const engine::Template car = [](World& w) -> SceneObject& {
    SceneObject& root = w.createObject("car");
    root.setTag("Player");
    w.createObject("wheel", &root).transform().setLocalPosition({1, 0, 0});
    root.addComponent<Car>().speed = 240;
    return root;
  };
  SceneObject& a = world.instantiate(car, {0, 0, 10}, engine::Quat::euler(0, 90, 0));
  EXPECT_EQ(a.getComponent<Car>()->seenInAwake, 240);
  const engine::Vec3 wheel = a.transform().find("wheel")->transform().position();
  EXPECT_NEAR(wheel.x, 0, 1e-4);
  EXPECT_NEAR(wheel.z, 9, 1e-4);
}

TEST(SceneTest, TriggerContactsReachBothSides) {
  struct Sensor : Component {
    std::string entered, exited;
    void OnTriggerEnter(SceneObject& other) override { entered += other.name() + "/" + other.tag(); }
    void OnTriggerExit(SceneObject& other) override { exited += other.name(); }
  };
  World world;
  SceneObject& car = world.createObject("car");
  car.setTag("Player");
  SceneObject& finish = world.createObject("FinishLine");
  finish.setTag("Finish");
  auto& onCar = car.addComponent<Sensor>();
  auto& onFinish = finish.addComponent<Sensor>();
  onCar.setEnabled(false);  // contacts reach disabled components too
  world.sendTriggerEnter(car, finish);
  world.sendTriggerExit(car, finish);
  EXPECT_EQ(onCar.entered, "FinishLine/Finish");
  EXPECT_EQ(onFinish.entered, "car/Player");
  EXPECT_EQ(onCar.exited, "FinishLine");
}

}  // namespace
