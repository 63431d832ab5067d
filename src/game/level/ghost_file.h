#pragma once
// The saved form of a level's best run (its ghost), little-endian:
//   magic "SKGH" | format version u32 | level hash u64 | finish seconds f32 | sample interval f32 |
//   sample count u32 | per sample: position x y z, rotation x y z w (f32 each)
//   | split count u32 | per checkpoint passed: the level's time there (f32)      (version 2 on)
// The level hash is the hash of the level's data file: a ghost recorded on another version of the
// level is refused, as is one of another format version, one cut short, and one whose numbers lie
// far outside any level (they would replay as "not a number"). Version 1 files still read, as
// runs without splits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pose_track.h"
#include "game/level/star_rating.h"

namespace game {

inline constexpr std::uint32_t kGhostFormatVersion = 2;
inline constexpr std::uint32_t kGhostFirstVersionWithSplits = 2;
// No real run finishes sooner: a faster finish is taken for a shortcut (it earns no stars), and a
// ghost that fast would never be beaten. The same ten seconds as the first star threshold.
inline constexpr float kGhostShortestFinishSeconds = kStarThresholds[1].from;
// 24 hours at 10 samples a second; a larger count is a broken file.
inline constexpr std::uint32_t kGhostMaxSamples = 864000;
// Far more checkpoints than any level has.
inline constexpr std::uint32_t kGhostMaxSplits = 1000;

struct GhostRun {
  float finishSeconds = 0;  // the level's finish time of the run
  engine::PoseTrack track;
  std::vector<float> splits;  // the level's timer at each checkpoint passed, in order
};

std::string encodeGhost(const GhostRun& run, std::uint64_t levelHash);

// The run, or nullopt with problem set ("too short for its header", "format version 3, expected 1 to 2",
// "finish time 0 s is below the shortest possible 10 s",
// "recorded on another version of the level", "cut short: 40 of 120 samples", ...).
std::optional<GhostRun> decodeGhost(std::string_view bytes, std::uint64_t levelHash, std::string& problem);

}  // namespace game
