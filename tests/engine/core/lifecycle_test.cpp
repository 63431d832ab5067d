/*
 * Pins down the order in which the world calls a component's hooks, and how transforms behave
 * under a parent. A recording component appends a line to one shared list from each hook, and
 * tests compare that list after building, showing, hiding, destroying or running a frame. Some
 * hooks run inside the call that causes them, others wait for the frame, so where a test clears
 * the list matters as much as what it expects. The transform tests need no frames and read
 * placements back directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::World;

// Shared by all recorders and outliving the fixture's world, so hooks that run while the world is
// torn down still have a list to write to. SetUp drops what they leave.
std::vector<std::string> calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  int field = 0;  // filled by the builder before Awake

 protected:
  // Writes the field's value at the time of the call, so the entry shows whether the builder had
  // filled it yet.
  void Awake() override { calls.push_back(tag_ + ".Awake(" + std::to_string(field) + ")"); }
  void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { calls.push_back(tag_ + ".Start"); }
  void Update() override { calls.push_back(tag_ + ".Update"); }
  void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  World world;
};

TEST_F(LifecycleTest, RunsInOrderAndAwakeSeesBuilderFields) {
  {
    // Holds Awake back until the scope closes. Without it Awake would run inside addComponent and
    // record 0, before the field is set to 7.
    World::BuildScope scope(world);
    auto& r = world.createObject("a").addComponent<Recorder>("a");
    r.field = 7;
  }
  world.frame(1.0 / 60);
  world.destroy(*world.find("a"));
  world.frame(1.0 / 60);  // a destroyed object gets no more updates; it goes at the frame's end
  const std::vector<std::string> expected{"a.Awake(7)",   "a.OnEnable",  "a.Start",
                                          "a.Update",     "a.LateUpdate", "a.OnDisable",
                                          "a.OnDestroy"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, HiddenObjectWakesOnFirstShowAndHidingDisables) {
  SceneObject& parent = world.createObject("parent");
  // Hidden before the child exists, so the child's component has had no chance to wake.
  parent.setActive(false);
  SceneObject& child = world.createObject("child", &parent);
  child.addComponent<Recorder>("c");
  world.frame(1.0 / 60);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays on; only the parent hides it.
  EXPECT_TRUE(child.activeSelf());

  // Awake and OnEnable run inside this call. Start is absent from the list because no frame has
  // run since.
  parent.setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake(0)", "c.OnEnable"}));
  calls.clear();
  parent.setActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_EQ(world.find("child"), nullptr);
  EXPECT_EQ(world.findIncludingInactive("child"), &child);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButStillAwakes) {
  auto& r = world.createObject("a").addComponent<Recorder>("a");
  r.setEnabled(false);
  // Drops the Awake and OnEnable recorded by addComponent and the OnDisable from setEnabled, so
  // that the list shows the frame alone.
  calls.clear();
  world.frame(1.0 / 60);
  EXPECT_TRUE(calls.empty());
  r.setEnabled(true);
  world.frame(1.0 / 60);
  // Start was held back until the first frame with the component enabled. Awake does not come a
  // second time.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, WeakHandleReadsEmptyAfterEndOfFrameDestroy) {
  SceneObject& o = world.createObject("target");
  auto& r = o.addComponent<Recorder>("t");
  engine::Handle<SceneObject> objectHandle = o.handle();
  engine::Handle<Recorder> componentHandle = r.handle<Recorder>();
  world.destroy(o);
  EXPECT_TRUE(objectHandle);  // still there until the frame ends
  world.frame(1.0 / 60);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(componentHandle.get(), nullptr);
  EXPECT_TRUE(componentHandle == nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndDelayedDestroyWaitsGameTime) {
  SceneObject& p = world.createObject("p");
  world.createObject("c", &p);
  SceneObject& later = world.createObject("later");
  world.destroy(p);
  world.destroy(later, 0.5f);
  world.frame(1.0 / 60);
  EXPECT_EQ(world.findIncludingInactive("c"), nullptr);
  EXPECT_NE(world.find("later"), nullptr);
  // With the frame above this makes 32 frames, about 0.533 s, a little past the delay of 0.5 s so
  // that rounding cannot decide the result.
  for (int i = 0; i < 31; ++i) world.frame(1.0 / 60);
  EXPECT_EQ(world.find("later"), nullptr);
}

TEST(TransformTest, HierarchyKeepsWorldPlacement) {
  World world;
  SceneObject& parent = world.createObject("p");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  SceneObject& child = world.createObject("c");
  child.transform().setPosition({10, 0, 5});
  // The second argument keeps the world placement, so the local position and rotation must be
  // worked out anew.
  child.transform().setParent(&parent, true);
  const engine::Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  // Yaw 90 turns +Z into +X: the child sits 5 m along the parent's forward.
  const engine::Vec3 local = child.transform().localPosition();
  // The child is (0, 0, 5) from the parent in world space. Under a yaw of 90 the parent's own +X
  // points along world -Z, so the offset becomes -5 on local x.
  EXPECT_NEAR(local.z, 0, 1e-4);
  EXPECT_NEAR(local.x, -5, 1e-4);
  EXPECT_NEAR(parent.transform().forward().x, 1, 1e-5);
  // A yaw of -90 is reported as 270.
  EXPECT_NEAR(child.transform().localEulerAngles().y, 270, 1e-3);  // undoes the parent's yaw
  EXPECT_NEAR(child.transform().eulerAngles().y, 0, 1e-3);
  EXPECT_EQ(world.find("p/c"), &child);
  EXPECT_EQ(parent.transform().find("c"), &child);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  const engine::Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 270, 0}, {350, 15, 5}, {0, 180, 90}};
  for (const auto& e : cases) {
    const engine::Vec3 back = engine::Quat::euler(e).eulerAngles();
    // Different angle triples can name the same rotation, so the rotations are compared and not
    // the numbers.
    const engine::Quat a = engine::Quat::euler(e), b = engine::Quat::euler(back);
    EXPECT_LT(engine::angleBetween(a, b), 0.05f) << e.x << "," << e.y << "," << e.z;
  }
}

}  // namespace
