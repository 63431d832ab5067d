// The level loader: a small valid level, then one fault at a time; each error names the file,
// the field and the problem, and only the first problem is reported.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "scenes/data/level_loader.h"
#include "scenes/track/setting_style.h"
#include "scenes/track/track_layout.h"

namespace {

using nlohmann::json;
using Loaded = scenes::data::Result<scenes::LaidOutLevel>;

// The racing base that most faults are applied to. Its pieces start at 0, 200, 325.7, 475.7 and
// 575.7 m and the track ends near 695.7 m, the curve being 125.7 m long. The finish is thus near
// 655.7 m, with about 40 m of road after it. The water lies beside piece 2 because that piece has
// its barriers off. Changing a length here moves the placements and can make entries of kBadLevels
// fail for another reason than the one they name.
const char* const kValid = R"({
  "name": "Test Loop", "family": "racing", "setting": "city", "width": 12,
  "pieces": [
    {"type": "straight", "length": 200},
    {"type": "curve", "radius": 80, "angle": 90},
    {"type": "straight", "length": 150, "barriers": false},
    {"type": "ramp", "length": 100, "rise": 6},
    {"type": "straight", "length": 120}
  ],
  "checkpoints": [{"piece": 2}, {"at": 500}],
  "nitro": [{"piece": 0, "offset": 100, "side": 2}],
  "finish": {"piece": 4, "offset": 80},
  "props": [{"kind": "water", "piece": 2, "offset": 10, "length": 100, "edge": "left"}]
})";

// The stunt base. The gap gives nothing but its width, leaving angle, rise, length and speed to
// the loader. The hurdle stands on the last straight, which has the level's width of 10 m, as the
// 4 m plank before it is too narrow for one.
const char* const kValidStunt = R"({
  "name": "Test Jump", "family": "stunt", "setting": "sky", "width": 10, "elevation": 80,
  "pieces": [
    {"type": "platform", "length": 40, "width": 20},
    {"type": "straight", "length": 150},
    {"type": "gap", "gap": 14},
    {"type": "plank", "length": 60, "width": 4},
    {"type": "straight", "length": 120}
  ],
  "hurdles": [{"piece": 4, "offset": 30, "kind": "bar", "edge": "left"}],
  "finish": {"piece": 4, "offset": 90}
})";

// Turns the edited JSON back into text, so a fault passes through the same parsing as a file
// would. Control characters in strings are written as escapes on the way, which keeps the text
// valid JSON and lets the loader meet them in the decoded value.
Loaded parse(const json& j) { return scenes::data::parseLevel(j.dump(), "test.json"); }

TEST(LevelLoaderTest, ValidLevelResolvesPlacementsToMetresAlongTheTrack) {
  const Loaded r = scenes::data::parseLevel(kValid, "test.json");
  ASSERT_TRUE(r) << r.error();
  const scenes::LevelData& l = r->data;
  // Arc length of the 90 degree curve: 80 * pi / 2, about 125.66 m.
  const float curve = 80 * engine::kPi / 2;
  EXPECT_EQ(l.pieces.size(), 5u);
  // The optional tells "barriers": false in the piece from a piece that says nothing about
  // barriers.
  EXPECT_EQ(l.pieces[2].barriers, std::optional<bool>(false));
  ASSERT_EQ(l.checkpoints.size(), 2u);
  // An entry with a piece and no offset sits at the start of that piece: 200 + 125.66 = 325.66 m.
  EXPECT_NEAR(l.checkpoints[0].distance, 200 + curve, 0.1f);
  EXPECT_FLOAT_EQ(l.checkpoints[1].distance, 500);
  EXPECT_FLOAT_EQ(l.nitro[0].distance, 100);
  EXPECT_FLOAT_EQ(l.nitro[0].side, 2);
  // Piece 4 starts after the first four lengths, and its offset of 80 gives about 655.66 m. The
  // tolerance is wider than above because the ramp is in the sum: 100 m with a rise of 6 m is
  // about 100.18 m along the slope.
  EXPECT_NEAR(l.finish.distance, 200 + curve + 150 + 100 + 80, 0.5f);
  EXPECT_FLOAT_EQ(l.spawn.distance, 6);  // the default
  // The level gives no elevation, so this is a default too.
  EXPECT_FLOAT_EQ(l.elevation, 0.3f);
}

