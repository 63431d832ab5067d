#include "engine/runtime/runtime.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input_frame_system.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/profile_path.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/ui_system.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options, SceneList scenes)
    : options_(std::move(options)), world_(std::make_unique<World>(options_.seed)) {
  const std::filesystem::path profile = options_.profile.empty() ? defaultProfilePath()
                                                                 : std::filesystem::path(options_.profile);
  world_->setService(std::make_shared<PrefStore>(PrefStore::open(profile)));
  world_->setService(std::shared_ptr<AudioDevice>(createAudioDevice(options_.headless)));
  world_->addSystem(std::make_unique<AudioSystem>());
  PhysicsSystem::install(*world_);
  InputFrameSystem::install(*world_);
  world_->setService(std::make_shared<RenderSettings>());
  // Headless runs still build meshes (kept on the CPU); the window replaces this renderer.
  if (options_.headless) world_->setService<Renderer>(std::make_shared<NullRenderer>());
  UiSystem::install(*world_).setScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
  world_->setSceneList(std::move(scenes));
}

Runtime::~Runtime() = default;

PrefStore& Runtime::prefs() { return *world_->service<PrefStore>(); }

bool Runtime::start(const std::string& sceneName) {
  const bool ok = sceneName.empty() ? world_->loadScene(0) : world_->loadScene(sceneName);
  world_->flushSceneLoad();
  return ok;
}

void Runtime::step(double realDeltaSeconds) { world_->frame(realDeltaSeconds); }

}  // namespace engine
