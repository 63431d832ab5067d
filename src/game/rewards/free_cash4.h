#pragma once
// Free-coins offer 4: 20 watched ads pay 20000 coins (the button's name is older than the sum).
#include "game/rewards/free_cash_offer.h"

namespace game {

class FreeCash4 : public FreeCashOffer {
 public:
  FreeCash4();
  void WatchAdFor50000();
};

}  // namespace game
