#pragma once
// Reads the social configuration (assets/social/social.json): the games-service ids and titles,
// the companion app, the store pages, the allowed address schemes and how the simulated services
// behave. Every problem is reported as "<file>: <field>: <problem>"; nothing is written.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "game/social/gpgs_ids.h"
#include "game/social/social_settings.h"
#include "platform/games_service/games_service_settings.h"
#include "platform/review/review_settings.h"
#include "scenes/data/load_result.h"

namespace scenes::data {

struct SocialConfig {
  game::GPGSIds ids;
  game::SocialSettings links;
  // The service's catalogue (ids and titles in slot order), its sign-in mode in the windowed game.
  platform::GamesServiceSettings gamesService;
  platform::SignInMode headlessSignIn = platform::SignInMode::Accept;  // no sheet without a window
  platform::ReviewSettings review;
  bool companionInstalled = true;  // on the desktop there is no package manager to ask
  std::set<std::string> allowedSchemes{"https"};
};

// The first problem found is reported: the addresses are checked against the schemes read before.
Result<SocialConfig> loadSocialConfig(const std::filesystem::path& file);
// fileName names the source in error texts.
Result<SocialConfig> parseSocialConfig(std::string_view text, const std::string& fileName);

}  // namespace scenes::data
