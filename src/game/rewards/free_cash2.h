#pragma once
// Free-coins offer 2: 10 watched ads pay 10000 coins (the button's name is older than the sum).
#include "game/rewards/free_cash_offer.h"

namespace game {

class FreeCash2 : public FreeCashOffer {
 public:
  FreeCash2();
  void WatchAdFor5000();
};

}  // namespace game
