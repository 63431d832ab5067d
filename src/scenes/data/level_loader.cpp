#include "scenes/data/level_loader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/regular_file.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/problem_text.h"
#include "scenes/track/hurdle_objects.h"
#include "scenes/track/jump_math.h"
#include "scenes/track/track_layout.h"

namespace scenes {
namespace {

using nlohmann::json;

// The first problem found; parsing stops there.
struct FieldError {
  std::string field;
  std::string problem;
};

std::string join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string indexed(const std::string& path, size_t i) { return fmt::format("{}[{}]", path, i); }

[[noreturn]] void fail(std::string field, std::string problem) { throw FieldError{std::move(field), std::move(problem)}; }

// nlohmann's messages start with an id in brackets; a level's author needs only what follows.
std::string_view withoutId(std::string_view what) {
  const size_t close = what.find("] ");
  return close == std::string_view::npos ? what : what.substr(close + 2);
}

// ---- reading values ----

void requireObject(const json& j, const std::string& path) {
  if (!j.is_object()) fail(path.empty() ? "(top level)" : path, std::string("must be an object, not ") + j.type_name());
}

const json& requireArray(const json& j, const std::string& path) {
  if (!j.is_array()) fail(path, std::string("must be a list, not ") + j.type_name());
  return j;
}

// A misspelt field would otherwise pass silently as "use the default".
void onlyKnownKeys(const json& obj, const std::string& path, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : obj.items())
    if (std::find(known.begin(), known.end(), key) == known.end()) fail(join(path, key), "unknown field");
}

const json* optional(const json& obj, std::string_view key) {
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

const json& required(const json& obj, std::string_view key, const std::string& path) {
  const json* j = optional(obj, key);
  if (j == nullptr) fail(join(path, key), "missing");
  return *j;
}

float number(const json& j, const std::string& path) {
  if (!j.is_number()) fail(path, std::string("must be a number, not ") + j.type_name());
  const double v = j.get<double>();
  if (!std::isfinite(v)) fail(path, "must be a finite number");
  // Beyond float's range the conversion itself is undefined; no field allows such values.
  if (std::fabs(v) > std::numeric_limits<float>::max()) fail(path, fmt::format("{:g} is far too large", v));
  return static_cast<float>(v);
}

struct Range {
  float min;
  float max;
  const char* unit;
};

float inRange(float v, const std::string& path, Range r) {
  if (v < r.min || v > r.max) {
    if (r.min > 0 && v <= 0) fail(path, fmt::format("must be more than 0, not {:g}", v));
    fail(path, fmt::format("{:g} is outside {:g}..{:g}{}", v, r.min, r.max, r.unit));
  }
  return v;
}

float numberField(const json& obj, std::string_view key, const std::string& path, Range r) {
  return inRange(number(required(obj, key, path), join(path, key)), join(path, key), r);
}

float numberField(const json& obj, std::string_view key, const std::string& path, Range r, float fallback) {
  const json* j = optional(obj, key);
  return j == nullptr ? fallback : inRange(number(*j, join(path, key)), join(path, key), r);
}

int integer(const json& j, const std::string& path) {
  if (!j.is_number_integer()) fail(path, std::string("must be a whole number, not ") + j.type_name());
  // A huge unsigned value would wrap when read as signed, so each sign is read as itself.
  const bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() <= 1'000'000
                                              : j.get<std::int64_t>() >= 0 && j.get<std::int64_t>() <= 1'000'000;
  if (!inRange) fail(path, fmt::format("{} is outside 0..1000000", j.dump()));
  return static_cast<int>(j.get<std::int64_t>());
}

bool flag(const json& j, const std::string& path) {
  if (!j.is_boolean()) fail(path, std::string("must be true or false, not ") + j.type_name());
  return j.get<bool>();
}

std::string text(const json& j, const std::string& path) {
  if (!j.is_string()) fail(path, std::string("must be a string, not ") + j.type_name());
  std::string v = j.get<std::string>();
  if (v.empty()) fail(path, "must not be empty");
  return v;
}

template <class T>
struct Named {
  std::string_view name;
  T value;
};

template <class T, size_t N>
T pick(const json& j, const std::string& path, const std::array<Named<T>, N>& table) {
  const std::string v = text(j, path);
  for (const auto& n : table)
    if (n.name == v) return n.value;
  std::string known;
  for (const auto& n : table) known += (known.empty() ? "" : ", ") + std::string(n.name);
  fail(path, fmt::format("unknown value '{}' (one of: {})", v, known));
}

// ---- names ----

struct SettingEntry {
  std::string_view name;
  LevelSetting setting;
  LevelFamily family;
};
constexpr std::array<SettingEntry, 7> kSettings{{
    {"city", LevelSetting::City, LevelFamily::Racing},
    {"desert", LevelSetting::Desert, LevelFamily::Racing},
    {"coast", LevelSetting::Coast, LevelFamily::Racing},
    {"night", LevelSetting::Night, LevelFamily::Racing},
    {"sky", LevelSetting::Sky, LevelFamily::Stunt},
    {"sky_sunset", LevelSetting::SkySunset, LevelFamily::Stunt},
    {"sky_night", LevelSetting::SkyNight, LevelFamily::Stunt},
}};

constexpr std::array<Named<LevelFamily>, 2> kFamilies{{{"racing", LevelFamily::Racing}, {"stunt", LevelFamily::Stunt}}};

constexpr std::array<Named<PieceType>, 7> kPieceTypes{{
    {"straight", PieceType::Straight},
    {"curve", PieceType::Curve},
    {"banked", PieceType::Banked},
    {"ramp", PieceType::Ramp},
    {"gap", PieceType::Gap},
    {"plank", PieceType::Plank},
    {"platform", PieceType::Platform},
}};

constexpr std::array<Named<HurdleKind>, 2> kHurdleKinds{{{"paddle", HurdleKind::Paddle}, {"bar", HurdleKind::Bar}}};
constexpr std::array<Named<RoadEdge>, 3> kEdges{{{"left", RoadEdge::Left}, {"right", RoadEdge::Right}, {"both", RoadEdge::Both}}};
constexpr std::array<Named<PropKind>, 6> kPropKinds{{
    {"water", PropKind::Water},
    {"pit", PropKind::Pit},
    {"building", PropKind::Building},
    {"tree", PropKind::Tree},
    {"rock", PropKind::Rock},
    {"light", PropKind::Light},
}};

// ---- limits ----

constexpr Range kWidth{6, 30, " m"};
constexpr Range kLength{1, 3000, " m"};
constexpr Range kRadius{10, 5000, " m"};
constexpr Range kTurn{-270, 270, " degrees"};
constexpr Range kBank{1, 40, " degrees"};
constexpr Range kGapSpan{3, 80, " m"};
constexpr Range kKickerAngle{5, 30, " degrees"};
constexpr Range kLipHeight{0, 10, " m"};
constexpr Range kLanding{20, 300, " m"};
constexpr Range kSpeed{20, 400, " km/h"};
constexpr Range kPlankWidth{2.6f, 30, " m"};
constexpr Range kPlatformWidth{4, 80, " m"};
constexpr Range kRacingElevation{0, 20, " m"};
constexpr Range kStuntElevation{30, 300, " m"};
constexpr Range kHurdleSpeed{-30, 30, " degrees per frame"};
constexpr Range kPropSize{0.5f, 600, " m"};
constexpr Range kPropAway{0, 200, " m"};
constexpr Range kCameraHeight{-50, 300, " m"};
constexpr Range kDensity{0, 3, ""};
constexpr float kMaxSlope = 0.3f;         // rise per metre of a ramp
constexpr float kRunoutAfterFinish = 10;  // road the car needs beyond the finish line
// The longest level is about 2 km; the track is sampled every 2 m, so a runaway file (thousands
// of 3 km pieces) would otherwise take gigabytes.
constexpr float kMaxTrackLength = 50'000;

// ---- pieces ----

PieceSpec readPiece(const json& j, const std::string& path, LevelFamily family) {
  requireObject(j, path);
  PieceSpec p;
  p.type = pick(required(j, "type", path), join(path, "type"), kPieceTypes);
  const auto barriers = [&] {
    if (const json* b = optional(j, "barriers")) p.barriers = flag(*b, join(path, "barriers"));
  };
  const auto cap = [&] { p.speed = numberField(j, "speed", path, kSpeed, 0); };
  switch (p.type) {
    case PieceType::Straight:
      onlyKnownKeys(j, path, {"type", "length", "barriers", "speed"});
      p.length = numberField(j, "length", path, kLength);
      break;
    case PieceType::Curve:
    case PieceType::Banked:
      if (p.type == PieceType::Curve) {
        onlyKnownKeys(j, path, {"type", "radius", "angle", "barriers", "speed"});
      } else {
        onlyKnownKeys(j, path, {"type", "radius", "angle", "bank", "barriers", "speed"});
        p.bank = numberField(j, "bank", path, kBank);
      }
      p.radius = numberField(j, "radius", path, kRadius);
      p.angle = numberField(j, "angle", path, kTurn);
      if (std::fabs(p.angle) < 1) fail(join(path, "angle"), "a turn of less than 1 degree; use a straight");
      break;
    case PieceType::Ramp:
      onlyKnownKeys(j, path, {"type", "length", "rise", "barriers", "speed"});
      p.length = numberField(j, "length", path, kLength);
      p.rise = numberField(j, "rise", path, {-200, 200, " m"});
      if (std::fabs(p.rise) < 0.1f) fail(join(path, "rise"), "a ramp must climb or fall; use a straight");
      if (std::fabs(p.rise) > kMaxSlope * p.length)
        fail(join(path, "rise"), fmt::format("{:g} m over {:g} m is too steep (at most {:g} m)", p.rise, p.length,
                                             kMaxSlope * p.length));
      break;
    case PieceType::Gap: {
      onlyKnownKeys(j, path, {"type", "gap", "angle", "height", "landing", "speed", "barriers"});
      if (family != LevelFamily::Stunt) fail(join(path, "type"), "gaps belong to stunt levels");
      p.gap = numberField(j, "gap", path, kGapSpan);
      p.angle = numberField(j, "angle", path, kKickerAngle, 14);
      p.rise = numberField(j, "height", path, kLipHeight, 2);
      p.length = numberField(j, "landing", path, kLanding, 40);
      p.speed = numberField(j, "speed", path, kSpeed, 0);
      barriers();
      if (p.speed > 0) {
        const JumpShape shape = jumpShape(p);
        const LandingWindow w = landingWindow(shape);
        const float lands = landingDistance(shape, p.speed / 3.6f);
        if (lands < w.nearest)
          fail(join(path, "speed"), fmt::format("at {:g} km/h the car comes down {:.1f} m past the lip, short of the "
                                                "landing (needs {:.1f} m)", p.speed, lands, w.nearest));
        if (lands > w.farthest)
          fail(join(path, "speed"), fmt::format("at {:g} km/h the car comes down {:.1f} m past the lip, beyond the "
                                                "landing (at most {:.1f} m)", p.speed, lands, w.farthest));
      }
      return p;
    }
    case PieceType::Plank:
      onlyKnownKeys(j, path, {"type", "length", "width", "speed"});
      p.length = numberField(j, "length", path, kLength);
      p.width = numberField(j, "width", path, kPlankWidth);
      break;
    case PieceType::Platform:
      onlyKnownKeys(j, path, {"type", "length", "width", "barriers", "speed"});
      p.length = numberField(j, "length", path, kLength);
      p.width = numberField(j, "width", path, kPlatformWidth, 0);
      break;
  }
  if (p.type != PieceType::Plank) barriers();
  cap();
  return p;
}

// ---- placements ----

struct Track {
  const TrackLayout& layout;
  const LevelData& level;
};

float halfWidthAt(const Track& t, float distance) {
  const auto& s = t.layout.samples;
  const auto it = std::lower_bound(s.begin(), s.end(), distance,
                                   [](const TrackSample& a, float d) { return a.distance < d; });
  return it == s.end() ? s.back().halfWidth : it->halfWidth;
}

Placement readPlacement(const json& j, const std::string& path, const Track& t,
                        std::initializer_list<std::string_view> extraKeys = {}, bool sideAllowed = true) {
  requireObject(j, path);
  for (const auto& [key, value] : j.items()) {
    const bool placementKey = key == "at" || key == "piece" || key == "offset" || (sideAllowed && key == "side");
    if (!placementKey && std::find(extraKeys.begin(), extraKeys.end(), key) == extraKeys.end())
      fail(join(path, key), "unknown field");
  }
  const json* at = optional(j, "at");
  const json* piece = optional(j, "piece");
  if (at != nullptr && piece != nullptr) fail(path, "give either \"at\" or \"piece\", not both");
  if (at == nullptr && piece == nullptr) fail(path, "needs \"at\" (metres along the track) or \"piece\"");
  Placement out;
  if (at != nullptr) {
    if (optional(j, "offset") != nullptr) fail(join(path, "offset"), "only goes with \"piece\"");
    out.distance = number(*at, join(path, "at"));
    if (out.distance < 0) fail(join(path, "at"), fmt::format("must not be negative, not {:g}", out.distance));
  } else {
    const int index = integer(*piece, join(path, "piece"));
    if (static_cast<size_t>(index) >= t.level.pieces.size())
      fail(join(path, "piece"), fmt::format("there is no piece {} (the track has {})", index, t.level.pieces.size()));
    const float offset = numberField(j, "offset", path, {0, 3000, " m"}, 0);
    const float pieceLen = pieceLength(t.level.pieces[static_cast<size_t>(index)]);
    if (offset > pieceLen)
      fail(join(path, "offset"), fmt::format("{:g} m is past the end of piece {} ({:.0f} m long)", offset, index, pieceLen));
    out.distance = t.layout.pieceStart[static_cast<size_t>(index)] + offset;
  }
  if (out.distance > t.layout.length)
    fail(path, fmt::format("{:.0f} m lies beyond the track end ({:.0f} m)", out.distance, t.layout.length));
  if (sideAllowed) {
    out.side = numberField(j, "side", path, {-100, 100, " m"}, 0);
    const float half = halfWidthAt(t, out.distance);
    if (std::fabs(out.side) > half)
      fail(join(path, "side"), fmt::format("{:g} m is off the road, which is {:g} m wide there", out.side, 2 * half));
  }
  return out;
}

std::vector<Placement> readPlacements(const json& obj, std::string_view key, const Track& t) {
  std::vector<Placement> out;
  const json* list = optional(obj, key);
  if (list == nullptr) return out;
  const std::string path(key);
  requireArray(*list, path);
  for (size_t i = 0; i < list->size(); ++i) out.push_back(readPlacement((*list)[i], indexed(path, i), t));
  return out;
}

bool barriersAt(const Track& t, float distance) {
  for (const RoadPart& r : t.layout.roads)
    if (distance >= r.path.front().distance && distance <= r.path.back().distance) return r.barriers;
  return false;
}

HurdlePlacement readHurdle(const json& j, const std::string& path, const Track& t) {
  HurdlePlacement h;
  h.where = readPlacement(j, path, t, {"kind", "edge", "speed"}, false);
  h.kind = pick(required(j, "kind", path), join(path, "kind"), kHurdleKinds);
  if (const json* e = optional(j, "edge")) h.edge = pick(*e, join(path, "edge"), kEdges);
  h.speed = numberField(j, "speed", path, kHurdleSpeed, h.speed);
  if (hurdleRoom(halfWidthAt(t, h.where.distance)) < kMinHurdleArm)
    fail(path, fmt::format("the road is too narrow here ({:g} m) for a hurdle to leave a lane free",
                           2 * halfWidthAt(t, h.where.distance)));
  return h;
}

PropSpec readProp(const json& j, const std::string& path, const Track& t) {
  PropSpec p;
  p.where = readPlacement(j, path, t, {"kind", "edge", "length", "width", "height", "away"}, false);
  p.kind = pick(required(j, "kind", path), join(path, "kind"), kPropKinds);
  if (const json* e = optional(j, "edge")) p.edge = pick(*e, join(path, "edge"), kEdges);
  p.length = numberField(j, "length", path, kPropSize, 0);
  p.width = numberField(j, "width", path, kPropSize, 0);
  p.height = numberField(j, "height", path, kPropSize, 0);
  p.away = numberField(j, "away", path, kPropAway, 0);
  if (p.kind == PropKind::Water || p.kind == PropKind::Pit) {
    if (t.level.family != LevelFamily::Racing)
      fail(join(path, "kind"), "water and pits go beside racing roads; stunt levels fail the car below the track");
    const float len = p.length > 0 ? p.length : 60;
    if (p.where.distance + len > t.layout.length)
      fail(join(path, "length"), fmt::format("runs {:.0f} m past the track end", p.where.distance + len - t.layout.length));
    for (float d = p.where.distance; d <= p.where.distance + len; d += kSampleSpacing)
      if (barriersAt(t, d))
        fail(path, fmt::format("a barrier at {:.0f} m keeps the car out of it; open the edge (\"barriers\": false) "
                               "on that piece", d));
  }
  return p;
}

CameraPoint readCameraPoint(const json& j, const std::string& path, const Track& t) {
  CameraPoint c;
  // The camera stands off the road, so its side is not held to the road's width.
  c.where = readPlacement(j, path, t, {"height", "lookAt", "side"}, false);
  c.where.side = numberField(j, "side", path, {-500, 500, " m"}, 0);
  c.height = numberField(j, "height", path, kCameraHeight, 20);
  c.lookAt = numberField(j, "lookAt", path, {0, t.layout.length, " m (the track)"}, c.where.distance);
  return c;
}

// ---- whole-track checks ----

// A hand-written track that curls back onto itself would put two roads in one place.
void checkNoOverlap(const TrackLayout& layout) {
  constexpr float kCell = 16;
  constexpr float kMinApart = 60;  // along the track: closer samples are neighbours, not a crossing
  const auto key = [](float x, float z) {
    return (static_cast<std::int64_t>(std::floor(x / kCell)) << 32) ^ (static_cast<std::int64_t>(std::floor(z / kCell)) & 0xffffffff);
  };
  std::unordered_multimap<std::int64_t, size_t> grid;
  const auto& s = layout.samples;
  for (size_t i = 0; i < s.size(); ++i) grid.emplace(key(s[i].position.x, s[i].position.z), i);
  const auto pieceAt = [&](float d) {
    size_t p = 0;
    while (p + 1 < layout.pieceStart.size() && layout.pieceStart[p + 1] <= d) ++p;
    return p;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dz = -1; dz <= 1; ++dz) {
        const auto range = grid.equal_range(key(s[i].position.x + dx * kCell, s[i].position.z + dz * kCell));
        for (auto it = range.first; it != range.second; ++it) {
          const TrackSample& o = s[it->second];
          if (o.distance < s[i].distance + kMinApart) continue;
          const float flat = std::hypot(o.position.x - s[i].position.x, o.position.z - s[i].position.z);
          if (flat < s[i].halfWidth + o.halfWidth + 3 && std::fabs(o.position.y - s[i].position.y) < 8)
            fail(indexed("pieces", pieceAt(o.distance)),
                 fmt::format("the road runs into itself here ({:.0f} m meets {:.0f} m, piece {})", o.distance,
                             s[i].distance, pieceAt(s[i].distance)));
        }
      }
    }
  }
}

