#pragma once
// Paths for extruding track pieces: a list of frames (position and orientation) with the distance
// travelled so far. Every path maker starts at the origin heading along +Z with +Y up, so a track
// builder chains pieces by placing the next one at frameMatrix(previous.back()).
#include <vector>

#include "engine/core/math.h"

namespace scenes {

struct PathFrame {
  engine::Vec3 position{};
  engine::Vec3 forward{0, 0, 1};
  engine::Vec3 right{1, 0, 0};
  engine::Vec3 up{0, 1, 0};
  float distance = 0;  // along the path from its first frame, in metres
};

using Path = std::vector<PathFrame>;

// The frame as a matrix: columns right, up, forward, position (local +Z is the path direction).
engine::Mat4 frameMatrix(const PathFrame& frame);

// Length of the path (the distance of its last frame); 0 when empty.
float pathLength(const Path& path);

Path straightPath(float length, int steps = 1);

// A level arc of the given radius; positive angles turn right (towards +X), negative turn left.
// With a bank angle the road rolls towards the inside of the turn, easing in from flat at the
// start to the full bank halfway and back to flat at the end, so it meets straights seamlessly.
// steps = 0 picks about one step per 5 degrees.
Path arcPath(float radius, float angleDegrees, float bankDegrees = 0, int steps = 0);

// A straight run that climbs (or, with a negative rise, falls) by `rise` along `length`, easing
// in and out so both ends are level.
Path slopePath(float length, float rise, int steps = 16);

// Frames through the given points: forward follows the polyline, up stays as close to worldUp as
// the direction allows, rolled by bankDegrees[i] where given (positive raises the right edge;
// missing entries mean 0).
Path pathThroughPoints(const std::vector<engine::Vec3>& points, const std::vector<float>& bankDegrees = {},
                       engine::Vec3 worldUp = engine::Vec3::up());

// Every frame moved by the transform (rigid transforms only).
Path transformPath(const Path& path, const engine::Mat4& transform);

}  // namespace scenes
