#pragma once
// The common design of the four free-coins offers: the offer's count of watched rewarded ads
// (raised by RewardManager's payout) is checked each frame while the offer is shown; at its
// target the offer pays its coins at once, shows the popup with the sum and restarts the count
// at 0. A latch (`ad`) then blocks that offer's next payout for 5 s of game time.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class RewardManager;

struct FreeCashTerms {
  int RewardManager::*gate;  // the dispatcher's gate the button arms
  int rewardType;
  int rewardedSequence;
  std::string_view countKey;
  int target;  // views
  int coins;
  bool afterFrame;  // compared after all other per-frame work (LateUpdate)
};

class FreeCashOffer : public engine::Component {
 public:
  int ad = 0;  // payout latch
  engine::Handle<engine::Text> AdsText;
  engine::Handle<engine::SceneObject> FreeCashPopup;
  engine::Handle<engine::Text> FreeCashText;

 protected:
  explicit FreeCashOffer(const FreeCashTerms& terms) : terms_(terms) {}
  // The button: arm the gate, name the reward, ask the facade for an ad. Without an ad nothing
  // happens and the gate stays armed.
  void watchAd();

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void compare();
  void ResetAD();

  const FreeCashTerms& terms_;
};

}  // namespace game
