/*
 * Weighs a car's price and star needs against what the player has, and words the refusal. It reads
 * only its arguments and the star table, and changes nothing.
 */
#include "game/garage/purchase_check.h"

#include "game/garage/star_cars.h"

namespace game {

PurchaseCheck checkPurchase(int vehicle, int coins, int price, int stars) {
  const auto star = starCarIndex(vehicle);
  if (coins < price) return star ? PurchaseCheck::InsufficientCoinsStars : PurchaseCheck::InsufficientCoins;
  // With enough coins, vehicle 4 is refused at 49 stars and confirmed at 50.
  if (star && stars < kStarCars[*star].starsNeeded) return PurchaseCheck::InsufficientStars;
  return PurchaseCheck::Confirm;
}

std::string_view refusalText(PurchaseCheck check) {
  switch (check) {
    case PurchaseCheck::InsufficientCoins: return "Insufficient Coins";
    case PurchaseCheck::InsufficientCoinsStars: return "Insufficient Coins/Stars";
    case PurchaseCheck::InsufficientStars: return "Insufficient Stars";
    case PurchaseCheck::Confirm: break;
  }
  return {};
}

}  // namespace game
