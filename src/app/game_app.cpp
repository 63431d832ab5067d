#include "app/game_app.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <set>
#include <iostream>
#include <memory>
#include <future>
#include <vector>

#include "app/dev_tools.h"
#include "app/frame_loop.h"
#include "app/product_names.h"
#include "app/stop_signals.h"
#include "app/window_identity.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/core/settings_file.h"
#include "engine/core/spare_threads.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_system.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/profile_path.h"
#include "game/navigation/scene_names.h"
#include "platform/device/device_services.h"
#include "platform/games_service/games_service_store.h"
#include "platform/overlays/overlay_script_commands.h"
#include "platform/overlays/service_overlays.h"
#include "platform/vehicle/driving_bindings.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/social_objects.h"
#include "game/garage/upgarde_prefrence_setter.h"
#include "game/level/game_play_controller.h"
#include "game/profile/saved_value_rules.h"
#include "scenes/autoplay.h"
#include "scenes/cars/car_template.h"
#include "scenes/data/assets_check.h"
#include "game/model/driving_values.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/kept_files.h"
#include "scenes/data/social_config_loader.h"
#include "scenes/game_scenes.h"

namespace app {
namespace {

// Taken while the program's statics are set up, before main: start-up times count from here.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

}  // namespace

// One line for the start-up figure of the performance report.
void logFirstFrame(bool windowed) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart);
  engine::log::info((windowed ? "first frame drawn " : "first headless frame done ") + std::to_string(ms.count()) +
                    " ms after start");
}

namespace {

// The profile a run plays: --profile, else the default one (runGame refuses to start without it).
std::filesystem::path profilePathOf(const CliOptions& o) {
  if (!o.profile.empty()) return o.profile;
  return engine::defaultProfilePath().value_or(std::filesystem::path(engine::PrefStore::kInMemory));
}

}  // namespace

engine::RuntimeOptions runtimeOptions(const CliOptions& o, bool headless) {
  engine::RuntimeOptions r;
  r.headless = headless;
  r.profile = o.profile;
  r.seed = o.seed;
  r.width = o.width;
  r.height = o.height;
  r.drawEvery = o.drawEvery;
  r.prefRules = game::profile::savedValueRules();
  // Driving values older upgrade tables lowered are raised to what their steps give now, which
  // the car catalogue says: read it first.
  scenes::carCatalogue();
  r.prefRules.corrected = game::model::correctedDrivingValue;
  // The player's own settings file goes with the player's own profile: a run on another profile
  // (tests, QA) neither reads nor changes it unless told to.
  if (!o.settings.empty()) r.settingsFile = o.settings;
  else if (o.profile.empty()) r.settingsFile = engine::defaultSettingsPath().string();
  r.actions = platform::actions::drivingBindings();
  r.fullscreen = o.fullscreen;
  r.sizeFromSettings = !o.sizeGiven;
  if (!headless) setWindowIdentity(r);  // the icon is decoded only for a window
  return r;
}

// The device services of this desktop: store and web addresses open in the desktop's browser
// when there is a window; headless runs only record what would have opened.
void installDeviceServices(engine::Runtime& runtime, const CliOptions& o) {
  platform::DeviceServices::Launcher launcher;
  if (runtime.windowed()) launcher = platform::DeviceServices::launchWithDesktopOpener;
  // The schemes social.json allows, the same list every address of the data files was checked
  // against at start.
  const scenes::data::Result<scenes::data::SocialConfig> socialConfig =
      scenes::data::socialConfig(runtime.world(), scenes::data::assetsFolder() / "social" / "social.json");
  std::set<std::string> schemes = socialConfig ? socialConfig->allowedSchemes : scenes::data::SocialConfig{}.allowedSchemes;
  runtime.world().setService(std::make_shared<platform::DeviceServices>(std::move(schemes), launcher));
  // The games service keeps its own state beside the profile in use (nothing for :memory:).
  // A script is the player: its sheets wait for its answer headless too, as in the window, so
  // one script runs alike in both.
  auto social = std::make_shared<scenes::SocialOptions>();
  social->interactive = runtime.windowed() || !o.script.empty();
  social->workerThread = runtime.windowed();
  const bool inMemory = o.profile == engine::PrefStore::kInMemory;
  social->gamesServiceStore =
      inMemory ? std::filesystem::path(platform::GamesServiceStore::kInMemory)
               : platform::GamesServiceStore::besideProfile(profilePathOf(o));
  runtime.world().setService(std::move(social));
}

