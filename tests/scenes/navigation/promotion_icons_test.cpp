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
#include "scenes/navigation/navigation_scenes.h"
#include "scenes/navigation/promotion_icons_loader.h"

namespace {

namespace fs = std::filesystem;
using scenes::data::readPromotionIcons;

fs::path assetFile() { return fs::path(SKYRAMP_SOURCE_DIR) / "assets/navigation/promotion_icons.json"; }

TEST(PromotionIconsLoader, TheShippedFileNamesTwoDistinctIconsWithStoreAddresses) {
  const auto loaded = scenes::data::loadPromotionIcons(assetFile());
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  const auto& icons = loaded->icons;
  EXPECT_NE(icons[0].name, icons[1].name);
  for (const auto& icon : icons) {
    EXPECT_FALSE(icon.name.empty());
    EXPECT_EQ(icon.address.rfind("https://", 0), 0u) << icon.address;
  }
}

TEST(PromotionIconsLoader, ABadFileIsRefusedNamingTheFieldAndTheProblem) {
  const std::string good = R"({"name": "A", "address": "https://a"})";
  struct Case {
    std::string json;
    std::string error;
  };
  const Case cases[] = {
      {R"({"icons": [)" + good + "]}", "p.json: icons: needs at least 2 entries, found 1"},
      {R"({"icons": [)" + good + "," + good + "]}", "p.json: icons: both icons are named 'A'; the name selects the cycle"},
      {R"({"icons": [)" + good + R"(, {"name": "B"}]})", "p.json: icons[1].address"},
      {R"({"icons": [)" + good + R"(, {"name": "B", "address": "store page"}]})",
       "p.json: icons[1].address: 'store page' is not an address (scheme://...)"},
      {R"({"icons": [)" + good + R"(, {"name": "", "address": "https://b"}]})", "p.json: icons[1].name: must not be empty"},
      {R"({"icons": [)" + good + R"(, {"name": "B", "adress": "https://b"}]})", "p.json: icons[1].adress"},
      {R"({"icons": [)" + good + "," + R"({"name": "B", "address": "https://b"},)" + good + "]}",
       "p.json: icons: 3 icons, expected exactly 2"},
      {R"({"icons": )", "p.json"},
  };
  for (const Case& c : cases) {
    const auto loaded = readPromotionIcons(c.json, "p.json");
    ASSERT_FALSE(loaded.ok()) << c.json;
    EXPECT_NE(loaded.error().find(c.error), std::string::npos) << loaded.error();
  }
}

TEST(PromotionIcons, TheModeSelectionShowsBothIconsCyclingAndATapOpensTheIconsAddress) {
  const auto config = scenes::data::loadPromotionIcons(assetFile());
  ASSERT_TRUE(config.ok()) << config.error();
  engine::SceneList list;
  list.add("ModeSelection", scenes::buildModeSelectionScene);
  engine::Harness h(std::move(list));
  auto device = std::make_shared<platform::DeviceServices>();
  h.world().setService(device);
  ASSERT_TRUE(h.load("ModeSelection"));
  h.frames(1);
  const size_t pictures[] = {7, 4};
  for (size_t i = 0; i < 2; ++i) {
    const auto& icon = config->icons[i];
    SCOPED_TRACE(icon.name);
    engine::SceneObject* o = h.world().find(icon.name);
    ASSERT_NE(o, nullptr);
    auto* changer = o->getComponent<game::SpriteChanger>();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->sprites.size(), pictures[i]);
    EXPECT_EQ(changer->runningRoutines(), 1u);
    EXPECT_NE(o->getComponent<engine::Image>()->sprite(), nullptr);
    ASSERT_TRUE(h.press(icon.name));
    ASSERT_FALSE(device->openedUrls().empty());
    EXPECT_EQ(device->openedUrls().back(), icon.address);
  }
  EXPECT_EQ(h.scene(), "ModeSelection");
}

}  // namespace
