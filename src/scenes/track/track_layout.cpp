/*
 * Walks the pieces in order, carrying a level frame and a running distance from one to the next.
 * Each ordinary piece is made as a local path, placed at that frame and sampled into the
 * centreline; a gap becomes a kicker, an airborne span without road, and a landing deck. The
 * pieces must be taken in sequence, since each start depends on the end before it. Shapes come
 * from sweep_path, apart from the exact slopes a kicker sets for itself.
 */
#include "scenes/track/track_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scenes {

using engine::Vec3;

namespace {

constexpr int kKickerSteps = 12;

// The kicker is an arc in the vertical plane: level where it starts, at its angle at the lip.
Path kickerPath(const JumpShape& j) {
  // An arc of radius r rises r(1 - cos a), so the lip height fixes the radius: a 2 m lip at 60
  // degrees gives 2 / 0.5 = 4 m. The angle can't be 0, which would divide by zero.
  const float a = j.angleDegrees * engine::kDegToRad;
  const float radius = j.lipHeight / (1 - std::cos(a));
  std::vector<Vec3> points;
  for (int i = 0; i <= kKickerSteps; ++i) {
    const float t = a * static_cast<float>(i) / kKickerSteps;
    points.push_back({0, radius * (1 - std::cos(t)), radius * std::sin(t)});
  }
  Path p = pathThroughPoints(points);
  // The chord rule leaves the end frames half a step short of the arc's true slope.
  for (size_t i = 0; i < p.size(); ++i) {
    const float t = a * static_cast<float>(i) / kKickerSteps;
    p[i].forward = {0, std::sin(t), std::cos(t)};
    p[i].up = {0, std::cos(t), -std::sin(t)};
    p[i].right = {1, 0, 0};
  }
  return p;
}

// Arc length, radius times angle: about 4.19 m for a 2 m lip at 60 degrees.
float kickerLength(const JumpShape& j) {
  const float a = j.angleDegrees * engine::kDegToRad;
  return j.lipHeight / (1 - std::cos(a)) * a;
}

// How far the lip lies ahead of the kicker's start, measured level: about 3.46 m for that same
// lip.
float kickerRun(const JumpShape& j) {
  const float a = j.angleDegrees * engine::kDegToRad;
  return j.lipHeight / (1 - std::cos(a)) * std::sin(a);
}

// One step per 20 m begun, so 50 m gives 3.
int straightSteps(float length) { return std::max(1, static_cast<int>(std::ceil(length / 20.0f))); }

// Local path of an ordinary piece, starting at the origin heading +Z.
Path piecePath(const PieceSpec& p) {
  switch (p.type) {
    case PieceType::Straight:
    case PieceType::Plank:
    case PieceType::Platform:
      return straightPath(p.length, straightSteps(p.length));
    case PieceType::Curve:
      return arcPath(p.radius, p.angle);
    case PieceType::Banked:
      // Steps of 3 degrees rather than 5, since the roll changes along the turn as well as the
      // heading.
      return arcPath(p.radius, p.angle, p.bank,
                             std::max(4, static_cast<int>(std::ceil(std::fabs(p.angle) / 3.0f))));
    case PieceType::Ramp:
      return slopePath(p.length, p.rise, std::max(8, static_cast<int>(std::ceil(p.length / 4.0f))));
    // Gaps have no single path; both callers deal with them before coming here.
    case PieceType::Gap:
      break;
  }
  return {};
}

RoadKind kindOf(PieceType t) {
  switch (t) {
    case PieceType::Plank: return RoadKind::Plank;
    case PieceType::Platform: return RoadKind::Platform;
    default: return RoadKind::Road;
  }
}

// Local distances start at 0, so adding the start makes them count from the beginning of the
// track.
Path placed(const Path& local, const engine::Mat4& at, float startDistance) {
  Path p = transformPath(local, at);
  for (PathFrame& f : p) f.distance += startDistance;
  return p;
}

// The frame with the same heading but level: the start of the next piece after a gap or slope
// keeps the road flat across.
PathFrame levelled(PathFrame f) {
  // Dropping the vertical part keeps the heading. A frame pointing straight up has none left and
  // falls back to +Z. Position and distance pass through unchanged.
  Vec3 fwd{f.forward.x, 0, f.forward.z};
  fwd = engine::normalize(fwd);
  if (engine::length(fwd) < 1e-6f) fwd = Vec3::forward();
  f.forward = fwd;
  f.up = Vec3::up();
  f.right = engine::cross(Vec3::up(), fwd);
  return f;
}

TrackSample sampleOf(const PathFrame& f, float halfWidth, bool road, bool plank, float cap) {
  TrackSample s;
  s.position = f.position;
  s.forward = f.forward;
  s.right = f.right;
  s.up = f.up;
  s.distance = f.distance;
  s.halfWidth = halfWidth;
  s.road = road;
  s.plank = plank;
  s.speedCap = cap;
  return s;
}

// The axes are blended one by one and rescaled, which suits neighbouring frames that differ
// little.
PathFrame blend(const PathFrame& a, const PathFrame& b, float t) {
  PathFrame f;
  f.position = engine::lerp(a.position, b.position, t);
  f.forward = engine::normalize(engine::lerp(a.forward, b.forward, t));
  f.right = engine::normalize(engine::lerp(a.right, b.right, t));
  f.up = engine::normalize(engine::lerp(a.up, b.up, t));
  f.distance = engine::lerpf(a.distance, b.distance, t);
  return f;
}

// Samples along a path every kSampleSpacing or closer, skipping a first frame the previous part
// already gave.
void sampleAlong(const Path& path, float halfWidth, bool road, bool plank, float cap, std::vector<TrackSample>& out) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (i > 0) {
      const float span = path[i].distance - path[i - 1].distance;
      // A 5 m span gives ceil(5 / 2) = 3 cuts: two blended samples about 1.67 m apart, then the
      // frame itself below.
      const int cuts = static_cast<int>(std::ceil(span / kSampleSpacing));
      for (int c = 1; c < cuts; ++c)
        out.push_back(sampleOf(blend(path[i - 1], path[i], static_cast<float>(c) / static_cast<float>(cuts)),
                               halfWidth, road, plank, cap));
    }
    // Where two parts meet, the sample already there stands, with the width and flags of the
    // earlier part. Distances in the centreline therefore always increase.
    if (!out.empty() && path[i].distance <= out.back().distance + 1e-4f) continue;
    out.push_back(sampleOf(path[i], halfWidth, road, plank, cap));
  }
}

}  // namespace