// A relative screenshot path lands under --screenshot-dir, whose folders are made as needed.
std::string screenshotPath(const CliOptions& o, const std::string& path) {
  const std::filesystem::path p(path);
  if (o.screenshotDir.empty() || p.is_absolute()) return path;
  const std::filesystem::path full = std::filesystem::path(o.screenshotDir) / p;
  std::error_code ignored;  // a folder that cannot be made shows as a failed write
  std::filesystem::create_directories(full.parent_path(), ignored);
  return full.string();
}

namespace {

// Commands that only the app can offer: they need the window.
void addAppCommands(engine::ScriptRunner& runner, engine::Harness& harness, const CliOptions& o) {
  using Args = engine::ScriptRunner::Args;
  runner.addCommand("screenshot", "screenshot PATH", [&harness, &o](const Args& a, std::ostream& out) {
    if (a.size() != 1) throw engine::ScriptError("expected: screenshot PATH");
    // Headless there is no frame: the line does nothing, so one script prints the same in both runs.
    if (!harness.runtime().windowed()) return;
    if (!harness.runtime().screenshot(screenshotPath(o, a[0]))) out << "screenshot " << a[0] << ": failed\n";
  });
  runner.addCommand("autoplay", "autoplay on|off", [&harness](const Args& a, std::ostream&) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) throw engine::ScriptError("expected: autoplay on|off");
    scenes::setAutoplay(harness.world(), a[0] == "on");
  });
  // A key or pad button pressed and let go, as a player taps it (menus by keyboard and pad).
  runner.addCommand("key", "key NAME", [&harness](const Args& a, std::ostream&) {
    const std::optional<engine::Key> k = a.size() == 1 ? engine::keyFromName(a[0]) : std::nullopt;
    if (!k) throw engine::ScriptError("expected: key NAME (a key such as up, return, escape, w)");
    auto* input = harness.world().service<engine::InputSystem>();
    input->push(engine::InputEvent::keyDown(*k));
    harness.frames(1);
    input->push(engine::InputEvent::keyUp(*k));
    harness.frames(1);
  });
  runner.addCommand("pad", "pad BUTTON", [&harness](const Args& a, std::ostream&) {
    std::string name;
    for (const std::string& part : a) name += (name.empty() ? "" : " ") + part;
    const std::optional<engine::PadControl> c = engine::padControlFromName(name);
    if (!c || c->isAxis) throw engine::ScriptError("expected: pad BUTTON (a, b, x, y, start, back, dpad up ...)");
    auto* input = harness.world().service<engine::InputSystem>();
    const engine::InputState& s = input->state();
    if (s.gamepads.empty()) {
      input->push(engine::InputEvent::gamepadConnected(0));
      harness.frames(1);
    }
    const int pad = input->state().gamepads.front().id;
    input->push(engine::InputEvent::gamepadButtonDown(pad, c->button));
    harness.frames(1);
    input->push(engine::InputEvent::gamepadButtonUp(pad, c->button));
    harness.frames(1);
  });
  runner.addCommand("size", "size W H", [&harness](const Args& a, std::ostream&) {
    if (a.size() != 2) throw engine::ScriptError("expected: size W H");
    int w = 0, h = 0;
    try {
      w = std::stoi(a[0]);
      h = std::stoi(a[1]);
    } catch (...) {
      throw engine::ScriptError("bad size '" + a[0] + " " + a[1] + "'");
    }
    if (w < 64 || h < 64 || w > 8192 || h > 8192) throw engine::ScriptError("size must be 64..8192");
    harness.runtime().resize(w, h);
  });
}

}  // namespace

