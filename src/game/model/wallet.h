#pragma once
// The player's coins: the one place the saved balance ("earn", an int) is read and written.
// Every change tells the listeners the new balance.
#include <cstdint>

#include "engine/prefs/pref_store.h"
#include "game/model/events.h"

namespace game::model {

class Wallet {
 public:
  Wallet(engine::PrefStore& prefs, EventHub& events) : prefs_(prefs), events_(events) {}

  int coins() const;
  bool covers(int price) const { return coins() >= price; }
  // Takes price when the balance covers it, and never leaves the balance below 0; false when it
  // does not, with nothing changed.
  bool pay(int price);
  // Adds what the player earned, stopping at the largest int.
  void earn(std::int32_t amount);

 private:
  void store(int balance);

  engine::PrefStore& prefs_;
  EventHub& events_;
};

}  // namespace game::model
