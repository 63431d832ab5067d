// Thin things at the road's edge never stop a car dead: a car that clips a hurdle's post at
// 75 km/h knocks it over and drives on, slowed. The hurdles' arms are switched off here, so only
// the post is in the way.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "scenes/track/hurdle_spec.h"
#include "support/level_session.h"

namespace {

using level_session::Map;

TEST(ThinDecor, CarClippingAHurdlePostAt75KeepsGoing) {
  level_session::Session run(Map::Stunt, 5);  // stunt 6: the first level with hurdles
  run.untilControl();
  engine::SceneObject* post = run.world().find("HurdlePost");
  ASSERT_NE(post, nullptr);
  for (scenes::HurdleSpec* hurdle : run.world().findComponents<scenes::HurdleSpec>()) hurdle->gameObject().setActive(false);
  const scenes::TrackPath* track = run.track();
  ASSERT_NE(track, nullptr);
  const engine::Vec3 at = post->transform().position();
  const float along = track->project(at, 0, track->length());
  const scenes::TrackSample s = track->at(along);
  const engine::Vec3 start = at - s.forward * 10.0f + s.up * (0.9f - 1.1f);  // the post stands 1.1 m up
  run.throwCar(start, engine::Quat::lookRotation(s.forward, s.up), s.forward * (75 / 3.6f));
  run.runWhile([] { return true; }, 1.0);
  ASSERT_NE(run.car(), nullptr);
  EXPECT_GT(run.car()->currentSpeed(), 30.0f);
  EXPECT_LT(run.car()->currentSpeed(), 60.0f);  // a knock, not nothing
  EXPECT_GT(track->project(run.car()->transform().position(), along - 20, along + 40), along + 2);  // and past it
}

}  // namespace
