#include "game/model/wallet.h"

#include <algorithm>
#include <limits>

#include "game/profile/profile_keys.h"
#include "game/profile/saturating_add.h"

namespace game::model {

int Wallet::coins() const { return prefs_.getInt(profile::kEarn); }

void Wallet::store(int balance) {
  prefs_.setInt(profile::kEarn, balance);
  events_.publish(CoinsChanged{balance});
}

bool Wallet::pay(int price) {
  if (!covers(price)) return false;
  // A damaged saved price below 0 pays the player, as it always has; in 64 bits so it cannot wrap.
  const std::int64_t left = static_cast<std::int64_t>(coins()) - price;
  store(static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max())));
  return true;
}

void Wallet::earn(std::int32_t amount) { store(profile::saturatingAdd(coins(), amount)); }

}  // namespace game::model
