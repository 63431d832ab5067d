// The ghost-file decoder on any bytes: no crash, a refusal always says why, and an accepted ghost
// is a usable track that encodes to a file decoding to the same run.
#include <cmath>
#include <string>

#include "fuzz_check.h"
#include "game/level/ghost_file.h"

namespace {

// The level hash is taken from the file itself, so the fuzzer reaches past the hash check; an
// input of odd length is read for another level instead, which must always be refused.
std::uint64_t levelHashFor(std::string_view bytes) {
  std::uint64_t hash = 0;
  for (std::size_t i = 0; i < 8 && 8 + i < bytes.size(); ++i)
    hash |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[8 + i])) << (8 * i);
  return bytes.size() % 2 == 1 ? ~hash : hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::asText(data, size);
  const std::uint64_t hash = levelHashFor(bytes);
  std::string problem;
  const std::optional<game::GhostRun> run = game::decodeGhost(bytes, hash, problem);
  if (!run) {
    fuzz::check(!problem.empty(), "a refused ghost gives no reason");
    return 0;
  }
  fuzz::check(size % 2 == 0 || size < 16, "a ghost of another level was accepted");
  const engine::PoseTrack& track = run->track;
  fuzz::check(std::isfinite(run->finishSeconds) && run->finishSeconds >= 0, "a bad finish time was accepted");
  fuzz::check(!track.empty() && track.samples().size() <= game::kGhostMaxSamples, "a bad sample count was accepted");
  fuzz::check(track.interval() > 0 && std::isfinite(track.duration()), "a bad sample interval was accepted");
  for (const float t : {-1.0f, 0.0f, track.duration() * 0.5f, track.duration(), track.duration() + 1}) {
    const engine::Pose p = track.at(t);
    fuzz::check(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z) &&
                    std::isfinite(p.rotation.w),
                "a replayed pose is not a number");
  }
  std::string again;
  const std::optional<game::GhostRun> back = game::decodeGhost(game::encodeGhost(*run, hash), hash, again);
  fuzz::check(back.has_value(), "an accepted ghost encodes to a file that is refused", again);
  fuzz::check(back->finishSeconds == run->finishSeconds && back->track.interval() == track.interval() &&
                  back->track.samples().size() == track.samples().size(),
              "an accepted ghost does not survive its own encoding");
  for (std::size_t i = 0; i < track.samples().size(); ++i) {
    const engine::Vec3 a = track.samples()[i].position;
    const engine::Vec3 b = back->track.samples()[i].position;
    fuzz::check(a.x == b.x && a.y == b.y && a.z == b.z, "a sample moved in its own encoding");
  }
  return 0;
}
