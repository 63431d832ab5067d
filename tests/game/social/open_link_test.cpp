/*
 * Opens the main scene, presses promotion buttons by name and compares the outcome with the
 * device's list of opened addresses. The first test covers the configured store pages; the second
 * alters the live settings service and checks that nothing opens and that the log says why. Both
 * call openMain first, because the buttons belong to that scene.
 */
#include "game/social/open_link.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/social/social_scene.h"
#include "game/social/social_settings.h"

namespace {

using social_test::SceneSetup;
using social_test::SocialGame;

TEST(OpenLink, EachPromotionButtonOpensItsConfiguredStorePage) {
  SocialGame game(std::make_shared<SceneSetup>());
  game.openMain();
  const std::pair<const char*, const char*> expected[] = {
      {"OpenMonsterTruck", "https://play.google.com/store/apps/details?id=com.skyramp.monstertruck"},
      {"OpenBikeRacing", "https://play.google.com/store/apps/details?id=com.skyramp.bikeracing"},
      {"OpenCarParking", "https://play.google.com/store/apps/details?id=com.skyramp.carparking"},
      {"OpenOffroadHill", "https://play.google.com/store/apps/details?id=com.skyramp.offroadhill"},
  };
  for (const auto& [button, url] : expected) {
    ASSERT_TRUE(game.harness.press(button)) << button;
    EXPECT_EQ(game.device().openedUrls().back(), url) << button;
  }
  // Rules out a press that opens two pages, which the check of back() alone would let through.
  EXPECT_EQ(game.device().openedUrls().size(), 4u);
}

TEST(OpenLink, ARefusedSchemeOrAMissingPageIsLoggedAndNothingOpens) {
  SocialGame game(std::make_shared<SceneSetup>());
  game.openMain();
  auto* settings = game.harness.world().service<game::SocialSettings>();
  // The settings change after the scene is built, so the presses have to see the service's current
  // values.
  settings->promotions["OpenMonsterTruck"] = "javascript:alert(1)";
  settings->promotions.erase("OpenCarParking");
  // Drops entries from booting and opening the scene, so the count of two below covers the presses
  // alone.
  game.harness.takeLog();

  ASSERT_TRUE(game.harness.press("OpenMonsterTruck"));
  ASSERT_TRUE(game.harness.press("OpenCarParking"));
  EXPECT_TRUE(game.device().openedUrls().empty());
  const auto log = game.harness.takeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(log[0].error);
  EXPECT_EQ(log[0].text, "refused to open address 'javascript:alert(1)': scheme 'javascript' not allowed");
  EXPECT_EQ(log[1].text, "OpenLink: no store page configured for OpenCarParking");
}

}  // namespace