TEST(LevelLoaderTest, SurfacesChangeOnlyTheNumbersTheyGive) {
  json j = json::parse(kValid);
  j["surfaces"] = json::parse(R"({"grass": {"rollingDrag": 2.5}, "barrier": {"slideFriction": 0.4}})");
  const Loaded r = parse(j);
  ASSERT_TRUE(r) << r.error();
  // Expected values are taken from a default table instead of being written out, so retuning a
  // surface does not break this test.
  const scenes::SurfaceTable defaults;
  const scenes::SurfaceTable& s = r->data.surfaces;
  EXPECT_FLOAT_EQ(s.grass.rollingDrag, 2.5f);
  // Two kinds of untouched number are checked: another field of a surface the file names, here the
  // grip of grass, and a surface it does not name at all, sand.
  EXPECT_FLOAT_EQ(s.grass.grip, defaults.grass.grip);
  EXPECT_FLOAT_EQ(s.barrier.slideFriction, 0.4f);
  EXPECT_FLOAT_EQ(s.sand.rollingDrag, defaults.sand.rollingDrag);
  // The free-drive map's file holds the same table alone.
  const auto map = scenes::data::parseMapSurfaces(R"({"surfaces": {"sand": {"grip": 0.3}}})", "free_drive.json");
  ASSERT_TRUE(map) << map.error();
  EXPECT_FLOAT_EQ(map->sand.grip, 0.3f);
  // Any other top-level field, such as bounds, makes the whole parse fail instead of being
  // skipped.
  EXPECT_FALSE(scenes::data::parseMapSurfaces(R"({"bounds": 3})", "free_drive.json"));
}

// The look lays the level's own colours over its setting's; a level without one keeps the setting's.
TEST(LevelLoaderTest, LookOverridesOnlyWhatItGives) {
  json j = json::parse(kValid);
  const Loaded plain = parse(j);
  ASSERT_TRUE(plain) << plain.error();
  // The setting's own style is the yardstick for both halves of the test: first everything
  // compared must equal it, later just the fields that the look leaves out.
  const scenes::SettingStyle setting = scenes::settingStyle(plain->data.setting);
  const scenes::SettingStyle same = scenes::levelStyle(plain->data);
  EXPECT_EQ(same.timeOfDay, setting.timeOfDay);
  EXPECT_EQ(same.decor, setting.decor);
  EXPECT_FALSE(same.edgeLights);

  // Colours are given in both upper and lower case hex, and both must be read.
  j["look"] = json::parse(R"({"timeOfDay": "night", "scenery": "desert", "edgeLights": "#FF8000",
      "palette": {"road": "#102030", "roadLines": "#ffd000", "buildings": ["#ff0000", "#00ff00"]}})");
  const Loaded r = parse(j);
  ASSERT_TRUE(r) << r.error();
  const scenes::SettingStyle style = scenes::levelStyle(r->data);
  EXPECT_EQ(style.timeOfDay, scenes::TimeOfDay::Night);
  EXPECT_EQ(style.decor, scenes::SceneryKind::Desert);
  ASSERT_TRUE(style.edgeLights);
  EXPECT_EQ(*style.edgeLights, engine::Rgba::hex(0xff8000));
  EXPECT_EQ(style.road.surface, engine::Rgba::hex(0x102030));
  EXPECT_EQ(style.road.lines, engine::Rgba::hex(0xffd000));
  // The palette names neither a road pattern nor a ground tint, so these two must still come from
  // the setting, even though other colours of the same road were replaced.
  EXPECT_EQ(style.road.pattern, setting.road.pattern);
  EXPECT_EQ(style.groundTint, setting.groundTint);
  // Two colours for four slots: both are used, in turn.
  EXPECT_EQ(style.buildingColors[0], engine::Rgba::hex(0xff0000));
  EXPECT_EQ(style.buildingColors[1], engine::Rgba::hex(0x00ff00));
  EXPECT_EQ(style.buildingColors[2], engine::Rgba::hex(0xff0000));
  EXPECT_EQ(style.buildingColors[3], engine::Rgba::hex(0x00ff00));
}

