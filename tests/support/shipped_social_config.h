#pragma once
// The social configuration the game ships, for tests whose scenes need its real ids and pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/data/social_config_loader.h"

namespace test_support {

inline std::filesystem::path shippedSocialFile() {
  return std::filesystem::path(SKYRAMP_SOURCE_DIR) / "assets" / "social" / "social.json";
}

// A shipped file that does not load fails the test; the scene then gets the defaults.
inline scenes::data::SocialConfig shippedSocialConfig() {
  const scenes::data::Result<scenes::data::SocialConfig> loaded = scenes::data::loadSocialConfig(shippedSocialFile());
  EXPECT_TRUE(loaded) << loaded.error();
  return loaded ? loaded.value() : scenes::data::SocialConfig{};
}

}  // namespace test_support
