#pragma once
// Reads a level file (assets/levels/racing_01.json .. stunt_15.json) into LevelData and lays out
// its road. Written by hand, so it is checked thoroughly: unknown fields, wrong types, values out
// of range, pieces a car cannot drive (a gap it cannot clear at the asked speed, a road that runs
// into itself) and placements off the track. Each problem reads "<file>: <field>: <problem>";
// the first one found is reported (later checks need the road the earlier fields describe) and
// nothing is returned with it.
//
// Format, by example (metres and degrees; angles turn right when positive):
//   { "name": "Harbour Run", "family": "racing", "setting": "coast",
//     "width": 14, "barriers": true, "elevation": 0.3,
//     "pieces": [ {"type": "straight", "length": 200},
//                 {"type": "curve", "radius": 120, "angle": -60},
//                 {"type": "banked", "radius": 80, "angle": 90, "bank": 12},
//                 {"type": "ramp", "length": 80, "rise": 8},
//                 {"type": "gap", "gap": 14, "angle": 14, "height": 2, "landing": 40, "speed": 95},
//                 {"type": "plank", "length": 60, "width": 4},
//                 {"type": "platform", "length": 40, "width": 24} ],
//     "spawn": {"at": 6}, "finish": {"piece": 6, "offset": 20},
//     "checkpoints": [{"piece": 2}], "nitro": [{"at": 150, "side": 0}],
//     "speedZones": [{"start": {"at": 400}, "end": {"at": 520}}], "enablers": [{"at": 300}],
//     "hurdles": [{"piece": 6, "offset": 10, "kind": "paddle", "edge": "both", "speed": 2}],
//     "props": [{"kind": "water", "piece": 1, "edge": "left", "length": 80}],
//     "decor": {"density": 1, "seed": 4},
//     "look": {"timeOfDay": "sunset", "scenery": "coast", "edgeLights": "#ffb030",
//              "palette": {"sky": "#33407a", "horizon": "#f29a56", "ground": "#e0c898", "road": "#5a5660",
//                          "roadLines": "#fff0e0",
//                          "roadSides": "#d8c8b8", "barriers": "#ffe0c0", "foliage": "#4a8a3a",
//                          "buildings": ["#ffffff", "#d03a3a"]}},
//     "camera": [{"at": 0, "side": -30, "height": 25, "lookAt": 60}],
//     "surfaces": {"grass": {"grip": 0.55, "rollingDrag": 1}, "barrier": {"slideFriction": 1.5}} }
// A placement gives either "at" (metres along the track) or "piece" (its start) with an optional
// "offset" into it; "side" moves it to the right of the centreline (negative: left).
// "surfaces" gives what the road ("asphalt", planks "wood"), the ground ("grass", "sand",
// "concrete", by the setting) and the "barrier" walls do to a car (see surface_table.h); each
// number left out keeps its default.
// "look" is optional, and so is each of its fields: what it leaves out comes from the setting.
// "timeOfDay" (day, morning, sunset, night) picks the skies the level may start under,
// "scenery" (city, desert, coast, nightCity, sky) what lines the road, the "palette" colours
// (#rrggbb) tint the sky, ground (none under a sky track), road sides, barriers, trees and
// buildings (up to four; islands and rocks too) and paint the road ("road" its surface,
// "roadLines" its lines), and "edgeLights" puts lamps of that colour along both road edges.
#include <filesystem>
#include <string>
#include <string_view>

#include "scenes/data/load_result.h"
#include "scenes/track/level_data.h"
#include "scenes/track/track_layout.h"

namespace scenes::data {

Result<LaidOutLevel> loadLevel(const std::filesystem::path& file);
// fileName names the source in error texts.
Result<LaidOutLevel> parseLevel(std::string_view text, const std::string& fileName);

// The free-drive map's file (levels/free_drive.json): only its "surfaces", as in a level file.
inline constexpr const char* kFreeDriveFile = "free_drive.json";
Result<SurfaceTable> parseMapSurfaces(std::string_view text, const std::string& fileName);
Result<SurfaceTable> loadMapSurfaces(const std::filesystem::path& file);

// "racing_01.json" .. "stunt_15.json" for level index 0..14 (game::profile::kLevelCount per family).
std::string levelFileName(LevelFamily family, int index);

}  // namespace scenes::data
