#include "scenes/navigation/run_objects.h"

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/profile_path.h"
#include "engine/window/window_system.h"
#include "game/profile/profile_keys.h"
#include "game/scene_refs/object_names.h"
#include "platform/games_service/games_service_store.h"
#include "scenes/ads_objects.h"
#include "scenes/data/assets_folder.h"
#include "scenes/social_objects.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {
namespace {

constexpr float kFirstRunMusicVolume = 0.5f;  // the main screen's first-run "Music" value

SocialOptions socialOptions(const engine::World& world) {
  if (const SocialOptions* given = world.service<SocialOptions>()) return *given;
  SocialOptions options;
  options.interactive = world.system<engine::WindowSystem>() != nullptr;
  options.workerThread = options.interactive;
  const engine::PrefStore* prefs = world.service<engine::PrefStore>();
  const std::optional<std::filesystem::path> profile = engine::defaultProfilePath();
  options.gamesServiceStore = prefs != nullptr && prefs->persistent() && profile
                                  ? platform::GamesServiceStore::besideProfile(*profile)
                                  : std::filesystem::path(platform::GamesServiceStore::kInMemory);
  return options;
}

engine::SceneObject& addMusic(engine::World& world) {
  // The splash can load again (the simple selection screen's Back): the music kept alive from
  // the first one plays on instead of a second track starting over it.
  if (engine::SceneObject* running = world.findIncludingInactive(game::names::kMusic)) return *running;
  const engine::World::BuildScope scope(world);
  engine::SceneObject& music = world.createObject(std::string(game::names::kMusic));
  auto& source = music.addComponent<engine::AudioSource>();
  source.clip = SoundBank::shared().clip("music");
  source.loop = true;
  source.group = engine::AudioGroup::Music;
  source.playOnAwake = true;
  const engine::PrefStore* prefs = world.service<engine::PrefStore>();
  source.volume = prefs != nullptr && prefs->hasKey(game::profile::kMusic) ? prefs->getFloat(game::profile::kMusic)
                                                                            : kFirstRunMusicVolume;
  return music;
}

}  // namespace

engine::SceneObject& addRunObjects(engine::World& world) {
  const std::filesystem::path& assets = data::assetsFolder();
  // The social services first: they register the device services the ad facade asks for dates.
  addSocialObjects(world, assets / "social" / "social.json", socialOptions(world));
  addAdObjectsFromFolder(world, assets / "ads");
  return addMusic(world);
}

}  // namespace scenes
