#pragma once
// The garage's answer to the buy button on a locked car: the confirmation, or which refusal
// text the lock panel shows. Coins are checked first: a star car short of coins reports both,
// whatever the stars.
#include <string_view>

namespace game {

enum class PurchaseCheck { Confirm, InsufficientCoins, InsufficientCoinsStars, InsufficientStars };

PurchaseCheck checkPurchase(int vehicle, int coins, int price, int stars);

// The lock panel's text ("Insufficient Coins" ...); empty for Confirm.
std::string_view refusalText(PurchaseCheck check);

}  // namespace game
