#pragma once
// Free-coins offer 1: 5 watched ads pay 5000 coins (the button's name is older than the sum).
#include "game/rewards/free_cash_offer.h"

namespace game {

class FreeCash1 : public FreeCashOffer {
 public:
  FreeCash1();
  void WatchAdFor2000();
};

}  // namespace game