// A second game on a profile that a running game holds, or on one that cannot be locked, stops
// before it changes anything: 0 when it may go on, else the exit code.
int refuseUnusableProfile(engine::Runtime& runtime, const CliOptions& o) {
  if (runtime.profileUsable()) return 0;
  const std::filesystem::path profile = profilePathOf(o);
  if (runtime.profileInUseElsewhere()) {
    std::cerr << "skyramp: profile " << profile.string() << " is in use by another running game; quit that one first\n";
    return kExitProfileInUse;
  }
  std::cerr << "skyramp: profile " << profile.string() << " " << runtime.prefs().lockProblem()
            << "; it is not used without its lock (another --profile path plays elsewhere)\n";
  return kExitProfileUnlockable;
}

namespace {

// The largest script file read: QA scripts are a few KiB.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

int runScript(const CliOptions& o, const scenes::data::CheckedAssets& checked) {
  // Read before anything starts: a folder, a FIFO or a device stops here with exit code 2.
  std::string text;
  if (o.script != "-") {
    std::string problem;
    std::optional<std::string> content = engine::readRegularFile(o.script, kMaxScriptBytes, problem);
    if (!content) {
      std::cerr << "skyramp: script " << o.script << ": " << problem << "\n";
      return 2;
    }
    text = std::move(*content);
  }
  scenes::enableAutoplay(o.autoplay);
  engine::Harness harness(scenes::gameScenes(), runtimeOptions(o, o.headless));
  if (const int refused = refuseUnusableProfile(harness.runtime(), o)) return refused;
  harness.setTriggerSubjectTag(scenes::kPlayerTag);
  scenes::data::keepCheckedFiles(harness.world(), checked);
  installDeviceServices(harness.runtime(), o);
  if (harness.runtime().windowed()) platform::installServiceOverlays(harness.world());
  const auto tools = installDevTools(harness.world());
  if (!o.scene.empty() ? !harness.load(o.scene) : !harness.load("#0")) {
    std::cerr << "skyramp: cannot load the first scene\n";
    return 2;
  }
  engine::ScriptRunner runner(harness, std::cout, std::cerr);
  addAppCommands(runner, harness, o);
  platform::addOverlayScriptCommands(runner, harness.world());
  installStopSignals();
  std::istringstream file(text);
  const int rc = o.script == "-" ? runner.run(std::cin, "<stdin>") : runner.run(file, o.script);
  if (const int stopped = stopSignalExitCode()) return stopped;
  // The player closed the window: the script did not run to its end.
  if (harness.runtime().quitRequested()) {
    std::cerr << "skyramp: the window was closed before the script ended\n";
    return kExitInterrupted;
  }
  return rc;
}

int runLoop(const CliOptions& o, const scenes::data::CheckedAssets& checked) {
  auto loop = std::make_unique<FrameLoop>(o, checked);
  if (const std::optional<int> failed = loop->start()) return *failed;
  return runFrames(std::move(loop));
}

}  // namespace

int runGame(const CliOptions& options) {
  useGameNames();
  // The first screen's pictures are painted on a worker from the start: the window takes a tenth
  // of a second to open, mostly waiting, and the first frame then finds them ready.
  std::future<void> firstPictures;  // waited for on every way out
  if (engine::kSpareThreads && !options.headless && options.scene.empty() && !options.autoplay)
    firstPictures = std::async(std::launch::async, [] {
      for (const engine::SpriteRef& picture : scenes::firstScenePictures()) picture->pixels();
    });
  if (!options.assets.empty()) scenes::data::setAssetsFolder(options.assets);
  // A broken data file stops the game here, named with its field and problem, rather than
  // leaving some scene half built later.
  const scenes::data::CheckedAssets checked = scenes::data::checkAssets(scenes::data::assetsFolder());
  for (const std::string& problem : checked.problems) std::cerr << "skyramp: " << problem << "\n";
  if (!checked.problems.empty()) return kExitBadAssets;
  if (options.profile.empty() && !engine::defaultProfileLocation()) {
    std::cerr << "skyramp: no folder for the profile: XDG_DATA_HOME and HOME are unset, empty or relative and the "
                 "user has no home folder; give one with --profile PATH\n";
    return 2;
  }
  scenes::carCatalogue();  // the cars' stats reach the garage before any scene is built
  if (!options.script.empty()) return runScript(options, checked);
  return runLoop(options, checked);
}

}  // namespace app
