/*
 * Checks scene loading, templates, trigger contacts and component lookups on small worlds built in
 * code. A scene is a name with a function that fills the world; loads are requested first and
 * completed at a frame's end or by an explicit flush, so tests check the world on both sides of
 * that point. A singleton component is placed in both test scenes to show what survives a load and
 * what becomes of the second copy. Its static handle is shared by the tests, while each world
 * belongs to one test.
 */
#include <gtest/gtest.h>

#include <vector>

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
  // Static, so it outlives any one world. Being a weak handle, it reads empty once its component
  // is destroyed, and the next Manager to wake can then take the place.
  static Handle<Manager> Instance;
  int loads = 0;

 protected:
  void Awake() override {
    if (Instance && Instance.get() != this) {
      // Returns before keepAlive, so the second copy neither replaces the first nor is kept across
      // loads.
      world().destroy(gameObject());
      return;
    }
    Instance = handle<Manager>();
    world().keepAlive(gameObject());
  }
};
Handle<Manager> Manager::Instance;

// The order of the add calls gives the build index: Splash is 0 and Main is 1. The functions run
// anew for each load, so they must build all that the scene needs.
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
  // Completes the requested load at once, without running a frame.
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
  // The second Manager woke during the load at the end of the last frame and marked its object for
  // destruction; this frame gives it an end of frame to go at.
  world.frame(1.0 / 60);
  // The same component as before the load, not an equal one built by the new scene.
  EXPECT_EQ(Manager::Instance.get(), first);
  EXPECT_EQ(world.findComponents<Manager>().size(), 1u);
}

TEST(SceneTest, AsyncLoadCompletesAFewFramesLaterAndReloadRebuilds) {
  World world;
  world.setSceneList(testScenes());
  world.loadScene("Splash");
  world.flushSceneLoad();
  // Unlike loadScene, which completes in the first frame, this takes two here, and the old scene
  // stays active in between.
  auto op = world.loadSceneAsync("Main");
  world.frame(1.0 / 60);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.activeSceneName(), "Splash");
  world.frame(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(world.activeSceneName(), "Main");

  SceneObject* before = world.find("mainOnly");
  // Taken before the reload because the plain pointer must not be used once its object is gone;
  // the handle can still be asked.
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
  // The list has two scenes, so index 9 is out of range. Each refusal logs one error and leaves no
  // load pending.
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
    // The speed is set after addComponent has returned, yet Awake must see 240. So instantiate has
    // to hold Awake back until the template function is done.
    root.addComponent<Car>().speed = 240;
    return root;
  };
  SceneObject& a = world.instantiate(car, {0, 0, 10}, engine::Quat::euler(0, 90, 0));
  EXPECT_EQ(a.getComponent<Car>()->seenInAwake, 240);
  const engine::Vec3 wheel = a.transform().find("wheel")->transform().position();
  EXPECT_NEAR(wheel.x, 0, 1e-4);
  // A yaw of 90 turns the wheel's local +X into world -Z, so it ends at z = 10 - 1.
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
  // One call tells both sides, and each is handed the other object.
  world.sendTriggerEnter(car, finish);
  world.sendTriggerExit(car, finish);
  EXPECT_EQ(onCar.entered, "FinishLine/Finish");
  EXPECT_EQ(onFinish.entered, "car/Player");
  EXPECT_EQ(onCar.exited, "FinishLine");
}

}  // namespace

namespace lookup {

struct Marker : Component {
  int id = 0;
};
struct SpecialMarker : Marker {};
struct Other : Component {};

// Keeps the order of the list, so the comparisons below check order as well as content. The
// pointers are read at once, before the world can change.
std::vector<int> ids(const std::vector<Marker*>& found) {
  std::vector<int> out;
  for (const Marker* m : found) out.push_back(m->id);
  return out;
}

// The lists behind the lookups follow the world as it changes after the first lookup: new
// components (also on older objects, which keep their place in world order), derived types,
// hidden and shown subtrees, destroyed components and objects, and a scene load.
TEST(SceneTest, ComponentLookupsFollowCreationDestructionAndActivationInWorldOrder) {
  World world;
  world.setSceneList(testScenes());
  SceneObject& a = world.createObject("a");
  SceneObject& b = world.createObject("b");
  SceneObject& child = world.createObject("child", &b);
  a.addComponent<Marker>().id = 1;
  EXPECT_EQ(ids(world.findComponents<Marker>()), (std::vector<int>{1}));  // the list starts here

  child.addComponent<SpecialMarker>().id = 3;
  b.addComponent<Other>();
  b.addComponent<Marker>().id = 2;
  a.addComponent<Marker>().id = 11;  // an older object's second marker comes before b's
  // Order goes by object first (a, b, child) and then by when a component was added to it. The
  // child's marker was added before b's but still comes last.
  EXPECT_EQ(ids(world.findComponents<Marker>()), (std::vector<int>{1, 11, 2, 3}));
  EXPECT_EQ(world.findComponents<SpecialMarker>().size(), 1u);
  EXPECT_EQ(world.findComponent<Marker>()->id, 1);

  b.setActive(false);
  EXPECT_EQ(ids(world.findComponents<Marker>()), (std::vector<int>{1, 11}));
  // Passing true takes in hidden objects as well; the hidden markers keep their places.
  EXPECT_EQ(ids(world.findComponents<Marker>(true)), (std::vector<int>{1, 11, 2, 3}));
  b.setActive(true);

  // Takes the first marker on the object, id 1, and leaves 11.
  world.destroy(*a.getComponent<Marker>());
  EXPECT_EQ(ids(world.findComponents<Marker>()), (std::vector<int>{11, 2, 3}));  // marked: gone at once
  world.destroy(child);
  world.frame(1.0 / 60);
  EXPECT_EQ(ids(world.findComponents<Marker>(true)), (std::vector<int>{11, 2}));
  EXPECT_EQ(world.findComponent<SpecialMarker>(true), nullptr);

  world.loadScene("Main");
  world.flushSceneLoad();
  // Neither a nor b was kept alive, so the load removes both with their markers.
  EXPECT_TRUE(world.findComponents<Marker>(true).empty());
  EXPECT_EQ(world.findComponents<Manager>().size(), 1u);
  // The static handle would outlive this world, so it is emptied here.
  Manager::Instance.reset();
}

}  // namespace lookup