TEST(LevelLoaderTest, StuntDefaultsFillTheGapAndItsTakeOffSpeedLandsOnTheDeck) {
  const Loaded r = scenes::data::parseLevel(kValidStunt, "stunt.json");
  ASSERT_TRUE(r) << r.error();
  const scenes::PieceSpec& gap = r->data.pieces[2];
  // None of these three numbers is in the level text. The 14 is a default angle in degrees and not
  // the gap's width, which has the same value in the base.
  EXPECT_FLOAT_EQ(gap.angle, 14);
  EXPECT_FLOAT_EQ(gap.rise, 2);
  EXPECT_FLOAT_EQ(gap.length, 40);
  EXPECT_FALSE(r->data.barriers);
  const scenes::TrackLayout& layout = r->layout;
  // One gap piece gives one jump in the layout. Its speed is not in the file either, so the check
  // below covers the value chosen by the loader.
  ASSERT_EQ(layout.jumps.size(), 1u);
  const scenes::JumpShape shape = scenes::jumpShape(gap);
  const float lands = scenes::landingDistance(shape, layout.jumps[0].speed);
  const scenes::LandingWindow window = scenes::landingWindow(shape);
  // Strict bounds on both sides: the car must come down inside the window, not on its edge.
  EXPECT_GT(lands, window.nearest);
  EXPECT_LT(lands, window.farthest);
}

// One way to spoil a good level. The change edits a parsed copy of the base, and the error is
// looked for anywhere after the file name, so it may be a piece from the middle of the message.
struct BadLevel {
  const char* what;
  const char* base;
  std::function<void(json&)> change;
  const char* error;  // expected after "test.json: "
};

