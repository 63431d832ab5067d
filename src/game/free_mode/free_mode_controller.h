#pragma once
// The free-drive scene's hub: shows the chosen car with its saved stats, picks a sky, and runs
// the gift loop: a countdown, then a gift box at one of the spots with slow motion and the hint
// panel, the reward when the car reaches it, and the next countdown once the reward panel is
// confirmed. Also the pause panel and the promotion buttons, dispatched by object name.
//
// Each placed gift pays once: a second touch within the reward delay (or a reward that arrives
// after the gift was collected) pays nothing.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/focus_watch.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {
class Button;
class SceneObject;
class Text;
struct SkyMaterial;
}  // namespace engine

namespace Ostrel {
class AdManager;
}

namespace game {

class freeModeController : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> vehicals;  // one placed, hidden car per vehicle index
  std::vector<std::shared_ptr<const engine::SkyMaterial>> skyboxes;
  engine::Template giftBox;  // carries a trigger volume tagged "Gift"
  std::vector<engine::Handle<engine::SceneObject>> giftPos;
  std::vector<float> giftApearTime;  // countdown lengths, seconds
  engine::Handle<engine::SceneObject> girlPanel;
  engine::Handle<engine::SceneObject> rewardPanel;
  engine::Handle<engine::Text> TimerText;
  std::vector<int> coins;
  std::vector<int> stars;
  std::vector<int> scors;
  engine::Handle<engine::Text> rewardText;
  float timer = 0;  // remaining countdown, game seconds
  bool countTimer = false;
  engine::Handle<engine::SceneObject> pausPanel;
  engine::Handle<engine::SceneObject> gift;  // the gift box currently placed
  static engine::Handle<freeModeController> instance;
  engine::Handle<engine::SceneObject> playercars;  // tagged "Player", looked up lazily
  int randomReward = 0;  // 0 coins, 1 stars, 2 score

  // The hint panel's button: back to full speed.
  void girlOk();
  // The car reached the gift (0.2 s after the contact): pays a random reward once per gift.
  void GiftReward();
  // The reward panel's button: achievement, next countdown, maybe an interstitial.
  void RewardOK();
  // Pause, resume, restart, home and the promotion buttons, by the button's object name.
  void ButtonClick(engine::Button& btn);

  // The countdown text for a span of seconds: "M : SS".
  static std::string countdownText(float seconds);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine WAitCanControl();
  Ostrel::AdManager* ads() const;
  bool adsAllowed() const;
  void showInterstitial(int sequence);
  void startCountdown();
  void placeGift();
  void showCar();

  void Paus();
  void Resume();
  void Restart();
  void Home();
  bool openPromotion(const std::string& name);

  engine::FocusWatch focusWatch_;  // losing focus takes the pause button's path
};

}  // namespace game
