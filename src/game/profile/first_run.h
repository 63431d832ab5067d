#pragma once
// First-run values. No single initialiser exists: each screen writes the values it first needs,
// guarded by an existence test. A group guarded by one key is written whole when that key is
// missing, even over keys of the group that already exist; a self-guarded key is written only when
// it is itself missing. A key that exists, even with 0, is never rewritten by its own guard.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_value.h"
#include "game/profile/profile_keys.h"

namespace game::profile {

struct PrefDefault {
  std::string key;
  engine::PrefValue value;
};

// Writes every value of group when guard is missing; nothing otherwise.
void writeGroupIfMissing(engine::PrefStore& store, std::string_view guard, std::span<const PrefDefault> group);
// Writes each value whose own key is missing.
void writeEachIfMissing(engine::PrefStore& store, std::span<const PrefDefault> values);

// Main screen start. Level progress: "Unlock", "SelectedLevel", "Unlock1", "SelectedLevel1",
// "UnloackLevelButton" = 0 when "SelectedLevel" is missing (the level selection start too).
void writeFirstRunLevelProgress(engine::PrefStore& store);
// Music 0.5, Sound 1.0, MainMenu_Vehical 0, vehical 0, Quality 1, _carParentPosChanger 0.0, each by itself.
void writeFirstRunSettings(engine::PrefStore& store);
// A new player's Quality: 1 (medium), or 0 (low) on a modest machine (see Renderer::modestMachine).
int firstRunQuality(bool modestMachine);
// "Score", "earn", "TotalStars" = 0 when "Score" is missing.
void writeFirstRunTotals(engine::PrefStore& store);
// "UnlockVehical" + n = 0 for n = 1..lastVehicle, each by itself (the simple selection screen stops at 9).
void writeFirstRunVehicleLocks(engine::PrefStore& store, int lastVehicle = kLastOwnableVehicle);
// All four of the above, in that order: what a main screen start writes.
void writeFirstRunMainScreen(engine::PrefStore& store);

// Level bars: the forty "SpeedLevel"/"NitroLevel"/"AccelLevel"/"StrLevel" + v keys = 0 when
// "SpeedLevel0" is missing.
void writeFirstRunLevelBars(engine::PrefStore& store);

// Level selection start: level progress, then "ContainerPos" and "ContainerPos1" = -24.82343 when
// "ContainerPos" is missing.
void writeFirstRunLevelSelection(engine::PrefStore& store);

// Level scene start: "CarControl" and "CivicUnlock" = 0 when "CarControl" is missing; "Rateus" 0,
// "LikePanel" 1 and "Next" 1, each by itself.
void writeFirstRunLevelScene(engine::PrefStore& store);

// The value a key is given on a first run by any of the above; nullopt for a key the game reads
// missing until it is first set.
std::optional<engine::PrefValue> firstRunValue(std::string_view key);

}  // namespace game::profile
