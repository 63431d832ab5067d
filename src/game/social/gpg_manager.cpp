/*
 * Connects the game to the games service through one manager that survives scene changes. Awake
 * and Instance share the static _instance, which decides which manager stays. GPGSignIn first
 * checks for the companion app, then authenticates; the answer returns through the main-thread
 * queue to onSignInResult, which saves the login. Scores, achievements and the service's screens
 * go through signedInClient, and do nothing while the player is signed out. Results of reports are
 * only logged.
 */
#include "game/social/gpg_manager.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/profile/profile_keys.h"
#include "game/social/social_settings.h"
#include "platform/dialog/native_dialog_box.h"
#include "platform/games_service/games_service_client.h"
#include "platform/services/services.h"

namespace game {
namespace {

using platform::GamesServiceClient;
using platform::ReportResult;

struct DialogAnswerLine {
  MessageState state;
  std::string_view line;
};
// An answer without a row here is passed over silently by OnDialogPopupComplete.
constexpr std::array<DialogAnswerLine, 2> kDialogAnswerLines{{
    {MessageState::YES, "Yes button pressed"},
    {MessageState::NO, "No button pressed"},
}};

// The client calls back on its worker thread; the log line is written on the frame loop, and
// only while the manager is still there.
GamesServiceClient::ReportCallback logOnFrameLoop(engine::World& world, engine::Handle<GPGManager> self,
                                                  std::string what) {
  engine::MainThreadQueue* queue = &world.mainThread();  // the World outlives its client
  // The callback touches nothing of the manager on the worker thread; it only carries the handle
  // and the text along. The result is copied into the posted task, because the reference may be
  // gone by the time the frame loop runs it.
  return [queue, self = std::move(self), what = std::move(what)](const ReportResult& result) {
    queue->post([self, what, result] {
      if (!self) return;
      if (result.success) {
        engine::log::debug(what + " reported");
      } else {
        engine::log::error(what + " report failed: " + result.error);
      }
    });
  };
}

}  // namespace

engine::Handle<GPGManager> GPGManager::_instance;

// Returns the recorded manager unless its object is already destroyed; otherwise searches the
// world, records what it finds and keeps it alive across scenes. This also works before the
// manager's Awake has run. The result is null when the world holds no manager, so callers must
// test it.
GPGManager* GPGManager::Instance(engine::World& world) {
  if (GPGManager* recorded = _instance.get(); recorded != nullptr && !recorded->gameObject().isDestroyed())
    return recorded;
  GPGManager* found = world.findComponent<GPGManager>();
  if (found != nullptr) {
    _instance = found->handle<GPGManager>();
    world.keepAlive(found->gameObject());
  }
  return found;
}

// Three cases: with no live record this manager becomes the instance; if another is recorded, this
// one's object is destroyed; if Instance has already recorded this very manager, nothing changes.
void GPGManager::Awake() {
  const GPGManager* recorded = _instance.get();
  if (recorded == nullptr || recorded->gameObject().isDestroyed()) {
    _instance = handle<GPGManager>();
    world().keepAlive(gameObject());
  } else if (recorded != this) {
    world().destroy(gameObject());
  }
  engine::PrefStore& store = platform::prefs(*this);
  // A duplicate on its way out reaches this line too. The test keeps a saved 1 from being set back
  // to 0.
  if (!store.hasKey(profile::kGPGLoggedIn)) store.setInt(profile::kGPGLoggedIn, 0);
}

void GPGManager::Start() {
  if (GamesServiceClient* client = world().service<GamesServiceClient>()) client->activate();
}

void GPGManager::OnEnable() {
  // Captures a handle instead of this, so an answer that arrives after the manager is gone finds
  // null and is dropped.
  dialogListener_ = platform::NativeDialogBox::completed.addListener([self = handle<GPGManager>()](MessageState s) {
    if (GPGManager* manager = self.get()) manager->OnDialogPopupComplete(s);
  });
}

void GPGManager::OnDisable() {
  // The event is static and outlives this component. Without the removal, each disable and enable
  // would add one more listener, and one answer would be logged several times.
  platform::NativeDialogBox::completed.removeListener(dialogListener_);
  dialogListener_ = 0;
}

// ---------------------------------------------------------------- sign-in

void GPGManager::GPGSignIn() {
  const SocialSettings* settings = world().service<SocialSettings>();
  if (settings == nullptr) engine::log::error("GPGManager: no social settings; the companion app cannot be found");
  // The app check comes before any contact with the client: without the app the player gets the
  // install dialog and no authentication starts.
  if (!IsAppInstalled(settings != nullptr ? settings->companionPackage : std::string())) {
    OnDialogPopUp();
    return;
  }
  isSignInSucceded = true;
  GamesServiceClient* client = world().service<GamesServiceClient>();
  if (client == nullptr) {
    engine::log::error("GPGManager: no games service client");
    return;
  }
  client->activate();
  engine::MainThreadQueue* queue = &world().mainThread();  // the World outlives its client
  client->authenticate([queue, self = handle<GPGManager>()](bool success) {
    // Moves the answer to the frame loop, where onSignInResult can use the preferences and the
    // client. The handle is looked up only there, as the manager may be destroyed while the
    // service is still working.
    queue->post([self, success] {
      if (GPGManager* manager = self.get()) manager->onSignInResult(success);
    });
  });
}

// A failure leaves kGPGLoggedIn as it was, so a 1 from an earlier login stays. Success saves 1,
// the value on which GPGEnabler signs in by itself.
void GPGManager::onSignInResult(bool success) {
  if (!success) {
    engine::log::debug("Login Failed");
    return;
  }
  platform::prefs(*this).setInt(profile::kGPGLoggedIn, 1);
  if (GamesServiceClient* client = world().service<GamesServiceClient>())
    client->setPopupGravity(GamesServiceClient::kGravityBottom);
}

bool GPGManager::IsAppInstalled(const std::string& bundleID) {
  engine::log::debug("IsAppInstalled: looking for a launchable " + bundleID);
  const platform::DeviceServices* device = world().service<platform::DeviceServices>();
  // Without device services the answer is false, which sends GPGSignIn to the install dialog.
  if (device == nullptr) {
    engine::log::error("exception no device services to ask");
    return false;
  }
  return device->isPackageInstalled(bundleID);
}

void GPGManager::OnDialogPopUp() {
  NativeDialog dialog("Install GPG App",
                      "Do you want to install Google Play Games to use Achievements and Leaderboard?");
  const SocialSettings* settings = world().service<SocialSettings>();
  dialog.SetUrlString(settings != nullptr ? settings->companionStorePage : std::string());
  dialog.init(world());
}

void GPGManager::OnDialogPopupComplete(MessageState state) {
  for (const DialogAnswerLine& answer : kDialogAnswerLines)
    if (answer.state == state) engine::log::debug(answer.line);
}

// ---------------------------------------------------------------- reports and screens

GamesServiceClient* GPGManager::signedInClient() const {
  // Gives null both when there is no client and when the player is signed out, so callers need a
  // single test. A report made in either state is dropped, not kept for later.
  GamesServiceClient* client = world().service<GamesServiceClient>();
  return client != nullptr && client->isSignedIn() ? client : nullptr;
}

void GPGManager::postScore(int score) {
  GamesServiceClient* client = signedInClient();
  if (client == nullptr) return;
  const auto wide = static_cast<std::int64_t>(score);
  client->reportScore(LeaderboardID, wide,
                      logOnFrameLoop(world(), handle<GPGManager>(), "Score " + std::to_string(wide)));
}

void GPGManager::ShowLeaderboard() {
  if (GamesServiceClient* client = signedInClient()) client->showLeaderboardScreen(LeaderboardID);
}

void GPGManager::ShowAchievement() {
  if (GamesServiceClient* client = signedInClient()) client->showAchievementsScreen();
}

// Takes a slot counted from 0. The sign-in test comes first, so a slot without an id is logged
// only while signed in.
void GPGManager::unlock(std::size_t index) {
  GamesServiceClient* client = signedInClient();
  if (client == nullptr) return;
  // Slots without an id (the five unused ones, or a short list) would only make the service fail.
  if (index >= AchievementIDs.size() || AchievementIDs[index].empty()) {
    engine::log::error("GPGManager: no achievement id in slot " + std::to_string(index));
    return;
  }
  const std::string& id = AchievementIDs[index];
  client->reportProgress(id, 100.0, logOnFrameLoop(world(), handle<GPGManager>(), "Achievement " + id));
}

namespace {
constexpr int kNumberedAchievements = 23;  // UnlockAchievment01 .. 23
}  // namespace

void GPGManager::UnlockAchievment(int n) {
  // Turns the number counted from 1 into a slot counted from 0: 1 gives slot 0 and 23 gives slot
  // 22, while 0 and 24 do nothing. The range is checked before the cast, since 0 - 1 would become
  // a huge unsigned index.
  if (n >= 1 && n <= kNumberedAchievements) unlock(static_cast<std::size_t>(n - 1));
}
// The numbered forms pass their slot directly, one less than the number in the name, and rely on
// unlock for the check against the id list.
void GPGManager::UnlockAchievment01() { unlock(0); }
void GPGManager::UnlockAchievment02() { unlock(1); }
void GPGManager::UnlockAchievment03() { unlock(2); }
void GPGManager::UnlockAchievment04() { unlock(3); }
void GPGManager::UnlockAchievment05() { unlock(4); }
void GPGManager::UnlockAchievment06() { unlock(5); }
void GPGManager::UnlockAchievment07() { unlock(6); }
void GPGManager::UnlockAchievment08() { unlock(7); }
void GPGManager::UnlockAchievment09() { unlock(8); }
void GPGManager::UnlockAchievment10() { unlock(9); }
void GPGManager::UnlockAchievment11() { unlock(10); }
void GPGManager::UnlockAchievment12() { unlock(11); }
void GPGManager::UnlockAchievment13() { unlock(12); }
void GPGManager::UnlockAchievment14() { unlock(13); }
void GPGManager::UnlockAchievment15() { unlock(14); }
void GPGManager::UnlockAchievment16() { unlock(15); }
void GPGManager::UnlockAchievment17() { unlock(16); }
void GPGManager::UnlockAchievment18() { unlock(17); }
void GPGManager::UnlockAchievment19() { unlock(18); }
void GPGManager::UnlockAchievment20() { unlock(19); }
void GPGManager::UnlockAchievment21() { unlock(20); }
void GPGManager::UnlockAchievment22() { unlock(21); }
void GPGManager::UnlockAchievment23() { unlock(22); }

}  // namespace game