// Each change must leave its fault as the first one the loader meets, since one problem is
// reported. The numbers depend on the base: a checkpoint at 680 m is past the finish near 655.7 m
// but still on the track, one at 100 m comes before the first checkpoint near 325.7 m, and a
// finish offset of 118 leaves 2 m of the 120 m piece.
const BadLevel kBadLevels[] = {
    {"unknown piece type", kValid, [](json& j) { j["pieces"][1]["type"] = "loop"; }, R"(pieces[1].type: the text "loop" is not one of "straight", "curve")"},
    {"negative length", kValid, [](json& j) { j["pieces"][0]["length"] = -5; }, "pieces[0].length: must be more than 0"},
    {"placement beyond the end", kValid, [](json& j) { j["checkpoints"][1]["at"] = 5000; },
     "checkpoints[1]: 5000 m lies beyond the track end"},
    {"missing pieces", kValid, [](json& j) { j.erase("pieces"); }, "pieces: is missing"},
    {"misspelt field", kValid, [](json& j) { j["checkpionts"] = json::array(); }, "checkpionts: is not a known field"},
    {"misspelt piece field", kValid, [](json& j) { j["pieces"][1]["radious"] = 80; }, "pieces[1].radious: is not a known field"},
    {"wrong type", kValid, [](json& j) { j["width"] = "wide"; }, R"(width: expected a number, found the text "wide")"},
    {"setting of the other family", kValid, [](json& j) { j["setting"] = "sky"; },
     "setting: 'sky' is a setting of the stunt levels"},
    {"no such piece", kValid, [](json& j) { j["nitro"][0]["piece"] = 40; }, "nitro[0].piece: there is no piece 40"},
    {"offset past its piece", kValid, [](json& j) { j["nitro"][0]["offset"] = 250; }, "nitro[0].offset: 250 m is past the end"},
    {"both at and piece", kValid, [](json& j) { j["finish"]["at"] = 300; }, "finish: give either \"at\" or \"piece\""},
    {"off the road", kValid, [](json& j) { j["nitro"][0]["side"] = 9; }, "nitro[0].side: 9 m is off the road"},
    {"tight radius", kValid, [](json& j) { j["pieces"][1]["radius"] = 4; }, "pieces[1].radius: 4 is outside 10..5000 m"},
    {"ramp too steep", kValid, [](json& j) { j["pieces"][3]["rise"] = 40; }, "pieces[3].rise: 40 m over 100 m is too steep"},
    {"checkpoints out of order", kValid, [](json& j) { j["checkpoints"][1]["at"] = 100; },
     "checkpoints[1]: at 100 m it must come after"},
    {"checkpoint past the finish", kValid, [](json& j) { j["checkpoints"][1]["at"] = 680; },
     "checkpoints[1]: at 680 m it lies at or past the finish"},
    {"finish without run-out", kValid, [](json& j) { j["finish"]["offset"] = 118; }, "leaves no road to stop on"},
    {"water behind a barrier", kValid, [](json& j) { j["props"][0]["piece"] = 0; }, "props[0]: a barrier at"},
    {"gap on a racing road", kValid, [](json& j) { j["pieces"][2] = {{"type", "gap"}, {"gap", 10}}; },
     "pieces[2].type: gaps belong to stunt levels"},
    {"road runs into itself", kValid,
     [](json& j) {
       // Goes out 100 m, turns back 80 m to the side, returns 40 m and turns the same way again.
       // That brings it onto the line of the first straight at its 60 m mark, so the last piece
       // runs over the remaining 40 m.
       j["pieces"] = json::parse(R"([{"type":"straight","length":100},{"type":"curve","radius":40,"angle":180},
         {"type":"straight","length":40},{"type":"curve","radius":40,"angle":180},{"type":"straight","length":200}])");
       // The old placements do not fit the new pieces and would be faults of their own: the finish
       // would fall near 471 m, before the checkpoint at 500 m.
       j.erase("checkpoints"); j.erase("nitro"); j.erase("finish"); j.erase("props");
     },
     "the road runs into itself"},
    {"gap too slow", kValidStunt, [](json& j) { j["pieces"][2]["speed"] = 30; },
     "pieces[2].speed: at 30 km/h the car comes down"},
    {"gap too fast", kValidStunt, [](json& j) { j["pieces"][2]["speed"] = 200; }, "beyond the landing"},
    {"hurdle on a plank", kValidStunt, [](json& j) { j["hurdles"][0]["piece"] = 3; },
     "hurdles[0]: the road is too narrow here"},
    {"unknown hurdle kind", kValidStunt, [](json& j) { j["hurdles"][0]["kind"] = "saw"; }, R"(hurdles[0].kind: the text "saw" is not one of "paddle", "bar")"},
    {"elevation of a stunt track", kValidStunt, [](json& j) { j["elevation"] = 5; }, "elevation: 5 is outside 30..300 m"},
    {"pieces not a list", kValid, [](json& j) { j["pieces"] = json::object(); }, "pieces: expected an array, found a value of type object"},
    {"not an object", kValid, [](json& j) { j = json::array(); }, "(file): the top level must be an object"},
    // Beyond float's range the conversion is undefined behaviour, not just a bad value.
    {"length too large for a float", kValid, [](json& j) { j["pieces"][0]["length"] = 1e39; },
     "pieces[0].length: 1e+39 is far too large"},
    {"huge piece index", kValid, [](json& j) { j["nitro"][0]["piece"] = UINT64_MAX; },
     "nitro[0].piece: 18446744073709551615 is outside the allowed range 0..1000000"},
    {"track too long to lay out", kValid,
     [](json& j) {
       // Twenty pieces of 3000 m make 60000 m. The base's checkpoints are left in and would now be
       // out of order, at 6000 m and then 500 m, so this also requires the length to be checked
       // before the placements.
       j["pieces"] = json::array();
       for (int i = 0; i < 20; ++i) j["pieces"].push_back({{"type", "straight"}, {"length", 3000}});
     },
     "pieces: the track is 60000 m long; at most 50000 m"},
    {"unknown surface", kValid, [](json& j) { j["surfaces"] = {{"ice", {{"grip", 0.1}}}}; },
     "surfaces.ice: is not a known field (asphalt, wood, concrete, grass, sand or barrier)"},
    {"surface grip out of range", kValid, [](json& j) { j["surfaces"] = {{"grass", {{"grip", -1}}}}; },
     "surfaces.grass.grip: must be more than 0, not -1"},
    {"misspelt surface field", kValid, [](json& j) { j["surfaces"] = {{"sand", {{"drag", 1}}}}; },
     "surfaces.sand.drag: is not a known field"},
    {"unknown time of day", kValid, [](json& j) { j["look"] = {{"timeOfDay", "noon"}}; },
     R"(look.timeOfDay: the text "noon" is not one of "day", "morning")"},
    {"colour not #rrggbb", kValid, [](json& j) { j["look"] = {{"palette", {{"road", "grey"}}}}; },
     "look.palette.road: 'grey' is not a colour written as #rrggbb"},
    {"bad building colour", kValid, [](json& j) { j["look"] = {{"palette", {{"buildings", {"#ffffff", "#12345"}}}}}; },
     "look.palette.buildings: '#12345' is not a colour"},
    {"too many building colours", kValid,
     [](json& j) { j["look"] = {{"palette", {{"buildings", {"#000000", "#000000", "#000000", "#000000", "#000000"}}}}}; },
     "look.palette.buildings: 5 colours; at most 4"},
    {"misspelt look field", kValid, [](json& j) { j["look"] = {{"edgeLight", "#ffffff"}}; },
     "look.edgeLight: is not a known field"},
    {"too many pieces", kValid,
     [](json& j) {
       j["pieces"] = json::array();
       // At 2 m each the pieces add up to 40002 m, below the 50000 m limit, so it is the count of
       // 20001 that is refused and not the length.
       for (int i = 0; i < 20'001; ++i) j["pieces"].push_back({{"type", "straight"}, {"length", 2}});
     },
     "pieces: 20001 pieces; at most 20000"},
    {"escape in the level's name", kValid, [](json& j) { j["name"] = "Loop\x1b]0;x\x07"; },
     "name: 'Loop\\x1b]0;x\\x07' holds the control character 0x1b"},
    {"newline in a field name", kValid, [](json& j) { j["check\npoints"] = json::array(); },
     "check\\npoints: is not a known field"},
};

