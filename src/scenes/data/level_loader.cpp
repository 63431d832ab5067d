/*
 * Turns the JSON text of a level into LevelData plus a laid-out road, checking each value as it is
 * read. The work runs in stages that depend on each other: readRoad reads the level's own fields
 * and pieces, layOutTrack builds the road from them, checkNoOverlap tests that road, and
 * readPlacements then resolves positions along it. Surfaces and look need no layout and come last,
 * before unknown root keys are rejected. The stages share one ObjectReader for the root, and a
 * problem reported on a reader ends the reading, so helpers dereference and index without a second
 * test. A map file takes a shorter path that reads nothing but its surfaces.
 */
#include "scenes/data/level_loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "scenes/data/json_reader.h"
#include "scenes/track/hurdle_objects.h"
#include "scenes/track/jump_math.h"

namespace scenes::data {
namespace {

// The level is read until its first problem (JsonReader::readUntilFirstProblem), so a problem
// ends the reading: the code after a check may rely on what the check allowed.

// ---- limits ----

struct Range {
  // Both ends are allowed values. The unit is printed straight after the maximum, so it carries
  // its own leading space: a width of 40 gives "40 is outside 6..30 m".
  float min;
  float max;
  const char* unit;
};

constexpr Range kWidth{6, 30, " m"};
constexpr Range kLength{1, 3000, " m"};
constexpr Range kRadius{10, 5000, " m"};
constexpr Range kTurn{-270, 270, " degrees"};
constexpr Range kBank{1, 40, " degrees"};
constexpr Range kRise{-200, 200, " m"};
constexpr Range kGapSpan{3, 80, " m"};
constexpr Range kKickerAngle{5, 30, " degrees"};
constexpr Range kLipHeight{0, 10, " m"};
constexpr Range kLanding{20, 300, " m"};
constexpr Range kSpeed{20, 400, " km/h"};
constexpr Range kPlankWidth{2.6f, 30, " m"};
constexpr Range kPlatformWidth{4, 80, " m"};
constexpr Range kRacingElevation{0, 20, " m"};
constexpr Range kStuntElevation{30, 300, " m"};
constexpr Range kOffset{0, 3000, " m"};
constexpr Range kSide{-100, 100, " m"};
constexpr Range kCameraSide{-500, 500, " m"};
constexpr Range kHurdleSpeed{-30, 30, " degrees per frame"};
constexpr Range kPropSize{0.5f, 600, " m"};
constexpr Range kPropAway{0, 200, " m"};
constexpr Range kCameraHeight{-50, 300, " m"};
constexpr Range kDensity{0, 3, ""};
constexpr Range kSurfaceGrip{0.05f, 2, ""};
constexpr Range kSurfaceDrag{0, 10, " per second"};
constexpr Range kSurfaceFriction{0, 5, ""};
// Used both for piece indices and for the decor seed; the lower end of 0 is what makes the later
// casts to unsigned types keep the value.
constexpr IntRange kIndex{0, 1'000'000};
constexpr float kMaxSlope = 0.3f;         // rise per metre of a ramp
constexpr float kRunoutAfterFinish = 10;  // road the car needs beyond the finish line
// The longest level is about 2 km; the track is sampled every 2 m, so a runaway file (thousands
// of 3 km pieces) would otherwise take gigabytes.
constexpr float kMaxTrackLength = 50'000;
// The longest level has under twenty pieces; this many still loads in about a second.
constexpr std::size_t kMaxPieces = 20'000;

// ---- values ----

// A required number as a float: beyond float's range the conversion itself is undefined, and no
// field allows such values.
float floatField(ObjectReader& o, std::string_view key) {
  // The value is compared as a double before it is narrowed. The 0 stands in only to give the
  // optional a value; a missing or mistyped number has already been reported by then.
  const double v = o.requireNumber(key).value_or(0);
  if (std::fabs(v) > std::numeric_limits<float>::max()) o.problem(key, fmt::format("{:g} is far too large", v));
  return static_cast<float>(v);
}

// A number within r; absent, the fallback (without one the field is required).
float number(ObjectReader& o, std::string_view key, Range r, std::optional<float> fallback = std::nullopt) {
  // The fallback is returned without a range check, so it may lie outside r on purpose: speed
  // falls back to 0 although kSpeed starts at 20, and 0 then means "not given".
  if (fallback && !o.has(key)) return *fallback;
  const float f = floatField(o, key);
  if (f < r.min || f > r.max) {
    // Zero or less gets a plainer message where the range is positive: a width of -5 reads "must
    // be more than 0", while 3 reads "outside 6..30 m". The first problem ends the reading, so the
    // second is not added to it.
    if (r.min > 0 && f <= 0) o.problem(key, fmt::format("must be more than 0, not {:g}", f));
    o.problem(key, fmt::format("{:g} is outside {:g}..{:g}{}", f, r.min, r.max, r.unit));
  }
  return f;
}

// A nested object the level must have; reading stops at its problem when it has none.
ObjectReader requiredObject(ObjectReader& o, std::string_view key) { return *o.object(key, true); }

RoadEdge edge(ObjectReader& o, RoadEdge fallback) {
  return o.getChoice("edge", fallback, {{"left", RoadEdge::Left}, {"right", RoadEdge::Right}, {"both", RoadEdge::Both}});
}

// The settings that belong to stunt levels; readRoad holds the family and the setting to this
// split.
bool isSkySetting(LevelSetting s) {
  return s == LevelSetting::Sky || s == LevelSetting::SkySunset || s == LevelSetting::SkyNight;
}

// ---- pieces ----

void checkJumpSpeed(ObjectReader& o, const PieceSpec& p) {
  const JumpShape shape = jumpShape(p);
  const LandingWindow w = landingWindow(shape);
  // The piece gives km/h and the jump maths takes metres per second, hence the 3.6: 95 km/h is
  // about 26.4 m/s. The resulting distance from the lip must fall inside the landing window, whose
  // two ends are accepted.
  const float lands = landingDistance(shape, p.speed / 3.6f);
  if (lands < w.nearest)
    o.problem("speed", fmt::format("at {:g} km/h the car comes down {:.1f} m past the lip, short of the landing "
                                   "(needs {:.1f} m)", p.speed, lands, w.nearest));
  if (lands > w.farthest)
    o.problem("speed", fmt::format("at {:g} km/h the car comes down {:.1f} m past the lip, beyond the landing "
                                   "(at most {:.1f} m)", p.speed, lands, w.farthest));
}

// Each type reads its own fields; whatever else the piece holds is unknown to it.
PieceSpec readPiece(ObjectReader& o, LevelFamily family) {
  PieceSpec p;
  // The dereference relies on requireChoice ending the reading when the type is missing or not in
  // this list. A new piece type needs an entry here and a case below.
  p.type = *o.requireChoice<PieceType>("type", {{"straight", PieceType::Straight},
                                     {"curve", PieceType::Curve},
                                     {"banked", PieceType::Banked},
                                     {"ramp", PieceType::Ramp},
                                     {"gap", PieceType::Gap},
                                     {"plank", PieceType::Plank},
                                     {"platform", PieceType::Platform}});
  switch (p.type) {
    case PieceType::Straight:
      p.length = number(o, "length", kLength);
      break;
    case PieceType::Curve:
    case PieceType::Banked:
      if (p.type == PieceType::Banked) p.bank = number(o, "bank", kBank);
      p.radius = number(o, "radius", kRadius);
      p.angle = number(o, "angle", kTurn);
      // The sign only gives the direction, so the size is tested: -0.5 is refused just like 0.5,
      // and so is 0, which kTurn alone would let through.
      if (std::fabs(p.angle) < 1) o.problem("angle", "a turn of less than 1 degree; use a straight");
      break;
    case PieceType::Ramp:
      p.length = number(o, "length", kLength);
      p.rise = number(o, "rise", kRise);
      if (std::fabs(p.rise) < 0.1f) o.problem("rise", "a ramp must climb or fall; use a straight");
      // The limit grows with the length and holds for climbs and falls alike: a ramp of 80 m may
      // rise or drop at most 0.3 * 80 = 24 m.
      if (std::fabs(p.rise) > kMaxSlope * p.length)
        o.problem("rise", fmt::format("{:g} m over {:g} m is too steep (at most {:g} m)", p.rise, p.length,
                                      kMaxSlope * p.length));
      break;
    case PieceType::Gap:
      if (family != LevelFamily::Stunt) o.problem("type", "gaps belong to stunt levels");
      // A gap reuses the general fields of PieceSpec: angle holds the kicker's angle, rise the
      // height of the lip and length the length of the landing. Code that reads these fields must
      // look at the type first.
      p.gap = number(o, "gap", kGapSpan);
      p.angle = number(o, "angle", kKickerAngle, 14);
      p.rise = number(o, "height", kLipHeight, 2);
      p.length = number(o, "landing", kLanding, 40);
      break;
    case PieceType::Plank:
      p.length = number(o, "length", kLength);
      p.width = number(o, "width", kPlankWidth);
      break;
    case PieceType::Platform:
      p.length = number(o, "length", kLength);
      // Without a width the platform keeps 0, which lies below kPlatformWidth and so cannot be
      // confused with a width from the file.
      p.width = number(o, "width", kPlatformWidth, 0);
      break;
  }
  // A plank is too narrow for barriers; on a gap "speed" is the take-off speed, elsewhere a cap.
  if (p.type != PieceType::Plank && o.has("barriers")) p.barriers = o.getBool("barriers", true);
  // An absent speed stays 0. On a gap this also skips the jump check below, which needs a take-off
  // speed and must run after the gap's other fields are read, since the jump's shape comes from
  // them.
  p.speed = number(o, "speed", kSpeed, 0);
  if (p.type == PieceType::Gap && p.speed > 0) checkJumpSpeed(o, p);
  // Runs after all reads, because a key counts as unknown when nothing asked for it. A plank with
  // "barriers" is refused here, as the test above never looks that key up for planks.
  o.rejectUnknownKeys();
  return p;
}

// ---- placements ----

struct Track {
  // Holds references, so it must not outlive the layout and the level. The level is still being
  // filled while this is in use; its pieces and family are already final.
  const TrackLayout& layout;
  const LevelData& level;
};

float halfWidthAt(const Track& t, float distance) {
  const auto& s = t.layout.samples;
  // Finds the first sample at or beyond the distance by binary search, so the samples must be in
  // ascending order and there must be at least one. The width is taken from that sample, not
  // interpolated; beyond the last sample the last one counts.
  const auto it = std::lower_bound(s.begin(), s.end(), distance,
                                   [](const TrackSample& a, float d) { return a.distance < d; });
  return it == s.end() ? s.back().halfWidth : it->halfWidth;
}

float placementDistance(ObjectReader& o, const Track& t) {
  const bool at = o.has("at");
  const bool piece = o.has("piece");
  // Exactly one of the two must be given; the branches below rely on it, as the else branch takes
  // "piece" to be present.
  if (at && piece) o.problem(R"(give either "at" or "piece", not both)");
  if (!at && !piece) o.problem(R"(needs "at" (metres along the track) or "piece")");
  float distance = 0;
  if (at) {
    if (o.has("offset")) o.problem("offset", R"(only goes with "piece")");
    distance = floatField(o, "at");
    if (distance < 0) o.problem("at", fmt::format("must not be negative, not {:g}", distance));
  } else {
    const auto index = static_cast<size_t>(o.requireInt("piece", kIndex).value_or(0));
    // Must come before the index is used on the pieces and on pieceStart below. Indices count from
    // 0, so a track of 7 pieces accepts 0 to 6.
    if (index >= t.level.pieces.size())
      o.problem("piece", fmt::format("there is no piece {} (the track has {})", index, t.level.pieces.size()));
    const float offset = number(o, "offset", kOffset, 0);
    const float pieceLen = pieceLength(t.level.pieces[index]);
    // An offset equal to the piece's length is still accepted and lands on the piece's end.
    if (offset > pieceLen)
      o.problem("offset", fmt::format("{:g} m is past the end of piece {} ({:.0f} m long)", offset, index, pieceLen));
    // With pieceStart[2] at 350 and an offset of 20, the placement lies 370 m along the track.
    // Both ways of writing a place end in this one measure, which all later checks compare.
    distance = t.layout.pieceStart[index] + offset;
  }
  // For "at" this is the one upper limit, since floatField checks no range beyond that of a float.
  if (distance > t.layout.length)
    o.problem(fmt::format("{:.0f} m lies beyond the track end ({:.0f} m)", distance, t.layout.length));
  return distance;
}

// A spot on the road; the caller reads its own further fields, then rejects the unknown ones.
Placement readSpot(ObjectReader& o, const Track& t) {
  Placement out;
  out.distance = placementDistance(o, t);
  out.side = number(o, "side", kSide, 0);
  const float half = halfWidthAt(t, out.distance);
  // The side is measured from the centreline, so it is held to half the width: on a road 14 m
  // wide, 7 and -7 pass and 7.5 is refused. The message prints the full width.
  if (std::fabs(out.side) > half)
    o.problem("side", fmt::format("{:g} m is off the road, which is {:g} m wide there", out.side, 2 * half));
  return out;
}

Placement readPlacement(ObjectReader& o, const Track& t) {
  // Reads the position and side and allows no further keys; a placement with fields of its own
  // must read them before the unknown ones are rejected.
  const Placement p = readSpot(o, t);
  o.rejectUnknownKeys();
  return p;
}

std::vector<Placement> readPlacements(ObjectReader& root, std::string_view key, const Track& t) {
  std::vector<Placement> out;
  // The list may be absent, which gives an empty vector. The order of the file is kept, and
  // requireAscending depends on that for the checkpoints.
  root.forEachObject(key, false, 0, [&](ObjectReader& o, size_t) { out.push_back(readPlacement(o, t)); });
  return out;
}

bool barriersAt(const Track& t, float distance) {
  // The first road part whose path covers the distance decides, both ends included, so where two
  // parts share an end the earlier one in the list wins. A distance that no part covers counts as
  // having no barriers.
  for (const RoadPart& r : t.layout.roads)
    if (distance >= r.path.front().distance && distance <= r.path.back().distance) return r.barriers;
  return false;
}

HurdlePlacement readHurdle(ObjectReader& o, const Track& t) {
  HurdlePlacement h;
  // A hurdle takes a distance but no side: readSpot is not used, so a "side" key is rejected as
  // unknown.
  h.where.distance = placementDistance(o, t);
  h.kind = *o.requireChoice<HurdleKind>("kind", {{"paddle", HurdleKind::Paddle}, {"bar", HurdleKind::Bar}});
  h.edge = edge(o, h.edge);
  h.speed = number(o, "speed", kHurdleSpeed, h.speed);
  o.rejectUnknownKeys();
  const float half = halfWidthAt(t, h.where.distance);
  // Checked last because it depends on the road's width at the hurdle: the arm length that
  // hurdleRoom leaves there must reach kMinHurdleArm.
  if (hurdleRoom(half) < kMinHurdleArm)
    o.problem(fmt::format("the road is too narrow here ({:g} m) for a hurdle to leave a lane free", 2 * half));
  return h;
}

PropSpec readProp(ObjectReader& o, const Track& t) {
  PropSpec p;
  p.where.distance = placementDistance(o, t);
  p.kind = *o.requireChoice<PropKind>("kind", {{"water", PropKind::Water},
                                     {"pit", PropKind::Pit},
                                     {"building", PropKind::Building},
                                     {"tree", PropKind::Tree},
                                     {"rock", PropKind::Rock},
                                     {"light", PropKind::Light}});
  p.edge = edge(o, p.edge);
  // For these four fields 0 means "not given". The sizes cannot be 0 in a file, as kPropSize
  // starts at 0.5, but "away" may be written as 0 with the same result.
  p.length = number(o, "length", kPropSize, 0);
  p.width = number(o, "width", kPropSize, 0);
  p.height = number(o, "height", kPropSize, 0);
  p.away = number(o, "away", kPropAway, 0);
  o.rejectUnknownKeys();
  if (p.kind == PropKind::Water || p.kind == PropKind::Pit) {
    if (t.level.family != LevelFamily::Racing)
      o.problem("kind", "water and pits go beside racing roads; stunt levels fail the car below the track");
    // Without a length the two checks below assume 60 m. Water at 100 m then needs a track of at
    // least 160 m and no barriers from 100 to 160 m.
    const float len = p.length > 0 ? p.length : 60;
    if (p.where.distance + len > t.layout.length)
      o.problem("length", fmt::format("runs {:.0f} m past the track end", p.where.distance + len - t.layout.length));
    // Walks the whole stretch in sample steps, because the prop may run over several pieces and a
    // later one may have barriers although the first has none.
    for (float d = p.where.distance; d <= p.where.distance + len; d += kSampleSpacing)
      if (barriersAt(t, d))
        o.problem(fmt::format("a barrier at {:.0f} m keeps the car out of it; open the edge (\"barriers\": false) "
                              "on that piece", d));
  }
  return p;
}

CameraPoint readCameraPoint(ObjectReader& o, const Track& t) {
  CameraPoint c;
  c.where.distance = placementDistance(o, t);
  // The camera stands off the road, so its side is not held to the road's width.
  c.where.side = number(o, "side", kCameraSide, 0);
  c.height = number(o, "height", kCameraHeight, 20);
  // The range is built here because its upper end is this track's length. When absent, the camera
  // looks at the point of the track it is placed beside.
  c.lookAt = number(o, "lookAt", {0, t.layout.length, " m (the track)"}, c.where.distance);
  o.rejectUnknownKeys();
  return c;
}

// ---- whole-track checks ----

// A hand-written track that curls back onto itself would put two roads in one place.
void checkNoOverlap(ObjectReader& root, const TrackLayout& layout) {
  constexpr float kCell = 16;
  constexpr float kMinApart = 60;  // along the track: closer samples are neighbours, not a crossing
  // Packs the two cell numbers into one key, x in the upper half and z in the lower. The mask
  // keeps a negative z from spreading its sign bits into the upper half: x = 20, z = -5 gives
  // cells 1 and -1, stored as 1 and 0xffffffff.
  const auto key = [](float x, float z) {
    return (static_cast<std::int64_t>(std::floor(x / kCell)) << 32) ^
           (static_cast<std::int64_t>(std::floor(z / kCell)) & 0xffffffff);
  };
  // Several samples can share a cell, hence the multimap. The grid spares comparing each sample
  // with all the others, which would grow with the square of the track length.
  std::unordered_multimap<std::int64_t, size_t> grid;
  const auto& s = layout.samples;
  for (size_t i = 0; i < s.size(); ++i) grid.emplace(key(s[i].position.x, s[i].position.z), i);
  // Gives the last piece that starts at or before d. The linear walk costs little, as it runs only
  // to word a problem, and that ends the reading.
  const auto pieceAt = [&](float d) {
    size_t p = 0;
    while (p + 1 < layout.pieceStart.size() && layout.pieceStart[p + 1] <= d) ++p;
    return p;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    // Looks in the sample's own cell and its eight neighbours, since two close samples may lie on
    // either side of a cell border.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dz = -1; dz <= 1; ++dz) {
        const auto range = grid.equal_range(key(s[i].position.x + dx * kCell, s[i].position.z + dz * kCell));
        for (auto it = range.first; it != range.second; ++it) {
          const TrackSample& o = s[it->second];
          // Skips the sample itself, its neighbours and everything before it, so a pair is tested
          // once, from its earlier sample. For a sample at 100 m, those from 160 m on are
          // compared.
          if (o.distance < s[i].distance + kMinApart) continue;
          const float flat = std::hypot(o.position.x - s[i].position.x, o.position.z - s[i].position.z);
          // Roads clash when they are close both on the ground and in height. Two roads 14 m wide
          // need 7 + 7 + 3 = 17 m between their centrelines, unless one passes at least 8 m above
          // the other.
          if (flat < s[i].halfWidth + o.halfWidth + 3 && std::fabs(o.position.y - s[i].position.y) < 8)
            root.problem(fmt::format("pieces[{}]", pieceAt(o.distance)),
                         fmt::format("the road runs into itself here ({:.0f} m meets {:.0f} m, piece {})", o.distance,
                                     s[i].distance, pieceAt(s[i].distance)));
        }
      }
    }
  }
}

