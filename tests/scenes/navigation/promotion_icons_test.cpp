/*
 * Loads the promotion icons' config and the mode selection scene side by side, then checks that
 * the scene has an object for both configured icons. Each must cycle through its pictures and open
 * its configured address when pressed, with the scene left as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "game/navigation/sprite_changer.h"
#include "platform/device/device_services.h"
#include "scenes/data/promotion_icons_loader.h"
#include "scenes/navigation/navigation_scenes.h"

namespace {

namespace fs = std::filesystem;

fs::path assetFile() { return fs::path(SKYRAMP_SOURCE_DIR) / "assets/navigation/promotion_icons.json"; }

TEST(PromotionIcons, TheModeSelectionShowsBothIconsCyclingAndATapOpensTheIconsAddress) {
  const auto config = scenes::data::loadPromotionIcons(assetFile());
  ASSERT_TRUE(config.ok()) << config.error();
  engine::SceneList list;
  list.add("ModeSelection", scenes::buildModeSelectionScene);
  engine::Harness h(std::move(list));
  // The test keeps its own pointer to the service so it can read which addresses the scene opened.
  auto device = std::make_shared<platform::DeviceServices>();
  h.world().setService(device);
  ASSERT_TRUE(h.load("ModeSelection"));
  h.frames(1);
  // Picture counts in the config's icon order: seven for the first, four for the second.
  const size_t pictures[] = {7, 4};
  for (size_t i = 0; i < 2; ++i) {
    const auto& icon = config->icons[i];
    SCOPED_TRACE(icon.name);
    engine::SceneObject* o = h.world().find(icon.name);
    ASSERT_NE(o, nullptr);
    auto* changer = o->getComponent<game::SpriteChanger>();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->sprites.size(), pictures[i]);
    // The one running routine is what changes the pictures.
    EXPECT_EQ(changer->runningRoutines(), 1u);
    EXPECT_NE(o->getComponent<engine::Image>()->sprite(), nullptr);
    ASSERT_TRUE(h.press(icon.name));
    ASSERT_FALSE(device->openedUrls().empty());
    // The list grows over both presses, so the newest entry is the one to compare.
    EXPECT_EQ(device->openedUrls().back(), icon.address);
  }
  EXPECT_EQ(h.scene(), "ModeSelection");
}

}  // namespace