void requireAscending(const std::vector<Placement>& list, const std::string& path, float after, float before) {
  float last = after;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].distance <= last)
      fail(indexed(path, i), fmt::format("at {:.0f} m it must come after {:.0f} m (the spawn or the one before)",
                                         list[i].distance, last));
    if (list[i].distance >= before)
      fail(indexed(path, i), fmt::format("at {:.0f} m it lies at or past the finish ({:.0f} m)", list[i].distance, before));
    last = list[i].distance;
  }
}

LevelData readLevel(const json& root, std::string_view fileName) {
  requireObject(root, "");
  onlyKnownKeys(root, "", {"name", "family", "setting", "width", "barriers", "elevation", "pieces", "spawn",
                           "checkpoints", "nitro", "finish", "speedZones", "enablers", "hurdles", "props", "decor",
                           "camera"});
  LevelData level;
  level.file = std::string(fileName);
  level.name = text(required(root, "name", ""), "name");
  level.family = pick(required(root, "family", ""), "family", kFamilies);
  {
    const std::string name = text(required(root, "setting", ""), "setting");
    const auto it = std::find_if(kSettings.begin(), kSettings.end(), [&](const SettingEntry& e) { return e.name == name; });
    if (it == kSettings.end()) {
      std::string known;
      for (const auto& e : kSettings) known += (known.empty() ? "" : ", ") + std::string(e.name);
      fail("setting", fmt::format("unknown value '{}' (one of: {})", name, known));
    }
    if (it->family != level.family)
      fail("setting", fmt::format("'{}' is a setting of the {} levels", name, it->family == LevelFamily::Racing ? "racing" : "stunt"));
    level.setting = it->setting;
  }
  const bool stunt = level.family == LevelFamily::Stunt;
  level.width = numberField(root, "width", "", kWidth, stunt ? 10.0f : 14.0f);
  level.barriers = optional(root, "barriers") != nullptr ? flag(root["barriers"], "barriers") : !stunt;
  level.elevation = numberField(root, "elevation", "", stunt ? kStuntElevation : kRacingElevation, stunt ? 80.0f : 0.3f);

  const json& pieces = requireArray(required(root, "pieces", ""), "pieces");
  if (pieces.empty()) fail("pieces", "a level needs at least one piece");
  for (size_t i = 0; i < pieces.size(); ++i) level.pieces.push_back(readPiece(pieces[i], indexed("pieces", i), level.family));
  float total = 0;
  for (const PieceSpec& p : level.pieces) total += pieceLength(p);
  if (total > kMaxTrackLength)
    fail("pieces", fmt::format("the track is {:.0f} m long; at most {:.0f} m", total, kMaxTrackLength));

  const TrackLayout layout = layOutTrack(level);
  checkNoOverlap(layout);
  const Track t{layout, level};

  level.spawn = optional(root, "spawn") ? readPlacement(root["spawn"], "spawn", t) : Placement{6, 0};
  if (optional(root, "finish") != nullptr) {
    level.finish = readPlacement(root["finish"], "finish", t);
  } else {
    level.finish.distance = std::max(0.0f, layout.length - 30);
  }
  if (level.finish.distance > layout.length - kRunoutAfterFinish)
    fail("finish", fmt::format("at {:.0f} m it leaves no road to stop on (the track ends at {:.0f} m)",
                               level.finish.distance, layout.length));
  if (level.finish.distance < level.spawn.distance + 50)
    fail("finish", fmt::format("at {:.0f} m it is too close to the spawn point ({:.0f} m)", level.finish.distance,
                               level.spawn.distance));
  for (const TrackJump& jump : layout.jumps)
    if (level.spawn.distance >= jump.kickerStart && level.spawn.distance <= jump.landing)
      fail("spawn", "lies on a jump");

  level.checkpoints = readPlacements(root, "checkpoints", t);
  requireAscending(level.checkpoints, "checkpoints", level.spawn.distance, level.finish.distance);
  level.nitro = readPlacements(root, "nitro", t);
  level.enablers = readPlacements(root, "enablers", t);

  if (const json* zones = optional(root, "speedZones")) {
    requireArray(*zones, "speedZones");
    for (size_t i = 0; i < zones->size(); ++i) {
      const std::string path = indexed("speedZones", i);
      const json& z = (*zones)[i];
      requireObject(z, path);
      onlyKnownKeys(z, path, {"start", "end"});
      SpeedZone zone{readPlacement(required(z, "start", path), join(path, "start"), t),
                     readPlacement(required(z, "end", path), join(path, "end"), t)};
      if (zone.end.distance <= zone.start.distance) fail(join(path, "end"), "must come after the start");
      level.speedZones.push_back(zone);
    }
  }
  if (const json* hurdles = optional(root, "hurdles")) {
    requireArray(*hurdles, "hurdles");
    for (size_t i = 0; i < hurdles->size(); ++i) level.hurdles.push_back(readHurdle((*hurdles)[i], indexed("hurdles", i), t));
  }
  if (const json* props = optional(root, "props")) {
    requireArray(*props, "props");
    for (size_t i = 0; i < props->size(); ++i) level.props.push_back(readProp((*props)[i], indexed("props", i), t));
  }
  if (const json* decor = optional(root, "decor")) {
    requireObject(*decor, "decor");
    onlyKnownKeys(*decor, "decor", {"density", "seed"});
    level.decor.density = numberField(*decor, "density", "decor", kDensity, 1);
    if (const json* seed = optional(*decor, "seed")) level.decor.seed = static_cast<std::uint32_t>(integer(*seed, "decor.seed"));
  }
  if (const json* camera = optional(root, "camera")) {
    requireArray(*camera, "camera");
    for (size_t i = 0; i < camera->size(); ++i) level.camera.push_back(readCameraPoint((*camera)[i], indexed("camera", i), t));
  }
  return level;
}

}  // namespace

