// The level loader on any text: no crash, a failure names the file on every line and hands back
// no level, and an accepted level keeps what the track builder relies on.
#include <string>

#include "fuzz_check.h"
#include "scenes/data/level_loader.h"
#include "scenes/track/track_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseLevel(fuzz::asText(data, size), "fuzz.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "fuzz.json");
    fuzz::check(r.error().find('\n') == std::string::npos, "a failed load reports more than its first problem",
                r.error());
    return 0;
  }
  const scenes::LevelData& level = r->data;
  fuzz::check(!level.pieces.empty(), "an accepted level has no pieces");
  const scenes::TrackLayout& layout = r->layout;
  fuzz::check(layout.pieceStart.size() == level.pieces.size(), "the layout is not of the level's pieces");
  fuzz::check(level.spawn.distance + 50 <= level.finish.distance, "the finish is too close to the spawn");
  fuzz::check(level.finish.distance <= layout.length, "the finish lies beyond the track");
  float last = level.spawn.distance;
  for (const scenes::Placement& c : level.checkpoints) {
    fuzz::check(c.distance > last && c.distance < level.finish.distance, "checkpoints out of order");
    last = c.distance;
  }
  return 0;
}