void requireAscending(ObjectReader& root, const std::vector<Placement>& list, std::string_view key, float after,
                      float before) {
  // Starts at the spawn and moves on with each entry, so the order must be strictly rising and
  // duplicates fail. With the spawn at 6 m, checkpoints at 200 and 150 m fail on the second one.
  float last = after;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string field = fmt::format("{}[{}]", key, i);
    if (list[i].distance <= last)
      root.problem(field, fmt::format("at {:.0f} m it must come after {:.0f} m (the spawn or the one before)",
                                      list[i].distance, last));
    if (list[i].distance >= before)
      root.problem(field, fmt::format("at {:.0f} m it lies at or past the finish ({:.0f} m)", list[i].distance, before));
    last = list[i].distance;
  }
}

// The level's own fields and its pieces: all the layout needs.
void readRoad(ObjectReader& root, LevelData& level) {
  level.name = root.requireName("name");
  // Must be read before the defaults and the pieces below: the family picks the ranges and
  // fallbacks, and readPiece needs it to allow gaps.
  level.family = *root.requireChoice<LevelFamily>("family", {{"racing", LevelFamily::Racing}, {"stunt", LevelFamily::Stunt}});
  level.setting = *root.requireChoice<LevelSetting>("setting", {{"city", LevelSetting::City},
                                                  {"desert", LevelSetting::Desert},
                                                  {"coast", LevelSetting::Coast},
                                                  {"night", LevelSetting::Night},
                                                  {"sky", LevelSetting::Sky},
                                                  {"sky_sunset", LevelSetting::SkySunset},
                                                  {"sky_night", LevelSetting::SkyNight}});
  const bool stunt = level.family == LevelFamily::Stunt;
  // Sky settings and stunt levels must go together, both ways. The message names the family the
  // setting does belong to: "sky" in a racing level is called a setting of the stunt levels.
  if (isSkySetting(level.setting) != stunt)
    root.problem("setting", fmt::format("'{}' is a setting of the {} levels", root.getString("setting"),
                                        stunt ? "racing" : "stunt"));
  level.width = number(root, "width", kWidth, stunt ? 10.0f : 14.0f);
  level.barriers = root.getBool("barriers", !stunt);
  // Range and fallback both depend on the family: racing roads lie 0 to 20 m up, 0.3 by default,
  // and stunt tracks 30 to 300 m, 80 by default.
  level.elevation = number(root, "elevation", stunt ? kStuntElevation : kRacingElevation, stunt ? 80.0f : 0.3f);
  root.forEachObject("pieces", true, 0,
                     [&](ObjectReader& o, size_t) { level.pieces.push_back(readPiece(o, level.family)); });
  // Later steps need a real road; halfWidthAt, for one, reads the last sample without testing for
  // an empty list.
  if (level.pieces.empty()) root.problem("pieces", "a level needs at least one piece");
  if (level.pieces.size() > kMaxPieces)
    root.problem("pieces", fmt::format("{} pieces; at most {}", level.pieces.size(), kMaxPieces));
  // Summed before the layout is built, so an overlong track is refused before its samples take up
  // memory. Sixteen pieces of 3000 m make 48,000 m and pass; a seventeenth brings 51,000 m and
  // fails.
  float total = 0;
  for (const PieceSpec& p : level.pieces) total += pieceLength(p);
  if (total > kMaxTrackLength)
    root.problem("pieces", fmt::format("the track is {:.0f} m long; at most {:.0f} m", total, kMaxTrackLength));
}

