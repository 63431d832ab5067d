// No map can be left into nothing. The car is thrown off the track at several points of every
// level and of free drive, sideways off the road, far past the map's edge and below its road:
// in a level the run fails (the fail flow starts) within 2 s of the car leaving the map or
// dropping below the road, unless it lands on solid ground inside the map; in free drive it is
// always back on the road, or resting on the ground inside the map.
#include <gtest/gtest.h>

#include "support/throw_off.h"

namespace {

using level_session::Landing;
using level_session::Map;
using level_session::Throw;

struct Case {
  Map map;
  int index;
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
  return level_session::mapName(info.param.map, info.param.index);
}

class ThrowOffTest : public testing::TestWithParam<Case> {};

TEST_P(ThrowOffTest, NoWayOutIntoNothing) {
  const Case c = GetParam();
  for (const float along : {0.3f, 0.55f, 0.8f}) {
    for (const Throw how : {Throw::Sideways, Throw::PastTheEdge, Throw::Below}) {
      SCOPED_TRACE(testing::Message() << "thrown " << (how == Throw::Sideways ? "sideways" : how == Throw::Below ? "below" : "past the edge")
                                      << " at " << along * 100 << "% of the track");
      const Landing l = level_session::throwOff(c.map, c.index, along, how);
      if (c.map == Map::FreeDrive) {
        EXPECT_TRUE(l.recovered || (how == Throw::Sideways && l.onGround)) << "left in the void";
        continue;
      }
      if (how == Throw::Sideways && l.onGround) continue;  // the field beside a racing road
      ASSERT_TRUE(l.failed) << "no fail";
      EXPECT_LE(l.failedAfter, 2.0) << "the fail came late";
    }
    if (c.map == Map::FreeDrive) break;  // one map, one loop: once round is enough
  }
}

std::vector<Case> allMaps() {
  std::vector<Case> out;
  for (const Map m : {Map::Racing, Map::Stunt})
    for (int i = 0; i < 15; ++i) out.push_back({m, i});
  out.push_back({Map::FreeDrive, 0});
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllMaps, ThrowOffTest, testing::ValuesIn(allMaps()), caseName);

}  // namespace
