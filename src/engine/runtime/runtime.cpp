#include "engine/runtime/runtime.h"

#include <system_error>
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/product_names.h"
#include "engine/core/save_folder.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/profile_path.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/runtime/settings_store.h"
#include "engine/runtime/save_notice.h"
#include "engine/ui/ui_system.h"
#include "engine/ui_draw/ui_drawing.h"
#include "engine/window/window_system.h"

namespace engine {

namespace {

// How often a minimised or hidden window's game steps when no event wakes it (in the browser
// the page paces every frame).
[[maybe_unused]] constexpr double kHiddenStepSeconds = 0.1;

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The render system behind a frame count: draws (and presents) one frame in `every`. Nothing
// else of a frame depends on drawing, and a screenshot draws on its own, so a run that only
// needs its screenshots skips the costliest part of a frame on a software GL.
class EveryNthDraw final : public System {
 public:
  EveryNthDraw(std::unique_ptr<RenderSystem> render, int every) : render_(std::move(render)), every_(every) {}
  void endFrame(World& world) override {
    if (frame_++ % every_ == 0) render_->endFrame(world);
  }

 private:
  std::unique_ptr<RenderSystem> render_;
  int every_;
  long long frame_ = 0;
};

// Focus, from the window or a script: the sound stops while the game is in the background, as
// on a phone, and the World tells the game.
void applyFocus(World& world, bool focused) {
  if (AudioSystem* audio = world.system<AudioSystem>()) audio->setBackground(!focused);
  world.setFocused(focused);
}

// The window feeds the input backend, and its size and focus reach the UI, the sound and the game.
WindowSystem& installWindow(World& world, std::unique_ptr<Window> window, InputSystem& input) {
  auto& windowSystem = static_cast<WindowSystem&>(world.addSystem(std::make_unique<WindowSystem>(std::move(window))));
  auto sdlInput = std::make_unique<SdlInput>(input);
  SdlInput& sdl = *sdlInput;
  const WindowSize start = windowSystem.window().size();
  sdl.setWindowSize(start.width, start.height);
  windowSystem.addEventSink(std::move(sdlInput));
  windowSystem.addListener([&world, &sdl, &windowSystem](const WindowEvents& e, WindowSize size) {
    sdl.setWindowSize(size.width, size.height);
    if (e.focusLost) applyFocus(world, false);
    if (e.focusGained) applyFocus(world, true);
    if (UiSystem* ui = world.system<UiSystem>())
      ui->setScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    // F11 is remembered like the Options screen's choice.
    if (e.fullscreenToggled)
      if (SettingsStore* store = world.service<SettingsStore>())
        store->change([&](PlayerSettings& s) { s.fullscreen = windowSystem.window().fullscreen(); });
  });
  return windowSystem;
}

}  // namespace

Runtime::Runtime(RuntimeOptions options, SceneList scenes)
    : options_(std::move(options)), world_(std::make_unique<World>(options_.seed)) {
  World& w = *world_;
  // With no home for a default profile (the game refuses to start then), nothing is kept.
  const std::filesystem::path profile =
      options_.profile.empty() ? defaultProfilePath().value_or(std::filesystem::path(PrefStore::kInMemory))
                               : std::filesystem::path(options_.profile);
  w.setService(std::make_shared<PrefStore>(PrefStore::open(profile, options_.prefRules)));
  // Files the game keeps beside the profile live and die with it.
  // A bare file name lives in the current folder, and so do its files.
  std::error_code ec;
  if (const std::filesystem::path absolute = std::filesystem::absolute(profile, ec);
      w.service<PrefStore>()->persistent() && !ec)
    w.setService(std::make_shared<SaveFolder>(SaveFolder{absolute.parent_path()}));
  w.setService(std::make_shared<RenderSettings>());
  auto bindings = std::make_shared<InputBindings>();
  for (const ActionBinding& a : options_.actions) bindings->define(a);
  w.setService(bindings);
  w.setService(std::make_shared<SettingsStore>(std::filesystem::path(options_.settingsFile), bindings.get()));
  const PlayerSettings& chosen = settings().settings();
  if (options_.sizeFromSettings) {
    options_.width = chosen.windowWidth;
    options_.height = chosen.windowHeight;
  }
  // The file's pacing wins; without a file the settings start from what the caller asked for.
  if (!options_.settingsFile.empty()) {
    options_.vsync = chosen.vsync;
    options_.frameCapHz = chosen.frameCapHz;
  } else {
    settings().change([this](PlayerSettings& s) {
      s.vsync = options_.vsync;
      s.frameCapHz = options_.frameCapHz;
    });
  }

  // The window comes first so that its events are in before the frame's input is read.
  std::unique_ptr<Window> window;
  // A game that may not use its profile stops at once: no window, no sound device.
  if (!profileUsable()) options_.headless = true;
  if (!options_.headless) {
    WindowConfig config;
    config.title = options_.title.empty() ? productNames().title : options_.title;
    config.windowClass = options_.windowClass;
    config.icon = options_.windowIcon;
    config.width = options_.width;
    config.height = options_.height;
    config.fullscreen = options_.fullscreen.value_or(chosen.fullscreen);
    config.vsync = options_.vsync;
    // The font lookup reads the environment on its thread: the window's hints go in first.
    Window::setProcessHints(config);
    preparedFonts_ = prepareUiFonts();  // beside the window's opening, which is mostly waiting
    std::string error;
    window = Window::create(config, error);
    if (!window) {
      log::error("no window: " + error + "; running headless");
      options_.headless = true;
    }
  }

  UiSystem::install(w).setScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
  UiSystem::install(w).setUiScale(chosen.uiScale);
  w.setService(std::shared_ptr<AudioDevice>(createAudioDevice(options_.headless)));
  w.addSystem(std::make_unique<AudioSystem>());
  PhysicsSystem::install(w);
  auto input = std::make_shared<InputSystem>();
  w.setService(input);
  if (window) {
    Window& win = *window;
    std::string error;
    std::shared_ptr<Renderer> renderer = createGlRenderer(win, error);
    if (!renderer) log::error("no renderer: " + error);
    windowSystem_ = &installWindow(w, std::move(window), *input);
    w.addSystem(std::make_unique<InputFrameSystem>(input));
    if (renderer) {
      w.setService<Renderer>(renderer);
      WindowSystem* ws = windowSystem_;
      auto render = std::make_unique<RenderSystem>(
          *renderer,
          [ws](int& width, int& height) {
            const WindowSize s = ws->window().drawableSize();
            width = s.width;
            height = s.height;
          },
          // What the player is about to see is saved first: a kill after the swap loses nothing shown.
          [ws, &w] {
            w.service<PrefStore>()->saveBatchSoFar();
            ws->window().swap();
          });
      renderSystem_ = render.get();
      render->setShownSource([ws] { return ws->window().visible(); });
      RenderSystem& drawn = *render;
      ws->addListener([&drawn](const WindowEvents& e, WindowSize) {
        if (e.exposed || e.resized || e.fullscreenToggled) drawn.redrawNextFrame();
      });
      if (options_.drawEvery > 1)
        w.addSystem(std::make_unique<EveryNthDraw>(std::move(render), options_.drawEvery));
      else
        w.addSystem(std::move(render));
      installUiDrawing(w, *renderSystem_, windowSystem_->window(), preparedFonts_.get());
    }
  } else {
    w.addSystem(std::make_unique<InputFrameSystem>(input));
    // Headless runs still build meshes (kept on the CPU).
    w.setService<Renderer>(std::make_shared<NullRenderer>());
  }
  w.setSceneList(std::move(scenes));
  SaveNotice::install(w);
  pacer_.setVsync(options_.vsync);
  if (windowSystem_ != nullptr) pacer_.setDisplayHz(windowSystem_->window().refreshHz());
  setFrameCap(options_.frameCapHz);
  if (Renderer* r = w.service<Renderer>()) r->setDetailOverrides(chosen.detail);
  settings().addListener([this](const PlayerSettings& now, const PlayerSettings& before) { applySettings(now, before); });
}

SettingsStore& Runtime::settings() { return *world_->service<SettingsStore>(); }

// A change on the Options screen shows at once.
void Runtime::applySettings(const PlayerSettings& now, const PlayerSettings& before) {
  if (Renderer* r = world_->service<Renderer>()) r->setDetailOverrides(now.detail);
  if (now.vsync != before.vsync) setVsync(now.vsync);
  if (now.frameCapHz != before.frameCapHz) setFrameCap(now.frameCapHz);
  if (UiSystem* ui = world_->system<UiSystem>()) ui->setUiScale(now.uiScale);
  if (windowSystem_ == nullptr) return;
  Window& window = windowSystem_->window();
  if (now.fullscreen != before.fullscreen && window.fullscreen() != now.fullscreen) window.setFullscreen(now.fullscreen);
  if (now.windowWidth != before.windowWidth || now.windowHeight != before.windowHeight) {
    if (window.fullscreen()) return;  // a windowed size waits for the window to leave full screen
    resize(now.windowWidth, now.windowHeight);
  }
}

Runtime::~Runtime() = default;

PrefStore& Runtime::prefs() { return *world_->service<PrefStore>(); }

void Runtime::setFocused(bool focused) { applyFocus(*world_, focused); }

bool Runtime::profileInUseElsewhere() { return prefs().inUseElsewhere(); }

bool Runtime::profileUsable() { return !prefs().inUseElsewhere() && prefs().lockProblem().empty(); }

bool Runtime::quitRequested() const { return windowSystem_ != nullptr && windowSystem_->quitRequested(); }

// A frame, or a load outside one, saves its profile writes as one group: every game operation
// (a button's handler, a payout, a deferred call, a scene's first-run values) lands whole, and a
// kill loses at most the writes of the frame it interrupts.
bool Runtime::start(const std::string& sceneName) {
  const PrefStore::Batch batch = prefs().batch();
  const bool ok = sceneName.empty() ? world_->loadScene(0) : world_->loadScene(sceneName);
  world_->flushSceneLoad();
  return ok;
}

void Runtime::step(double realDeltaSeconds) {
  frameBegan_ = steadySeconds();
  presentedBefore_ = renderSystem_ != nullptr ? renderSystem_->presentedFrames() : 0;
  const PrefStore::Batch batch = prefs().batch();
  world_->frame(realDeltaSeconds);
}

void Runtime::waitForNextFrame() {
#ifndef __EMSCRIPTEN__
  if (windowSystem_ == nullptr) return;
  Window& window = windowSystem_->window();
  if (!window.visible()) {
    // Nothing is drawn: the game steps a few times a second, or at once on an event.
    window.waitForEvents(kHiddenStepSeconds);
    pacer_.skipped(steadySeconds());
    return;
  }
  const double now = steadySeconds();
  const bool presented = renderSystem_ != nullptr && renderSystem_->presentedFrames() != presentedBefore_;
  if (presented)
    if (Renderer* renderer = world_->service<Renderer>()) renderer->renderScaleGovernor().frameTook(now - frameBegan_);
  const double next = presented ? pacer_.presented(frameBegan_, now) : pacer_.skipped(now);
  if (next > now) std::this_thread::sleep_for(std::chrono::duration<double>(next - now));
#endif
}

void Runtime::setVsync(bool on) {
  options_.vsync = on;
  if (windowSystem_ != nullptr && !windowSystem_->window().setVsync(on)) on = false;
  pacer_.setVsync(on);
}

void Runtime::setFrameCap(int hz) {
  options_.frameCapHz = std::max(0, hz);
  pacer_.setFrameCap(options_.frameCapHz);
  // The render scale aims at the cap, or at the display's rate without one.
  if (Renderer* renderer = world_->service<Renderer>())
    renderer->renderScaleGovernor().setBudget(options_.frameCapHz > 0 ? 1.0 / options_.frameCapHz
                                                                       : pacer_.displayPeriod());
}

bool Runtime::screenshot(const std::string& pngPath) {
  if (renderSystem_ == nullptr) {
    log::error("no screenshot without a window: " + pngPath);
    return false;
  }
  return renderSystem_->captureNow(*world_, pngPath);
}

void Runtime::resize(int width, int height) {
  // A window tells the UI the size it really took.
  if (windowSystem_ != nullptr)
    windowSystem_->resize(width, height);
  else if (UiSystem* ui = world_->system<UiSystem>())
    ui->setScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace engine