// Everything placed along the laid-out road.
void readPlacements(ObjectReader& root, LevelData& level, const TrackLayout& layout) {
  const Track t{layout, level};
  if (auto spawn = root.object("spawn")) {
    level.spawn = readPlacement(*spawn, t);
  } else {
    level.spawn.distance = 6;
  }
  if (auto finish = root.object("finish")) {
    level.finish = readPlacement(*finish, t);
  } else {
    // The clamp keeps the default from going negative on a track shorter than 30 m; such a track
    // then fails the checks below.
    level.finish.distance = std::max(0.0f, layout.length - 30);
  }
  if (level.finish.distance > layout.length - kRunoutAfterFinish)
    root.problem("finish", fmt::format("at {:.0f} m it leaves no road to stop on (the track ends at {:.0f} m)",
                                       level.finish.distance, layout.length));
  // Also sets the shortest track that works with both defaults: the spawn at 6 m needs a finish at
  // 56 m or later, and so a track of 86 m.
  if (level.finish.distance < level.spawn.distance + 50)
    root.problem("finish", fmt::format("at {:.0f} m it is too close to the spawn point ({:.0f} m)",
                                       level.finish.distance, level.spawn.distance));
  for (const TrackJump& jump : layout.jumps)
    if (level.spawn.distance >= jump.kickerStart && level.spawn.distance <= jump.landing)
      root.problem("spawn", "lies on a jump");

  level.checkpoints = readPlacements(root, "checkpoints", t);
  // Needs the final spawn and finish as its bounds, so both are settled above. Nitro and enablers
  // may stand in any order.
  requireAscending(root, level.checkpoints, "checkpoints", level.spawn.distance, level.finish.distance);
  level.nitro = readPlacements(root, "nitro", t);
  level.enablers = readPlacements(root, "enablers", t);
  root.forEachObject("speedZones", false, 0, [&](ObjectReader& z, size_t) {
    ObjectReader start = requiredObject(z, "start");
    ObjectReader end = requiredObject(z, "end");
    // Braces evaluate from left to right, so problems in the start are found before those in the
    // end.
    const SpeedZone zone{readPlacement(start, t), readPlacement(end, t)};
    z.rejectUnknownKeys();
    if (zone.end.distance <= zone.start.distance) z.problem("end", "must come after the start");
    level.speedZones.push_back(zone);
  });
  root.forEachObject("hurdles", false, 0, [&](ObjectReader& o, size_t) { level.hurdles.push_back(readHurdle(o, t)); });
  root.forEachObject("props", false, 0, [&](ObjectReader& o, size_t) { level.props.push_back(readProp(o, t)); });
  if (auto decor = root.object("decor")) {
    level.decor.density = number(*decor, "density", kDensity, 1);
    // The cast to int for the fallback and back to unsigned is needed because getInt works with
    // int; a seed from the file is held to 0 to 1,000,000.
    level.decor.seed = static_cast<std::uint32_t>(decor->getInt("seed", static_cast<int>(level.decor.seed), kIndex));
    decor->rejectUnknownKeys();
  }
  root.forEachObject("camera", false, 0,
                     [&](ObjectReader& o, size_t) { level.camera.push_back(readCameraPoint(o, t)); });
}

