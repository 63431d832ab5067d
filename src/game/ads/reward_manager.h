#pragma once
// The reward dispatcher: turns a rewarded ad's payout into what the requesting screen asked for
// beforehand in RewardType (1..4: one counted view of a free-coins offer, gated by that offer's
// button; 5: the doubled level payout; 6: the revive on the fail panel). A latch ignores further
// payouts of types 1..5 for one second of game time, after which the latch and the offer's gate
// are cleared by deferred calls by name. One instance for the whole run, placed in the first scene and kept alive.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class World;
}

namespace game {

class RewardManager : public engine::Component {
 public:
  static engine::Handle<RewardManager> instance;
  int RewardType = 0;  // set by the requesting screen; never reset here
  int is3000 = 0;      // gate of free-coins offer 1, armed by its button
  int is5000 = 0;      // offer 2
  int is10000 = 0;     // offer 3
  int is20000 = 0;     // offer 4

  // The recorded dispatcher; when none is, the first live one in the world is recorded (and
  // kept alive). Empty when there is none.
  static engine::Handle<RewardManager> Instance(engine::World& world);

  // One payout, by RewardType. Frame loop only: it writes the profile, the time scale and the
  // level controller.
  void ManageAllRewards();
  void ResetABFreeCash1();
  void ResetIS2000();
  void ResetABFreeCash2();
  void ResetIS5000();
  void ResetABFreeCash3();
  void ResetIS15000();
  void ResetABFreeCash4();
  void ResetIS50000();
  void ResetABFreeTime();

 protected:
  void Awake() override;

 private:
  void payOffer(int offer);
  void payDoubledCoins();
  void payRevive();

  int abFreeCash1 = 0;  // payout latches of offers 1..4
  int abFreeCash2 = 0;
  int abFreeCash3 = 0;
  int abFreeCash4 = 0;
  int abFreeTime = 0;  // payout latch of the doubled coins
};

}  // namespace game
