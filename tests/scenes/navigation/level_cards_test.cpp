// The level cards of both selections: each card names its level and shows a picture of it, and
// a finished level's card shows its best stars and time from the family's own saved results.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "game/profile/best_results.h"
#include "platform/device/device_services.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/data/assets_check.h"
#include "scenes/data/assets_folder.h"
#include "scenes/navigation/navigation_scenes.h"

namespace {

namespace keys = game::profile;

struct Selection {
  const char* scene;
  keys::LevelFamily family;
  const char* firstName;  // of level index 0
};

engine::SpriteRef spriteOf(engine::Harness& h, const std::string& name) {
  const engine::SceneObject* o = h.world().findIncludingInactive(name);
  const auto* image = o ? o->getComponent<engine::Image>() : nullptr;
  return image ? image->sprite() : nullptr;
}

TEST(LevelCards, ShowTheLevelsNameAndAFinishedLevelsBestStarsAndTime) {
  const auto checked = scenes::data::checkAssets(scenes::data::assetsFolder());
  ASSERT_TRUE(checked.problems.empty());
  for (const Selection s : {Selection{"LevelSelction", keys::LevelFamily::Racing, "Harbour Sprint"},
                            Selection{"LevelSelctionImpossibe", keys::LevelFamily::Stunt, "First Flight"}}) {
    SCOPED_TRACE(s.scene);
    engine::SceneList list;
    list.add("LevelSelction", scenes::buildLevelSelectionScene);
    list.add("LevelSelctionImpossibe", scenes::buildLevelSelectionStuntScene);
    engine::Harness h(std::move(list));
    h.world().setService(std::make_shared<platform::DeviceServices>());
    h.world().setService(checked.levels);
    keys::recordFinish(h.prefs(), s.family, 2, 125.6f, 1);
    keys::recordFinish(h.prefs(), s.family, 2, 140, 2);  // slower, with more stars: both kept
    const auto other = s.family == keys::LevelFamily::Racing ? keys::LevelFamily::Stunt : keys::LevelFamily::Racing;
    keys::recordFinish(h.prefs(), other, 4, 30, 3);
    ASSERT_TRUE(h.load(s.scene));
    h.frames(2);

    EXPECT_EQ(h.text("levels0Name"), s.firstName);
    EXPECT_EQ(h.text("levels2Best"), "2:05.60");
    EXPECT_EQ(h.active("levels2Result"), true);
    EXPECT_EQ(spriteOf(h, "levels2Star0"), platform::sprites::star());
    EXPECT_EQ(spriteOf(h, "levels2Star1"), platform::sprites::star());
    EXPECT_EQ(spriteOf(h, "levels2Star2"), platform::sprites::starEmpty());
    for (const char* unfinished : {"levels0Result", "levels4Result"})
      EXPECT_EQ(h.active(unfinished), false) << unfinished << ": unfinished here, or finished in the other family";

    // Each level has a picture of its own, drawn once: the next visit shows the same one.
    const engine::SpriteRef first = spriteOf(h, "levelPicture0");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, spriteOf(h, "levelPicture1"));
    ASSERT_TRUE(h.load(s.scene));
    h.frames(1);
    EXPECT_EQ(spriteOf(h, "levelPicture0"), first);
  }
}

}  // namespace