// ---- the look ----

// "#rrggbb"; anything else is a problem.
std::optional<engine::Rgba> colorText(ObjectReader& o, std::string_view key, const std::string& text) {
  // isxdigit is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII text, so the character is made unsigned first.
  const auto hexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), hexDigit)) {
    o.problem(key, fmt::format("'{}' is not a colour written as #rrggbb", text));
    return std::nullopt;
  }
  // The check above leaves exactly six hex digits, so stoul cannot throw and the value fits in 24
  // bits: "#ffd070" becomes 0xffd070.
  return engine::Rgba::hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

std::optional<engine::Rgba> optionalColor(ObjectReader& o, std::string_view key) {
  // An absent colour stays empty rather than getting a default here, so that it can still be told
  // apart from one the level chose.
  if (!o.has(key)) return std::nullopt;
  return colorText(o, key, o.requireString(key).value_or(""));
}

// "look": {"timeOfDay": "night", "scenery": "nightCity", "palette": {...}, "edgeLights": "#ffd070"}:
// every field is optional; what the level leaves out comes from its setting.
void readLook(ObjectReader& root, LevelLook& look) {
  std::optional<ObjectReader> o = root.object("look");
  if (!o) return;
  // requireChoice would report a missing key, so optional choices are asked for only when present;
  // otherwise the field keeps its empty state.
  if (o->has("timeOfDay"))
    look.timeOfDay = o->requireChoice<TimeOfDay>("timeOfDay", {{"day", TimeOfDay::Day},
                                                               {"morning", TimeOfDay::Morning},
                                                               {"sunset", TimeOfDay::Sunset},
                                                               {"night", TimeOfDay::Night}});
  if (o->has("scenery"))
    look.scenery = o->requireChoice<SceneryKind>("scenery", {{"city", SceneryKind::City},
                                                             {"desert", SceneryKind::Desert},
                                                             {"coast", SceneryKind::Coast},
                                                             {"nightCity", SceneryKind::NightCity},
                                                             {"sky", SceneryKind::Sky}});
  look.edgeLights = optionalColor(*o, "edgeLights");
  if (std::optional<ObjectReader> p = o->object("palette")) {
    look.skyZenith = optionalColor(*p, "sky");
    look.skyHorizon = optionalColor(*p, "horizon");
    look.ground = optionalColor(*p, "ground");
    look.road = optionalColor(*p, "road");
    look.roadLines = optionalColor(*p, "roadLines");
    look.roadSides = optionalColor(*p, "roadSides");
    look.barriers = optionalColor(*p, "barriers");
    look.foliage = optionalColor(*p, "foliage");
    const std::vector<std::string> buildings = p->getStringArray("buildings");
    if (buildings.size() > 4) p->problem("buildings", fmt::format("{} colours; at most 4", buildings.size()));
    for (const std::string& b : buildings)
      if (std::optional<engine::Rgba> c = colorText(*p, "buildings", b)) look.buildings.push_back(*c);
    // The text repeats the keys read above, so a new palette field has to be added in both places.
    p->rejectUnknownKeys("sky, horizon, ground, road, roadLines, roadSides, barriers, foliage or buildings");
  }
  o->rejectUnknownKeys("timeOfDay, scenery, palette or edgeLights");
}

