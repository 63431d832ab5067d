/*
 * Turns a run into the bytes of a ghost file and back. The encoder appends the fields in one fixed
 * order through small put helpers, and the decoder reads them back through matching get helpers at
 * offsets worked out from that order, so the two sides must change together. The get helpers check
 * no bounds: the decoder proves that the bytes exist before it reads them. It stops at the first
 * bad value, leaving the reason in problem and returning no run.
 */
#include "game/level/ghost_file.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace game {
namespace {

constexpr char kMagic[4] = {'S', 'K', 'G', 'H'};
// 28 bytes: magic at 0, version at 4, hash at 8, finish at 16, interval at 20, sample count at 24.
// The decoder uses these offsets as plain numbers, so a new header field moves them too.
constexpr std::size_t kHeaderBytes = 4 + 4 + 8 + 4 + 4 + 4;
constexpr std::size_t kSampleBytes = 7 * 4;
// Bounds far beyond any level or recording, so that only a damaged file meets them: past them
// the replay's sums overflow and the ghost car would be placed at "not a number".
constexpr float kMaxInterval = 10;          // seconds between samples (the recorder takes 0.1)
constexpr float kMaxFinish = 24 * 3600;     // seconds
constexpr float kMaxCoordinate = 1e6f;      // metres from the origin
constexpr float kMaxRotationPart = 1e3f;    // a saved rotation is normalised: each part within 1

// Shifting out the low byte first gives the same file whatever the machine's byte order:
// 0x01020304 is written as 04 03 02 01.
void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}
void putU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}
void putF32(std::string& out, float f) {
  std::uint32_t v = 0;
  // Copies the bit pattern instead of converting the value: 1.0f goes out as 0x3f800000, not as 1.
  std::memcpy(&v, &f, 4);
  putU32(out, v);
}

std::uint32_t getU32(std::string_view in, std::size_t at) {
  std::uint32_t v = 0;
  // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}
std::uint64_t getU64(std::string_view in, std::size_t at) {
  std::uint64_t v = 0;
  // Each byte is widened to 64 bits before the shift, since shifts here reach 56 and would not fit
  // an int.
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}
float getF32(std::string_view in, std::size_t at) {
  const std::uint32_t v = getU32(in, at);
  float f = 0;
  std::memcpy(&f, &v, 4);
  return f;
}

// Reads the split count at `at` and the times after it into run. On false some splits may already
// have been added, so the caller must drop the run.
bool decodeSplits(std::string_view in, std::size_t at, GhostRun& run, std::string& problem) {
  if (in.size() < at + 4) {
    problem = "cut short: no split count";
    return false;
  }
  const std::uint32_t count = getU32(in, at);
  // Checked before the count is used for a size: at most 1000 splits means at most 4000 bytes to
  // ask for below.
  if (count > kGhostMaxSplits) {
    problem = "bad split count " + std::to_string(count);
    return false;
  }
  if (in.size() < at + 4 + std::size_t{count} * 4) {
    problem = "cut short: splits missing";
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const float split = getF32(in, at + 4 + std::size_t{i} * 4);
    // The finite test is needed beside the sign test, because "not a number" compares false with 0
    // and would pass.
    if (!std::isfinite(split) || split < 0) {
      problem = "split " + std::to_string(i) + " is not a time";
      return false;
    }
    run.splits.push_back(split);
  }
  return true;
}

}  // namespace

// The size is 28 + 28 per sample + 4 + 4 per split: 120 samples and 3 splits make 3404 bytes.
std::string encodeGhost(const GhostRun& run, std::uint64_t hash) {
  const engine::PoseTrack& track = run.track;
  std::string out(kMagic, 4);
  putU32(out, kGhostFormatVersion);
  putU64(out, hash);
  putF32(out, run.finishSeconds);
  putF32(out, track.interval());
  putU32(out, static_cast<std::uint32_t>(track.samples().size()));
  for (const engine::Pose& p : track.samples())
    for (const float f : {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y, p.rotation.z,
                          p.rotation.w})
      putF32(out, f);
  putU32(out, static_cast<std::uint32_t>(run.splits.size()));
  for (const float split : run.splits) putF32(out, split);
  return out;
}

std::optional<GhostRun> decodeGhost(std::string_view in, std::uint64_t hash, std::string& problem) {
  // Must come first: it covers the fixed-offset reads below and keeps the subtraction for `have`
  // from wrapping below zero.
  if (in.size() < kHeaderBytes) {
    problem = "too short for its header (" + std::to_string(in.size()) + " bytes)";
    return std::nullopt;
  }
  if (std::memcmp(in.data(), kMagic, 4) != 0) {
    problem = "not a ghost file (wrong magic)";
    return std::nullopt;
  }
  const std::uint32_t version = getU32(in, 4);
  if (version < 1 || version > kGhostFormatVersion) {
    problem = "format version " + std::to_string(version) + ", expected 1 to " + std::to_string(kGhostFormatVersion);
    return std::nullopt;
  }
  if (getU64(in, 8) != hash) {
    problem = "recorded on another version of the level";
    return std::nullopt;
  }
  const float finish = getF32(in, 16);
  if (!std::isfinite(finish) || finish > kMaxFinish) {
    problem = "bad finish time";
    return std::nullopt;
  }
  if (finish < kGhostShortestFinishSeconds) {
    problem = fmt::format("finish time {} s is below the shortest possible {} s", finish, kGhostShortestFinishSeconds);
    return std::nullopt;
  }
  const float interval = getF32(in, 20);
  if (!std::isfinite(interval) || !(interval > 0) || interval > kMaxInterval) {
    problem = "bad sample interval";
    return std::nullopt;
  }
  const std::uint32_t count = getU32(in, 24);
  if (count == 0 || count > kGhostMaxSamples) {
    problem = "bad sample count " + std::to_string(count);
    return std::nullopt;
  }
  // Dividing rounds down to whole samples: 100 bytes after the header hold 3, and the 16 left over
  // do not count as a fourth.
  const std::size_t have = (in.size() - kHeaderBytes) / kSampleBytes;
  if (have < count) {
    problem = "cut short: " + std::to_string(have) + " of " + std::to_string(count) + " samples";
    return std::nullopt;
  }
  GhostRun run;
  run.finishSeconds = finish;
  engine::PoseTrack track(interval);
  for (std::uint32_t s = 0; s < count; ++s) {
    const std::size_t at = kHeaderBytes + s * kSampleBytes;
    float v[7];
    for (int i = 0; i < 7; ++i) {
      v[i] = getF32(in, at + static_cast<std::size_t>(i) * 4);
      if (!std::isfinite(v[i])) {
        problem = "sample " + std::to_string(s) + " is not a number";
        return std::nullopt;
      }
      // Parts 0 to 2 are the position and 3 to 6 the rotation, each with its own bound.
      if (std::fabs(v[i]) > (i < 3 ? kMaxCoordinate : kMaxRotationPart)) {
        problem = "sample " + std::to_string(s) + " is out of range";
        return std::nullopt;
      }
    }
    // Rotation parts up to 1000 pass the check above, so the rotation is scaled back to unit
    // length before it is stored.
    track.add(engine::Pose{engine::Vec3{v[0], v[1], v[2]}, engine::Quat{v[3], v[4], v[5], v[6]}.normalized()});
  }
  run.track = std::move(track);
  // The splits begin right after the last sample. A version 1 file ends there, so its run keeps an
  // empty list.
  if (version >= kGhostFirstVersionWithSplits && !decodeSplits(in, kHeaderBytes + count * kSampleBytes, run, problem))
    return std::nullopt;
  return run;
}

}  // namespace game
