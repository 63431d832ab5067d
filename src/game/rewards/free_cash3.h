#pragma once
// Free-coins offer 3: 15 watched ads pay 15000 coins (the button's name is older than the sum).
#include "game/rewards/free_cash_offer.h"

namespace game {

class FreeCash3 : public FreeCashOffer {
 public:
  FreeCash3();
  void WatchAdFor15000();
};

}  // namespace game