// "surfaces": {"grass": {"grip": 0.55, "rollingDrag": 1, "slideFriction": 0}, ...}: each named
// surface may change any of its numbers; the others keep the defaults of surface_table.h.
void readSurfaces(ObjectReader& root, SurfaceTable& table) {
  std::optional<ObjectReader> surfaces = root.object("surfaces");
  if (!surfaces) return;
  for (const SurfaceName& entry : kSurfaceNames) {
    std::optional<ObjectReader> one = surfaces->object(entry.name);
    if (!one) continue;
    // entry.traits is a pointer to a member of SurfaceTable, so one loop serves each named surface
    // and writes straight into the table.
    SurfaceTraits& traits = table.*entry.traits;
    // The current value is the fallback: {"grass": {"grip": 0.55}} changes the grip of grass and
    // leaves its other two numbers alone.
    traits.grip = number(*one, "grip", kSurfaceGrip, traits.grip);
    traits.rollingDrag = number(*one, "rollingDrag", kSurfaceDrag, traits.rollingDrag);
    traits.slideFriction = number(*one, "slideFriction", kSurfaceFriction, traits.slideFriction);
    one->rejectUnknownKeys();
  }
  surfaces->rejectUnknownKeys("asphalt, wood, concrete, grass, sand or barrier");
}

