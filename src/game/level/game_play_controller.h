#pragma once
// The hub of a level scene. (Grows into the full level controller; for now the hand-over the
// reward dispatcher needs.)
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class GamePlayController : public engine::Component {
 public:
  static engine::Handle<GamePlayController> instance;
  static int coins;  // payout of the current completion; kept between scenes

  // Doubles the payout after a rewarded ad, then closes the claim panel.
  void Claim2();
  void HideCliamPanel();

 protected:
  void Awake() override;
};

}  // namespace game
