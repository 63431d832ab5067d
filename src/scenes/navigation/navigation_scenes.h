#pragma once
// Builders of the boot and navigation scenes: the splash, the mode selection and the two level
// selections. Object names for scripts and tests:
//   splash: "SplashScript" (with the bar "slider" and "ProgressText"), the kept-alive "music";
//   mode selection: "Racing", "Stunts", "FreeDrive", "Back", totals "upperlayerText0..2", hint
//     "Tutstates", "loading" with "loadingfill", the promotion icons named in
//     assets/navigation/promotion_icons.json;
//   level selections: "levels0..14" (captions 1..15) with "locked0..14", the strip "container"
//     in "LevelStrip", "UnloackLevelButton", "Back", totals, hint and loading as above.
namespace engine {
class World;
}

namespace scenes {

void buildSplashScene(engine::World& world);
void buildModeSelectionScene(engine::World& world);
void buildLevelSelectionScene(engine::World& world);         // "LevelSelction", racing family
void buildLevelSelectionStuntScene(engine::World& world);    // "LevelSelctionImpossibe", stunt family

// The immediate splash (Splaash): the run-wide objects and a plain backdrop, "Main" at once. Not
// in the game's scene list; a build that wants no timed splash puts it first instead.
void buildImmediateSplashScene(engine::World& world);

}  // namespace scenes
