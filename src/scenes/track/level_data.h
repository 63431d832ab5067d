#pragma once
// One level of either family as the level files describe it: the setting, the road, the pieces
// it is chained from, and everything placed along it. Placements are already resolved to metres
// along the centreline by the loader, so the track builder and the autopilot never deal with
// piece indices.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/rgba.h"
#include "scenes/track/surface_table.h"

namespace scenes {

enum class LevelFamily { Racing, Stunt };

// Where a level is set; each family has its own settings (see setting_style.h for the looks).
enum class LevelSetting { City, Desert, Coast, Night, Sky, SkySunset, SkyNight };

enum class PieceType { Straight, Curve, Banked, Ramp, Gap, Plank, Platform };

// One piece of road. Which fields count depends on the type; the loader rejects the others.
struct PieceSpec {
  PieceType type = PieceType::Straight;
  float length = 0;  // straight, ramp, plank, platform; for a gap: the landing deck
  float radius = 0;  // curve, banked
  float angle = 0;   // curve, banked: degrees turned, positive to the right; gap: kicker angle
  float bank = 0;    // banked: degrees the road leans into the turn
  float rise = 0;    // ramp: metres climbed (negative falls); gap: kicker lip above the landing
  float gap = 0;     // gap: empty span from the kicker lip to the landing deck
  float width = 0;   // plank, platform: driving width; 0 for the level's width
  std::optional<bool> barriers;  // overrides the level's setting for this piece
  float speed = 0;   // km/h. gap: take-off speed (0: worked out from the gap); others: a cap (0: none)
};

// A spot on the track: metres along the centreline and metres to its right (negative: left).
struct Placement {
  float distance = 0;
  float side = 0;
};

struct SpeedZone {
  Placement start;
  Placement end;
};

// Hurdles stand at the road edge so a lane stays clear at any angle: a paddle is one arm swept
// round a post, a bar two arms through it.
enum class HurdleKind { Paddle, Bar };
enum class RoadEdge { Left, Right, Both };

struct HurdlePlacement {
  Placement where;
  HurdleKind kind = HurdleKind::Paddle;
  RoadEdge edge = RoadEdge::Both;
  float speed = 1.5f;  // degrees per frame, as the obstacle's spinner takes it
};

// Props: hazards beside the road (water, pits: game-over volumes) and hand-placed decor.
enum class PropKind { Water, Pit, Building, Tree, Rock, Light };

struct PropSpec {
  PropKind kind = PropKind::Building;
  Placement where;  // start along the track (its `side` is not used: `edge` says which side)
  RoadEdge edge = RoadEdge::Left;
  float length = 0;  // along the track (0: the kind's default)
  float width = 0;   // across (0: the kind's default)
  float height = 0;  // (0: the kind's default)
  float away = 0;    // gap between the road edge and the prop
};

// A point of the intro fly-around: above a spot on the track, looking at another one.
struct CameraPoint {
  Placement where;
  float height = 20;
  float lookAt = 0;  // metres along the track
};

struct DecorSpec {
  float density = 1;   // 0 leaves the roadside bare
  std::uint32_t seed = 1;
};

// Which scenery lines the road (setting_style.h gives each setting its own by default).
enum class SceneryKind { City, Desert, Coast, NightCity, Sky };

enum class TimeOfDay { Day, Morning, Sunset, Night };

// How one level looks, beyond its setting: every field is optional and falls back to the
// setting's look, so a level file without a "look" keeps its setting's colours.
struct LevelLook {
  std::optional<TimeOfDay> timeOfDay;  // absent: the setting's
  std::optional<SceneryKind> scenery;
  std::optional<engine::Rgba> skyZenith, skyHorizon, ground, road, roadLines, roadSides, barriers, foliage;
  std::vector<engine::Rgba> buildings;     // up to four; also islands and rocks
  std::optional<engine::Rgba> edgeLights;  // lamps along both road edges
};

struct LevelData {
  std::string file;  // where it came from, for messages
  std::string name;
  LevelFamily family = LevelFamily::Racing;
  LevelSetting setting = LevelSetting::City;
  float width = 12;     // driving width of ordinary pieces
  bool barriers = true;
  float elevation = 0;  // height of the road's start above the ground
  std::vector<PieceSpec> pieces;

  Placement spawn;
  std::vector<Placement> checkpoints;  // in track order
  std::vector<Placement> nitro;
  Placement finish;
  std::vector<SpeedZone> speedZones;
  std::vector<Placement> enablers;
  std::vector<HurdlePlacement> hurdles;
  std::vector<PropSpec> props;
  DecorSpec decor;
  LevelLook look;
  std::vector<CameraPoint> camera;
  SurfaceTable surfaces;
};

}  // namespace scenes
