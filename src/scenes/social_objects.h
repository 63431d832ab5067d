#pragma once
// Scene building for the social services.
//
//   // first scene: services and the kept-alive "GPGManager" object
//   scenes::addSocialObjects(world, assetsDir / "social/social.json", {profileDir / "games_service.json"});
//   // main screen: automatic sign-in or the sign-in button
//   scenes::addGPGEnabler(mainCanvas, signinButton);
#include <filesystem>
#include <vector>

#include "scenes/data/social_config_loader.h"

namespace engine {
class Button;
class SceneObject;
class World;
}  // namespace engine
namespace game {
class GPGEnabler;
class OpenLink;
class Review;
}  // namespace game

namespace scenes {

struct SocialOptions {
  // The games service's own state file (GamesServiceStore::besideProfile); empty or ":memory:"
  // keeps it for this run only.
  std::filesystem::path gamesServiceStore;
  // The windowed game: the sign-in and rating sheets wait for the player. Headless runs answer
  // the sign-in with the configuration's headlessSignIn and close the rating sheet at once.
  bool interactive = false;
  // The client's callbacks on a worker thread, as on a phone. Headless runs may keep them on the
  // caller's thread so that a replay is exact; the game still sees them only on the frame loop.
  bool workerThread = false;
};

// Registers what is missing of the games-service client, the review service, the social
// settings and the device services (with the configuration's schemes and companion-app flag),
// then creates the "GPGManager" object with its ids (a second one destroys itself, as any
// duplicate manager does). Call from the first scene's builder.
engine::SceneObject& addSocialObjects(engine::World& world, const data::SocialConfig& config,
                                      const SocialOptions& options);
// The same from the configuration file; a file that cannot be used is logged (file, field,
// problem) and the run goes on with an empty configuration: every report is then skipped with an
// error line and no address opens.
engine::SceneObject& addSocialObjects(engine::World& world, const std::filesystem::path& configFile,
                                      const SocialOptions& options);

// Adds GPGEnabler to a main screen and binds its sign-in button.
game::GPGEnabler& addGPGEnabler(engine::SceneObject& screen, engine::Button& signinButton);
// Adds Review to a screen and binds a rate button to ShowInAppReview.
game::Review& addReview(engine::SceneObject& screen, engine::Button& rateButton);
// Adds OpenLink and binds each button to the operation of the same name (OpenLink::promotions());
// a button with another name is logged and left unbound.
game::OpenLink& addOpenLink(engine::SceneObject& screen, const std::vector<engine::Button*>& promotionButtons);

}  // namespace scenes