// In a gap piece, rise is the height of the lip and length is that of the landing deck.
JumpShape jumpShape(const PieceSpec& p) { return {p.angle, p.rise, p.gap, p.length}; }

float pieceLength(const PieceSpec& p) {
  if (p.type == PieceType::Gap) {
    const JumpShape j = jumpShape(p);
    // The deck lies lower than the lip by the lip's height, so the span is the straight line
    // between them: a gap of 12 with a lip of 5 counts 13.
    return kickerLength(j) + std::hypot(j.gap, j.lipHeight) + j.landingLength;
  }
  return pathLength(piecePath(p));
}

TrackLayout layOutTrack(const LevelData& level) {
  TrackLayout out;
  PathFrame at;
  at.position = {0, level.elevation, 0};
  float distance = 0;
  for (size_t i = 0; i < level.pieces.size(); ++i) {
    const PieceSpec& p = level.pieces[i];
    const int index = static_cast<int>(i);
    out.pieceStart.push_back(distance);
    const float width = p.width > 0 ? p.width : level.width;
    // Planks never get barriers; elsewhere the piece's own choice beats the level's.
    const bool barriers = p.type != PieceType::Plank && p.barriers.value_or(level.barriers);
    // Converts km/h to m/s, so 90 becomes 25, and 0 means no cap. A gap's speed is left out here
    // because it sets the jump speed instead.
    const float cap = p.type != PieceType::Gap && p.speed > 0 ? p.speed / 3.6f : 0.0f;
    if (p.type != PieceType::Gap) {
      RoadPart part{index, kindOf(p.type), placed(piecePath(p), frameMatrix(at), distance), width, barriers,
                    p.type == PieceType::Banked ? p.bank : 0.0f};
      sampleAlong(part.path, width * 0.5f, true, p.type == PieceType::Plank, cap, out.samples);
      // Assigned, not added: the placed path's distances already include the start.
      distance = pathLength(part.path);
      // A slope's last frame can still tilt a little, as its direction comes from a chord.
      // Levelling it here stops that tilt from building up over the pieces that follow.
      at = levelled(part.path.back());
      at.distance = 0;
      out.roads.push_back(std::move(part));
      continue;
    }
    // A gap: the kicker rises from here to its lip, the deck lies `gap` ahead of the lip at the
    // height the kicker started from.
    const JumpShape j = jumpShape(p);
    const engine::Mat4 m = frameMatrix(at);
    RoadPart kick{index, RoadKind::Kicker, placed(kickerPath(j), m, distance), width, false, 0};
    const PathFrame lip = kick.path.back();
    PathFrame deckStart = at;
    // Local height 0 puts the deck level with the kicker's foot, and the frame copied from there
    // gives it the same heading.
    deckStart.position = m.transformPoint({0, 0, kickerRun(j) + j.gap});
    deckStart.distance = lip.distance + engine::distance(lip.position, deckStart.position);
    TrackJump jump;
    jump.kickerStart = distance;
    jump.lip = lip.distance;
    jump.landing = deckStart.distance;
    jump.landingEnd = deckStart.distance + j.landingLength;
    jump.speed = p.speed > 0 ? p.speed / 3.6f : defaultJumpSpeed(j);
    out.jumps.push_back(jump);
    sampleAlong(kick.path, width * 0.5f, true, false, 0, out.samples);
    // The span starts from a levelled lip, so airborne samples don't inherit the kicker's tilt.
    // Their positions run straight from lip to deck, not along a car's flight, and they are marked
    // as not road.
    Path span{levelled(lip), deckStart};
    span.front().position = lip.position;
    span.front().distance = lip.distance;
    sampleAlong(span, width * 0.5f, false, false, 0, out.samples);
    out.roads.push_back(std::move(kick));

    Path deck = straightPath(j.landingLength, straightSteps(j.landingLength));
    RoadPart land{index, RoadKind::Landing, placed(deck, frameMatrix(deckStart), deckStart.distance), width,
                  barriers, 0};
    sampleAlong(land.path, width * 0.5f, true, false, 0, out.samples);
    distance = pathLength(land.path);
    // No levelling is needed, as a straight deck placed on a level frame ends level.
    at = land.path.back();
    at.distance = 0;
    out.roads.push_back(std::move(land));
  }
  out.length = distance;
  return out;
}

LaidOutLevel layOutLevel(LevelData level) {
  // The layout is made first, because the return moves the level away.
  TrackLayout layout = layOutTrack(level);
  return {std::move(level), std::move(layout)};
}

}  // namespace scenes
