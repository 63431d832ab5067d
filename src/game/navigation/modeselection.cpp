/*
 * Runs the mode selection screen. Start requests the selection ads, writes the saved totals into
 * their texts and schedules Tutstats, which may show the tutorial hint. A family button goes
 * through SceneLoad, which puts the loading picture up and leaves the load itself to the
 * LoadAfterRealWait routine; free drive and back call loadScene directly. Update just feeds the
 * loading bar.
 */
#include "game/navigation/modeselection.h"

#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/game_model.h"
#include "game/navigation/fill_bar.h"
#include "game/navigation/navigation_ads.h"
#include "game/navigation/scene_names.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;

namespace {

constexpr float kLoadingFillPerSecond = 0.2f;
constexpr float kFamilyLoadRealSeconds = 4.0f;
constexpr float kTutorialDelay = 1.0f;
constexpr model::TutorialStep kHintStep = model::TutorialStep::PressNext;        // the step this screen's hint belongs to
// Tested with a strict greater-than against the saved unlock values: 5 does not qualify, 6 does.
constexpr int kInterstitialAfterUnlock = 5;  // past level 6 of a family

engine::Handle<engine::SceneObject> objectOf(const engine::Handle<engine::Image>& image) {
  if (engine::Image* i = image.get()) return i->gameObject().handle();
  return {};
}

}  // namespace

void modeselection::Start() {
  engine::PrefStore& prefs = platform::prefs(*this);
  nav::showSelectionAds(world());
  const std::array<int, 3> totals{model::of(*this).wallet().coins(), prefs.getInt(keys::kScore),
                                   prefs.getInt(keys::kTotalStars)};
  for (size_t i = 0; i < totals.size(); ++i) nav::setText(upperlayerText[i], std::to_string(totals[i]));
  invoke("Tutstats", kTutorialDelay, [this] { Tutstats(); });
}

void modeselection::Update() { nav::growFill(loadingfill, kLoadingFillPerSecond, world().time().deltaTime); }

void modeselection::Tutstats() {
  // The hint appears only when advance accepts the step; otherwise the picture is left as it was.
  if (!model::of(*this).tutorial().advance(kHintStep)) return;
  nav::setShown(objectOf(Tutstates), true);
}

void modeselection::SceneLoad(std::string sceneStatus) {
  const engine::PrefStore& prefs = platform::prefs(*this);
  const model::Tutorial tutorial = model::of(*this).tutorial();
  // True once Tutstats has moved the tutorial on from kHintStep; the hint then goes away before
  // the wait begins.
  if (tutorial.at(model::nextStep(kHintStep))) nav::setShown(objectOf(Tutstates), false);
  if (tutorial.over() &&
      (prefs.getInt(keys::kUnlock) > kInterstitialAfterUnlock || prefs.getInt(keys::kUnlock1) > kInterstitialAfterUnlock))
    nav::showInterstitial(world(), 0, "modeselection");
  nav::setShown(loading, true);
  startRoutine(LoadAfterRealWait(std::move(sceneStatus)));
}

// Takes the name by value because the routine outlives the SceneLoad call: the string has to
// survive the wait, and a reference would dangle by the time loadScene reads it.
engine::Routine modeselection::LoadAfterRealWait(std::string sceneName) {
  co_await engine::WaitRealSeconds{kFamilyLoadRealSeconds};
  world().loadScene(sceneName);  // an unknown name is logged by the engine and loads nothing
}

void modeselection::FreeMode() {
  nav::setShown(loading, true);
  world().loadScene(nav::kFreeModeBuildIndex);
}

void modeselection::back() { world().loadScene(nav::kMainScene); }

void modeselection::levelselectionMode() {
  invoke("SceneLoad", 2.0f, [] {
    engine::log::error("modeselection: levelselectionMode names SceneLoad without a scene; nothing loads");
  });
}

}  // namespace game