LaidOutLevel readLevel(ObjectReader& root, const std::string& fileName) {
  LevelData level;
  level.file = fileName;
  readRoad(root, level);
  TrackLayout layout = layOutTrack(level);
  // Runs before the placements, so a road that crosses itself is reported ahead of any problem
  // with what stands on it.
  checkNoOverlap(root, layout);
  readPlacements(root, level, layout);
  readSurfaces(root, level.surfaces);
  readLook(root, level.look);
  // Has to stay after all the readers above, or the keys they read would be refused as unknown.
  root.rejectUnknownKeys();
  return {std::move(level), std::move(layout)};
}

Result<LaidOutLevel> read(Result<JsonReader> reader, const std::string& fileName) {
  // A file that could not be opened or parsed passes its error on unchanged; the reader is used
  // only after this test.
  if (!reader) return Result<LaidOutLevel>::failure(reader.error());
  return reader->readUntilFirstProblem([&](ObjectReader& root) { return readLevel(root, fileName); });
}

}  // namespace

Result<SurfaceTable> readMapSurfaces(Result<JsonReader> reader) {
  if (!reader) return Result<SurfaceTable>::failure(reader.error());
  return reader->readUntilFirstProblem([](ObjectReader& root) {
    // Starts from the default traits, so a map file without "surfaces" yields the defaults. Any
    // other root key is a problem here, unlike in a level file.
    SurfaceTable table;
    readSurfaces(root, table);
    root.rejectUnknownKeys();
    return table;
  });
}

Result<SurfaceTable> parseMapSurfaces(std::string_view text, const std::string& fileName) {
  return readMapSurfaces(JsonReader::fromText(text, fileName));
}

Result<SurfaceTable> loadMapSurfaces(const std::filesystem::path& file) {
  return readMapSurfaces(JsonReader::openFile(file));
}

Result<LaidOutLevel> parseLevel(std::string_view text, const std::string& fileName) {
  return read(JsonReader::fromText(text, fileName), fileName);
}

Result<LaidOutLevel> loadLevel(const std::filesystem::path& file) {
  // Only the last part of the path is kept, both as the level's file field and for parsing, so the
  // folder does not end up in the level.
  return read(JsonReader::openFile(file), file.filename().string());
}

std::string levelFileName(LevelFamily family, int index) {
  // Indices count from 0 and file names from 1, padded to two digits: index 0 gives
  // "racing_01.json" and index 9 "racing_10.json". The index is not checked here.
  return fmt::format("{}_{:02}.json", family == LevelFamily::Racing ? "racing" : "stunt", index + 1);
}

}  // namespace scenes::data