TEST(LevelLoaderTest, EachFaultNamesTheFileTheFieldAndTheProblem) {
  for (const BadLevel& bad : kBadLevels) {
    // Parsed afresh for each entry, so one change never carries over into the next.
    json j = json::parse(bad.base);
    bad.change(j);
    const Loaded r = parse(j);
    EXPECT_FALSE(r) << bad.what;
    EXPECT_EQ(r.error().rfind("test.json: ", 0), 0u) << bad.what << ": " << r.error();
    EXPECT_NE(r.error().find(bad.error), std::string::npos) << bad.what << ": " << r.error();
    // A line break would mean a second problem. It also checks the entry with a newline in its
    // field name, which passes only if the loader writes that character as an escape.
    EXPECT_EQ(r.error().find('\n'), std::string::npos) << bad.what << ": only the first problem";
  }
}

TEST(LevelLoaderTest, BrokenAndMissingFilesAreReportedNotThrown) {
  // Given as raw text because a json value cannot hold a document that stops halfway, nor the
  // number 1e400 used below.
  const Loaded text = scenes::data::parseLevel("{\"name\": ", "broken.json");
  EXPECT_EQ(text.error().rfind("broken.json: (file): not valid JSON", 0), 0u) << text.error();
  // Valid syntax, but no double holds it: the parser throws something other than a syntax error.
  std::string huge;
  // Declared outside the macro so that the message can be compared afterwards.
  EXPECT_NO_THROW(huge = scenes::data::parseLevel(R"({"name": "x", "width": 1e400})", "huge.json").error());
  // The whole message is compared, so the library's own "[json.exception...]" prefix must have
  // been removed.
  EXPECT_EQ(huge, "huge.json: (file): not valid JSON: number overflow parsing '1e400'");
  const Loaded missing = scenes::data::loadLevel("no/such/level.json");
  // The error opens with the bare file name, like the others, and gives the path as it was passed
  // at the end.
  EXPECT_EQ(missing.error(), "level.json: (file): cannot be read: no such file (no/such/level.json)");
}

TEST(LevelLoaderTest, LevelFilesAreNamedByFamilyAndNumber) {
  // The index counts from 0 and the file number from 1, padded to two digits: 0 gives 01 and 14
  // gives 15.
  EXPECT_EQ(scenes::data::levelFileName(scenes::LevelFamily::Racing, 0), "racing_01.json");
  EXPECT_EQ(scenes::data::levelFileName(scenes::LevelFamily::Stunt, 14), "stunt_15.json");
}

}  // namespace