LevelResult parseLevel(std::string_view text, std::string_view fileName) {
  LevelResult out;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
    out.error = data::oneLine(fmt::format("{}: (file): not valid JSON: {}", fileName, withoutId(e.what())));
    return out;
  }
  try {
    out.level = readLevel(root, fileName);
  } catch (const FieldError& e) {
    out.level = {};
    out.error = data::oneLine(fmt::format("{}: {}: {}", fileName, e.field, e.problem));
  } catch (const json::exception& e) {
    out.level = {};
    out.error = data::oneLine(fmt::format("{}: (file): {}", fileName, withoutId(e.what())));
  }
  return out;
}

LevelResult loadLevel(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> text = engine::readRegularFile(file, data::kMaxDataFileBytes, problem);
  if (!text) {
    LevelResult out;
    out.error = data::oneLine(fmt::format("{}: (file): {}", file.string(), problem));
    return out;
  }
  return parseLevel(*text, file.filename().string());
}

std::string levelFileName(LevelFamily family, int index) {
  return fmt::format("{}_{:02}.json", family == LevelFamily::Racing ? "racing" : "stunt", index + 1);
}

std::string_view settingName(LevelSetting setting) {
  for (const auto& e : kSettings)
    if (e.setting == setting) return e.name;
  return "?";
}

}  // namespace scenes
