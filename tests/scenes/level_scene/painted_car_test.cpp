// A car painted in the garage keeps its paint in the levels.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "game/profile/profile_keys.h"
#include "scenes/game_scenes.h"

namespace {

TEST(PaintedCarTest, TheLevelCarWearsTheSavedPaint) {
  engine::Harness h(scenes::gameScenes());
  namespace keys = game::profile;
  // The selected vehicle and the paint key must use the same index, 3, and both are saved before
  // the scene that reads them is loaded.
  h.prefs().setInt(keys::kVehical, 3);
  h.prefs().setInt(keys::speed(3), 240);
  h.prefs().setString(keys::carColor(3), "#FF0035");
  ASSERT_TRUE(h.load("LevelsScene"));
  h.frames(2);
  engine::SceneObject* car = h.world().findWithTag("Player");
  ASSERT_NE(car, nullptr);
  engine::SceneObject* body = car->transform().find("Body");
  ASSERT_NE(body, nullptr);
  const engine::Rgba c = body->getComponent<engine::MeshRenderer>()->material.color;
  EXPECT_NEAR(c.r, 1.0f, 0.01f);
  EXPECT_NEAR(c.g, 0.0f, 0.01f);
  // The hex pair 35 is 53, so blue is 53 / 255, about 0.208; the tolerance of 0.01 allows about
  // two and a half colour steps.
  EXPECT_NEAR(c.b, 53.0f / 255.0f, 0.01f);
}

}  // namespace
