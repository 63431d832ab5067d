#pragma once
// Every key of the saved profile, in one place: no other file spells a key string. The strings are
// the saved format and are kept letter for letter, spelling slips included ("vehical",
// "UnloackLevelButton"); renaming one orphans every player's saved value.
//
// Literal keys are constants named k + the key in upper camel case. Per-vehicle keys are built by
// functions named after their word: a vehicle index v (0..9, one digit) is appended in decimal, and
// the upgrade step counters repeat it ("speedCount" + v + v).
#include <array>
#include <string>
#include <string_view>

namespace game::profile {

inline constexpr int kVehicleCount = 10;        // vehicles 0..9 carry stats
inline constexpr int kLastOwnableVehicle = 10;  // "UnlockVehical" 1..10; vehicle 0 is always owned
inline constexpr int kLevelCount = 15;          // levels per family: indices 0..14

// "TutStates" counts the first-run tutorial's steps 0..15; its last step writes 16, and from then on
// the tutorial is over: banners, interstitials and the garage's buy-a-car prompt may show.
inline constexpr int kTutorialOverStep = 16;
constexpr bool tutorialOver(int tutStates) { return tutStates >= kTutorialOverStep; }

// Player totals and currency (int).
inline constexpr std::string_view kEarn = "earn";  // coin balance
inline constexpr std::string_view kScore = "Score";
inline constexpr std::string_view kTotalStars = "TotalStars";

// Vehicle choice and garage.
inline constexpr std::string_view kVehical = "vehical";                    // int, chosen vehicle
inline constexpr std::string_view kMainMenuVehical = "MainMenu_Vehical";   // int, copy of kVehical
inline constexpr std::string_view kCivicUnlock = "CivicUnlock";            // int, 1 = stop the buy-a-car prompt
inline constexpr std::string_view kCarParentPosChanger = "_carParentPosChanger";  // float, car stand depth
inline constexpr std::string_view kCarNameContainer = "carNameContainer";  // float, tested for existence only

// Levels (int unless noted); the stunt family's keys end in 1.
inline constexpr std::string_view kSelectedLevel = "SelectedLevel";
inline constexpr std::string_view kSelectedLevel1 = "SelectedLevel1";
inline constexpr std::string_view kUnlock = "Unlock";  // highest unlocked level index
inline constexpr std::string_view kUnlock1 = "Unlock1";
inline constexpr std::string_view kUnloackLevelButton = "UnloackLevelButton";  // 1 = all levels unlocked
inline constexpr std::string_view kContainerPos = "ContainerPos";              // float, level strip scroll
inline constexpr std::string_view kContainerPos1 = "ContainerPos1";            // float

// Settings (floats 0..1 for the volumes, ints otherwise), tutorial and prompts.
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kQuality = "Quality";      // 0, 1, 2
// int: 1 once the player has set Quality with its arrows, which keeps the scene at the chosen
// quality's own scale; missing or 0 lets the scale follow the frame time.
inline constexpr std::string_view kQualityChosen = "QualityChosen";
inline constexpr std::string_view kTutStates = "TutStates";  // tutorial step 0..16
inline constexpr std::string_view kCarControl = "CarControl";
inline constexpr std::string_view kRateus = "Rateus";
inline constexpr std::string_view kLikePanel = "LikePanel";
inline constexpr std::string_view kNext = "Next";
// int: 0 hides the ghost of the best run in levels; missing or any other value shows it.
inline constexpr std::string_view kGhostShown = "GhostShown";

// Free-coins offers 1..4 (views counted so far) and the games service.
inline constexpr std::string_view kAdsIncrement2000 = "AdsIncrement2000";
inline constexpr std::string_view kAdsIncrement5000 = "AdsIncrement5000";
inline constexpr std::string_view kAdsIncrement10000 = "AdsIncrement10000";
inline constexpr std::string_view kAdsIncrement20000 = "AdsIncrement20000";
inline constexpr std::string_view kGPGLoggedIn = "GPGLoggedIn";

// The two level families and their keys.
enum class LevelFamily { Racing, Stunt };
struct LevelFamilyKeys {
  std::string_view selectedLevel;
  std::string_view unlock;
  std::string_view containerPos;
};
const LevelFamilyKeys& levelFamilyKeys(LevelFamily family);

// A finished level's best result, by family and level index i (0..14): "BestTime" + family word +
// i, a float of seconds (the fastest finish), and "BestStars" + family word + i, an int 1..3 (the
// most stars). The family words are "Racing" and "Stunt".
std::string bestTime(LevelFamily family, int level);
std::string bestStars(LevelFamily family, int level);

// The four upgradable stats and the six keys each one has per vehicle.
enum class Stat { Speed, Nitro, Accel, Steering };
inline constexpr std::array<Stat, 4> kStats{Stat::Speed, Stat::Nitro, Stat::Accel, Stat::Steering};

std::string statValue(Stat stat, int v);    // "speed", "Nitro", "accel" (int), "steering" (float) + v
std::string statCoins(Stat stat, int v);    // "speedCoins" + v ...: int, price of the next step
std::string statCount(Stat stat, int v);    // "speedCount" + v + v ...: int, steps bought 0..4
std::string statText(Stat stat, int v);     // "speedText" + v ...: string, range shown
std::string statFillBar(Stat stat, int v);  // "SpeedFillBar", "NitroFillBar", "AccelFillBar", "StrFillBar" + v: float
std::string statLevel(Stat stat, int v);    // "SpeedLevel", "NitroLevel", "AccelLevel", "StrLevel" + v: int 0..4

// Per-vehicle keys by name.
std::string carColor(int v);       // "CarColor" + v: string "#RRGGBB" or "#RRGGBBAA"
std::string unlockVehical(int n);  // "UnlockVehical" + n, n = 1..10: int, 1 = owned

inline std::string speed(int v) { return statValue(Stat::Speed, v); }
inline std::string nitro(int v) { return statValue(Stat::Nitro, v); }
inline std::string accel(int v) { return statValue(Stat::Accel, v); }
inline std::string steering(int v) { return statValue(Stat::Steering, v); }

inline std::string speedCoins(int v) { return statCoins(Stat::Speed, v); }
inline std::string nitroCoins(int v) { return statCoins(Stat::Nitro, v); }
inline std::string accelCoins(int v) { return statCoins(Stat::Accel, v); }
inline std::string steeringCoins(int v) { return statCoins(Stat::Steering, v); }

inline std::string speedCount(int v) { return statCount(Stat::Speed, v); }
inline std::string nitroCount(int v) { return statCount(Stat::Nitro, v); }
inline std::string accelCount(int v) { return statCount(Stat::Accel, v); }
inline std::string steeringCount(int v) { return statCount(Stat::Steering, v); }

inline std::string speedText(int v) { return statText(Stat::Speed, v); }
inline std::string nitroText(int v) { return statText(Stat::Nitro, v); }
inline std::string accelText(int v) { return statText(Stat::Accel, v); }
inline std::string steeringText(int v) { return statText(Stat::Steering, v); }

inline std::string speedFillBar(int v) { return statFillBar(Stat::Speed, v); }
inline std::string nitroFillBar(int v) { return statFillBar(Stat::Nitro, v); }
inline std::string accelFillBar(int v) { return statFillBar(Stat::Accel, v); }
inline std::string strFillBar(int v) { return statFillBar(Stat::Steering, v); }

inline std::string speedLevel(int v) { return statLevel(Stat::Speed, v); }
inline std::string nitroLevel(int v) { return statLevel(Stat::Nitro, v); }
inline std::string accelLevel(int v) { return statLevel(Stat::Accel, v); }
inline std::string strLevel(int v) { return statLevel(Stat::Steering, v); }

}  // namespace game::profile
