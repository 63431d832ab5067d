/*
 * Sets up a world's social features: it registers the services they rely on, creates the
 * "GPGManager" object and ties screen buttons to social components. Both addSocialObjects
 * overloads end in the one taking a loaded config, which registers services before it creates the
 * manager. The three button helpers each add a component to a screen and reach it from the tap
 * listener through a handle, so a tap after the component is gone does nothing.
 */
#include "scenes/social_objects.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/social/gpg_enabler.h"
#include "game/social/gpg_manager.h"
#include "game/social/open_link.h"
#include "game/social/review.h"
#include "platform/device/device_services.h"
#include "platform/games_service/games_service_client.h"
#include "platform/review/review_service.h"
#include "scenes/data/kept_files.h"

namespace scenes {
namespace {

// Each service is created only when the world has none of that type, so one registered earlier
// stays in place and its part of config and options is ignored.
void registerServices(engine::World& world, const data::SocialConfig& config, const SocialOptions& options) {
  if (world.service<game::SocialSettings>() == nullptr)
    world.setService(std::make_shared<game::SocialSettings>(config.links));

  if (world.service<platform::DeviceServices>() == nullptr)
    world.setService(std::make_shared<platform::DeviceServices>(config.allowedSchemes));
  // Runs even when the device services were registered beforehand, so the configured install state
  // is applied to those too. The check above guarantees that the pointer is not null here.
  if (!config.links.companionPackage.empty())
    world.service<platform::DeviceServices>()->setPackageInstalled(config.links.companionPackage,
                                                                   config.companionInstalled);

  if (world.service<platform::GamesServiceClient>() == nullptr) {
    platform::GamesServiceSettings settings = config.gamesService;
    // Only Ask is replaced in a run that is not interactive, where nobody can answer the question;
    // any other configured mode is kept.
    if (!options.interactive && settings.signIn == platform::SignInMode::Ask) settings.signIn = config.headlessSignIn;
    settings.workerThread = options.workerThread;
    world.setService(std::make_shared<platform::GamesServiceClient>(
        std::move(settings), platform::GamesServiceStore(options.gamesServiceStore)));
  }

  if (world.service<platform::ReviewService>() == nullptr) {
    platform::ReviewSettings settings = config.review;
    settings.sheetClosesItself = !options.interactive;
    // The callback holds a plain pointer to the queue and posts the review service's work there
    // instead of running it in place.
    engine::MainThreadQueue* queue = &world.mainThread();  // the World outlives its services
    world.setService(std::make_shared<platform::ReviewService>(
        settings, [queue](std::function<void()> work) { queue->post(std::move(work)); }));
  }
}

}  // namespace

engine::SceneObject& addSocialObjects(engine::World& world, const data::SocialConfig& config,
                                      const SocialOptions& options) {
  registerServices(world, config, options);
  const engine::World::BuildScope scope(world);
  engine::SceneObject& object = world.createObject("GPGManager");
  auto& manager = object.addComponent<game::GPGManager>();
  manager.LeaderboardID = config.ids.leaderboard_best_score;
  manager.AchievementIDs = game::achievementIDsInSlotOrder(config.ids);
  return object;
}

// A config that fails to load is not fatal: the error is logged and the manager is still built,
// from a default-constructed SocialConfig.
engine::SceneObject& addSocialObjects(engine::World& world, const std::filesystem::path& configFile,
                                      const SocialOptions& options) {
  const data::Result<data::SocialConfig> loaded = data::socialConfig(world, configFile);
  if (loaded) return addSocialObjects(world, loaded.value(), options);
  engine::log::error(loaded.error());
  const data::SocialConfig defaults;
  return addSocialObjects(world, defaults, options);
}

game::GPGEnabler& addGPGEnabler(engine::SceneObject& screen, engine::Button& signinButton) {
  const engine::World::BuildScope scope(screen.world());
  auto& enabler = screen.addComponent<game::GPGEnabler>();
  enabler.signin_btn = signinButton.handle<engine::Button>();
  signinButton.onClick.addListener([target = enabler.handle<game::GPGEnabler>()](engine::Button&) {
    if (game::GPGEnabler* e = target.get()) e->signinbtn_click();
  });
  return enabler;
}

game::Review& addReview(engine::SceneObject& screen, engine::Button& rateButton) {
  const engine::World::BuildScope scope(screen.world());
  auto& review = screen.addComponent<game::Review>();
  rateButton.onClick.addListener([target = review.handle<game::Review>()](engine::Button&) {
    if (game::Review* r = target.get()) r->ShowInAppReview();
  });
  return review;
}

// Matches buttons to promotions by exact object name, read once here, so renaming a button later
// does not change its action. Null entries are skipped.
game::OpenLink& addOpenLink(engine::SceneObject& screen, const std::vector<engine::Button*>& promotionButtons) {
  const engine::World::BuildScope scope(screen.world());
  auto& links = screen.addComponent<game::OpenLink>();
  for (engine::Button* button : promotionButtons) {
    if (button == nullptr) continue;
    const std::string& name = button->gameObject().name();
    bool bound = false;
    for (const game::OpenLink::Promotion& p : game::OpenLink::promotions()) {
      if (p.name != name) continue;
      // Copies the member function pointer out of the table entry, so the listener does not refer
      // to the loop variable after this call returns.
      button->onClick.addListener([target = links.handle<game::OpenLink>(), open = p.open](engine::Button&) {
        if (game::OpenLink* l = target.get()) (l->*open)();
      });
      bound = true;
    }
    if (!bound) engine::log::error("OpenLink: no promotion operation named " + name + "; button left unbound");
  }
  return links;
}

}  // namespace scenes
