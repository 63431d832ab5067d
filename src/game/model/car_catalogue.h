#pragma once
// Everything the game's rules know of each car 0..9, as the catalogue file gives it: the four
// stats (first-run value, price, range text and bar fill, and what each upgrade step stores),
// the stars a star car needs besides its coins, the engine torque of a nitro press and the
// achievement its purchase unlocks. The scenes layer reads the file and installs the entries
// once, before any scene is built; the model and the components read them here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/profile/profile_keys.h"

namespace game::model {

inline constexpr int kUpgradeSteps = 4;

// Fill of the property bar after step n (1..4), the same for every stat and car.
inline constexpr std::array<float, kUpgradeSteps> kStepFill{0.65f, 0.75f, 0.85f, 1.0f};

// Steering is an angle saved as a float; the other driving values are saved as ints.
using DrivingValue = std::variant<std::int32_t, float>;

// A stat on a fresh profile.
// Every member starts at zero without an initializer, so tables of these are declared without
// one: Clang 14 crashes now and then constant-evaluating a braced initializer of a large table of
// strings.
struct StatStart {
  DrivingValue value;      // "speed", "Nitro", "accel", "steering" + v
  std::int32_t coins = 0;  // price of the first upgrade step
  std::string text;        // shown as is: not derived from value
  float fillBar = 0;       // fraction of a full property bar
  float measured = 0;      // the figure the value gives in the car physics (km/h or s); 0: none
};

// The four upgrade steps of a stat. Values are absolute (a step stores its value whatever was
// there); each is above the one before it (the catalogue's reader refuses a step that is not).
struct UpgradeRow {
  std::array<float, kUpgradeSteps> value{};         // stored as int except for steering
  std::array<int, kUpgradeSteps> priceIncrease{};  // added to the price of the next step
  std::array<std::string, kUpgradeSteps> rangeText;
  std::array<float, kUpgradeSteps> measured{};  // as StatStart::measured
};

struct StatTable {
  StatStart start;
  UpgradeRow steps;
};

struct CarEntry {
  std::array<StatTable, profile::kStats.size()> stats;  // in profile::kStats order
  int starsNeeded = 0;        // collected stars ("TotalStars") a purchase needs too; 0: coins only
  float boostTorque = 0;      // engine torque while the nitro is pressed
  int purchaseAchievement = 0;  // the games-service achievement number its purchase unlocks; 0: none
};

using CarCatalogue = std::array<CarEntry, profile::kVehicleCount>;  // by vehicle

void installCarCatalogue(const CarCatalogue& cars);
// Zeros (and one error line) until installed.
const CarCatalogue& carCatalogue();
// Car v's entry; null outside 0..9.
const CarEntry* carEntry(int v);

const StatStart& firstRunStat(profile::Stat s, int v);  // v in 0..9
const UpgradeRow& upgradeRow(profile::Stat s, int v);   // v in 0..9

// The car's position among the star cars (their badge texts are listed in that order), or
// nullopt for a car that needs coins only.
std::optional<std::size_t> starCarIndex(int v);

}  // namespace game::model
