#pragma once
// The garage's rules over the saved profile: which cars the player owns and drives, the
// purchase of a car (coins, and stars for the star cars) and the upgrade steps of each stat,
// read from the car catalogue. Each rule is one function; each change tells the listeners.
#include <string>
#include <string_view>

#include "engine/prefs/pref_store.h"
#include "game/model/events.h"
#include "game/model/tutorial.h"
#include "game/model/wallet.h"
#include "game/profile/profile_keys.h"

namespace game::model {

// The answer to buying a locked car: go ahead, or why not. Coins are checked first: a star car
// short of coins reports both, whatever the stars.
enum class PurchaseCheck { Confirm, InsufficientCoins, InsufficientCoinsStars, InsufficientStars };

// The lock panel's text ("Insufficient Coins" ...); empty for Confirm.
std::string_view refusalText(PurchaseCheck check);

inline constexpr std::string_view kUpgradedText = "UPGRADED";

// What the garage shows of one stat of one car, as saved.
struct StatShown {
  std::string text;  // the range text, or "UPGRADED"
  int price;         // of the next step
  float fill;        // the property bar
  int level;         // the level bars' level, 0..4
};

class Garage {
 public:
  Garage(engine::PrefStore& prefs, EventHub& events) : prefs_(prefs), events_(events) {}

  bool owned(int v) const;  // car 0 always; cars 1..10 once bought
  int chosen() const;       // the car the player drives ("vehical")
  // Makes v the car driven, and the one the main screen shows.
  void choose(int v);

  PurchaseCheck check(int v, int price) const;
  // Buys car v for price when check says Confirm: the car is owned and the coins are paid.
  // False, with nothing changed, otherwise.
  bool buy(int v, int price);

  // One upgrade press on stat s of car v (0..9): one price check; then the level bars move on,
  // and the next of the four steps is bought, or after the fourth the stat is marked
  // "UPGRADED". Car 0's first speed and steering steps move the tutorial on.
  UpgradePressed upgrade(profile::Stat s, int v);

  StatShown shown(profile::Stat s, int v) const;

 private:
  Wallet wallet() const { return {prefs_, events_}; }
  Tutorial tutorial() const { return {prefs_, events_}; }
  void step(profile::Stat s, int v, int n);

  engine::PrefStore& prefs_;
  EventHub& events_;
};

}  // namespace game::model
