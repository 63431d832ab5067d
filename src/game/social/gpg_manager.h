#pragma once
// The one games-service manager of the run (kept across scene loads, reached through Instance):
// signs the player in, reports achievements and the best score, opens the service's screens.
// Every report and screen request is skipped silently while the player is signed out. Completion
// callbacks come from the client's worker thread and are handled on the frame loop.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_event.h"
#include "game/social/native_dialog.h"

namespace engine {
class World;
}
namespace platform {
class GamesServiceClient;
}

namespace game {

class GPGManager : public engine::Component {
 public:
  std::string LeaderboardID;
  std::vector<std::string> AchievementIDs;  // slots 0..22; see gpgs_ids.h
  bool isSignInSucceded = false;  // set when a sign-in request goes out, before its outcome
  static engine::Handle<GPGManager> _instance;

  // The registered manager; when none is, the first live one in the loaded scenes (then kept
  // across scene loads). Null when there is none anywhere.
  static GPGManager* Instance(engine::World& world);

  // Without the companion app: the install prompt instead. Success writes "GPGLoggedIn" = 1.
  void GPGSignIn();
  bool IsAppInstalled(const std::string& bundleID);
  void OnDialogPopUp();
  void OnDialogPopupComplete(MessageState state);
  void postScore(int score);
  void ShowLeaderboard();
  void ShowAchievement();
  // Each reports 100 % for AchievementIDs[NN - 1].
  // Achievement n (1..23) as UnlockAchievment01 .. 23 do; other numbers do nothing.
  void UnlockAchievment(int n);
  void UnlockAchievment01();
  void UnlockAchievment02();
  void UnlockAchievment03();
  void UnlockAchievment04();
  void UnlockAchievment05();
  void UnlockAchievment06();
  void UnlockAchievment07();
  void UnlockAchievment08();
  void UnlockAchievment09();
  void UnlockAchievment10();
  void UnlockAchievment11();
  void UnlockAchievment12();
  void UnlockAchievment13();
  void UnlockAchievment14();
  void UnlockAchievment15();
  void UnlockAchievment16();
  void UnlockAchievment17();
  void UnlockAchievment18();
  void UnlockAchievment19();
  void UnlockAchievment20();
  void UnlockAchievment21();
  void UnlockAchievment22();
  void UnlockAchievment23();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::GamesServiceClient* signedInClient() const;
  void unlock(std::size_t index);
  void onSignInResult(bool success);

  engine::ListenerId dialogListener_ = 0;
};

}  // namespace game
