#pragma once
// The rules the garage keeps in the saved profile: the keys each purchase, upgrade step and
// payout changes together, and what they must say about each other afterwards. A profile the game
// wrote keeps every rule whenever its process was stopped; one that breaks a rule was saved half
// way through an operation (or edited by hand).
//
//   coins      "earn" is never negative.
//   tutorial   "TutStates", once set, is a step 0..16; a step past a stat's hook on the starter
//              car (12 speed, 14 steering) means that car has bought that stat's first step.
//   cars       each "UnlockVehical" n is 0 or 1; the chosen car ("vehical") is owned, and
//              "MainMenu_Vehical", once set, is a copy of it.
//   stats      once the first-run stats exist ("speed0"), every car 0..9 has, for every stat, its
//              driving value, price, step counter, range text and fill with their types, and with
//              k steps bought (0..4) they read what the car catalogue gives for step k, or the
//              first-run values for k = 0: the price is the first price plus the increases of the
//              steps bought; after the fourth step a press may mark the stat "UPGRADED" with
//              price 0. The level bar ("SpeedLevel" + v ...) shows k.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"

namespace game::garage {

// One line per broken rule, naming the keys and what they hold; empty for a sound profile.
std::vector<std::string> profileAudit(const engine::PrefStore& prefs);

// The coins the profile's progress cost: every owned car at its price (carPrices by vehicle, the
// catalogue's; vehicle 0 comes free) plus every upgrade step bought at the price it was bought at.
// Together with "earn" it is what the player was given, which payouts can account for.
std::int64_t profileSpending(const engine::PrefStore& prefs, std::span<const int> carPrices);

}  // namespace game::garage
