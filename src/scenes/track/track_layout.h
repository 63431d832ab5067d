#pragma once
// Chains a level's pieces into road in world space: each piece starts where the previous one
// ends, facing the way it faced. Gives the road parts to build (with their paths, widths and
// barriers), the sampled centreline and the jumps. Pure geometry: no objects, no meshes, so the
// loader uses it to check placements and gaps before anything is built.
#include <vector>

#include "scenes/track/jump_math.h"
#include "scenes/track/level_data.h"
#include "scenes/track/sweep_path.h"
#include "scenes/track/track_path.h"

namespace scenes {

enum class RoadKind { Road, Plank, Platform, Kicker, Landing };

struct RoadPart {
  int piece = 0;  // index into LevelData::pieces
  RoadKind kind = RoadKind::Road;
  Path path;  // world frames; distances count from the track start
  float width = 12;
  bool barriers = true;
  float bank = 0;  // banked turns lean their surface (for the look of the kerbs)
};

struct TrackLayout {
  std::vector<RoadPart> roads;
  std::vector<TrackSample> samples;
  std::vector<TrackJump> jumps;
  std::vector<float> pieceStart;  // where each piece begins along the track
  float length = 0;
};

// Spacing of the centreline samples, metres.
inline constexpr float kSampleSpacing = 2.0f;

JumpShape jumpShape(const PieceSpec& gapPiece);

// Length along the track of one piece (a gap counts kicker, span and landing).
float pieceLength(const PieceSpec& piece);

TrackLayout layOutTrack(const LevelData& level);

// A level with its road laid out: the loader lays it out to check it, and the track builder
// builds from the same layout.
struct LaidOutLevel {
  LevelData data;
  TrackLayout layout;
};

LaidOutLevel layOutLevel(LevelData level);

}  // namespace scenes
